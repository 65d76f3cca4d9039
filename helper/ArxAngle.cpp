// Angles normalised so that a direction a hair below the X axis reads 0, never 2π.
#include "helper/ArxAngle.h"

#include <cmath>
#include <numbers>

double ArxAngle::Radians(double x, double y)
{
    double angle = std::atan2(y, x);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    return angle >= 2 * std::numbers::pi ? 0 : angle;
}

double ArxAngle::ToDegrees(double radians)
{
    double const degrees = radians * 180 / std::numbers::pi;
    return degrees >= 360 ? degrees - 360 : degrees;
}

double ArxAngle::ToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}
