// The frame's points in sheet coordinates (p along the UCS X axis, q along its Y axis), turned and
// moved to the base point.
#include "module/frame/FrameGeometry.h"

#include <cmath>

namespace {

constexpr double kBindingMargin = 25;
// The right angle the landscape countersign bar has always been turned by, not a full-precision
// one, so that frames drawn now carry the same rotation as those in existing drawings.
constexpr double kRightAngle = 1.5707963;

class SheetPlacement {
public:
    SheetPlacement(AcGePoint2d const& base, double angle)
        : m_base(base)
        , m_cos(std::cos(angle))
        , m_sin(std::sin(angle))
    {
    }

    AcGePoint2d operator()(double p, double q) const
    {
        return AcGePoint2d(m_base.x + p * m_cos - q * m_sin, m_base.y + p * m_sin + q * m_cos);
    }

private:
    AcGePoint2d m_base;
    double m_cos;
    double m_sin;
};

// A rectangle from its lower left and upper right corners, counter-clockwise from the lower left.
std::array<AcGePoint2d, 4> Rectangle(SheetPlacement const& at, double left, double bottom, double right, double top)
{
    return { at(left, bottom), at(right, bottom), at(right, top), at(left, top) };
}

double OuterMargin(double length)
{
    return length > 507 ? 10 : 5;
}

}

FrameGeometry LayOutFrame(double length, double width, int landscape, AcGePoint2d const& base, double xAngle)
{
    SheetPlacement const at(base, xAngle);
    double const m = OuterMargin(length);
    if (landscape == 1) {
        return {
            Rectangle(at, 0, 0, length, width),
            Rectangle(at, kBindingMargin, m, length - m, width - m),
            { at(length - m, m), xAngle },
            { at(kBindingMargin, width - m), xAngle + kRightAngle },
        };
    }
    return {
        Rectangle(at, 0, 0, width, length),
        Rectangle(at, m, m, width - m, length - kBindingMargin),
        { at(width - m, m), xAngle },
        { at(width - m, length - kBindingMargin), xAngle },
    };
}
