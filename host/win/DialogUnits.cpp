// Dialog-unit conversion with the window system's rounding.
#include "host/win/DialogUnits.h"

namespace win {

namespace {

// a * b / c rounded half away from zero, as the window system's multiply-divide rounds.
int mul_div(int a, int b, int c)
{
    long long const product = (long long)a * b;
    long long const half = c / 2;
    return int(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

}

int DialogBaseUnits::to_pixels_x(int units) const { return mul_div(units, x, 4); }
int DialogBaseUnits::to_pixels_y(int units) const { return mul_div(units, y, 8); }

IntRect DialogBaseUnits::to_pixels(DialogUnitRect r) const
{
    return { to_pixels_x(r.x), to_pixels_y(r.y), to_pixels_x(r.x + r.width), to_pixels_y(r.y + r.height) };
}

int points_to_pixels(int points) { return mul_div(points, 96, 72); }

}
