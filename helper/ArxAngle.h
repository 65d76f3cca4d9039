// Directions in the plane as the helper reports them: counter-clockwise from the world X axis.
#pragma once

class ArxAngle {
public:
    // The direction of (x, y) in radians, in [0, 2π); the zero vector gives 0.
    static double Radians(double x, double y);
    static double ToDegrees(double radians);
    static double ToRadians(double degrees);
};
