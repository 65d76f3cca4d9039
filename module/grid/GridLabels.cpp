// Label texts and label entities of the coordinate grids.
#include "module/grid/GridLabels.h"

#include "helper/ArxGroup.h"
#include "helper/ArxText.h"
#include "helper/ArxTransClass.h"
#include "helper/ArxUCS.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr char const* kLabelStyle = "坐标网";
// The labels' distance from their grid point, in drawing units.
constexpr double kLabelOffset = 5.0;
// The module's right angle, from its π of 3.1415926.
constexpr double kRightAngle = 1.5707963;

// The integer part, cut toward zero, in decimal. A double keeps the true part where a 32-bit
// integer would overflow; adding 0 turns a negative zero into "0".
CString LabelText(char const* axis, double value)
{
    CString text;
    text.Format("%s%.0f", axis, std::trunc(value) + 0.0);
    return text;
}

void AddLabel(AcGePoint3d const& insertion, CString const& text, int height, double turn, int colour, AcDbObjectId group)
{
    ArxText::Arx_GetTextStyle(kLabelStyle);
    double const angle = ArxUCS::Arx_getcCoordinateXangle() + turn;
    AcDbObjectId const label = ArxText::Arx_CreateText(ArxTransClass::Arx_UcsToWcsPoint(insertion), text.Text(), height, angle, ArxText::kMiddleRight, colour);
    ArxGroup::Arx_addEntToGroup(group, label);
}

}

CString ColumnLabelText(GridContext const& context, double offset)
{
    if (context.isWorldSystem)
        return LabelText("Y", std::atof(context.baseX) + offset);
    return LabelText("B", offset);
}

CString RowLabelText(GridContext const& context, double offset)
{
    if (context.isWorldSystem)
        return LabelText("X", std::atof(context.baseY) + offset);
    return LabelText("A", offset);
}

void AddColumnLabel(AcGePoint3d const& gridPoint, CString const& text, int height, int colour, AcDbObjectId group)
{
    AddLabel({ gridPoint.x, gridPoint.y - kLabelOffset, gridPoint.z }, text, height, kRightAngle, colour, group);
}

void AddRowLabel(AcGePoint3d const& gridPoint, CString const& text, int height, int colour, AcDbObjectId group)
{
    AddLabel({ gridPoint.x - kLabelOffset, gridPoint.y, gridPoint.z }, text, height, 0, colour, group);
}
