// The grid's first column and row, its group and layer, and the guards that keep a run finite.
#include "module/grid/GridPreparation.h"

#include "module/grid/WorldGridBase.h"
#include "module/settings/SystemSettings.h"

#include "helper/ArxDistionary.h"
#include "helper/ArxGroup.h"
#include "helper/ArxLayer.h"

#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/Resbuf.h"

#include <algorithm>
#include <cmath>

namespace {

// Truncation toward zero, not rounding down: from a corner at or right of the origin the first
// column lies strictly right of the corner. Kept in a double, where a 32-bit integer would
// overflow for corners far from the origin.
double FirstMultiple(double corner, double origin, double spacing)
{
    return std::trunc((corner - origin) / spacing + 1) * spacing;
}

// Repeated additions of the spacing must move every coordinate between the two ends.
bool SpacingAdvances(double spacing, double from, double to)
{
    double const largest = std::max(std::fabs(from), std::fabs(to));
    return largest + spacing > largest;
}

// How many of first, first + s, ... lie strictly below the far end.
double StepsBelow(double first, double far, double spacing)
{
    return far > first ? std::ceil((far - first) / spacing) : 0;
}

}

int ReadTextHeight(int& height)
{
    height = kDefaultSystemTextHeight;
    ResbufChain data;
    if (!ArxDistionary::Arx_ReadNamedObjDict(kSystemSettingsDictionary, kSystemSettingsRecord, data) || !data || !data->rbnext)
        return 0;
    height = data->rbnext->resval.rint;
    acutRelRb(data);
    return 1;
}

std::optional<GridContext> PrepareGrid(double spacing, AcGePoint3d const& origin, AcGePoint3d const& lowerLeft, AcGePoint3d const& upperRight, CString const& systemName, int isWorldSystem)
{
    GridContext context;
    context.colour = systemName.CompareNoCase(kWorldCoordinateName) == 0 ? kWorldGridColour : kSiteGridColour;
    context.spacing = spacing;
    context.origin = origin;
    context.isWorldSystem = isWorldSystem;
    context.firstX = origin.x;
    context.firstY = origin.y;
    if (std::isfinite(spacing) && spacing > 0) {
        context.offsetX = FirstMultiple(lowerLeft.x, origin.x, spacing);
        context.offsetY = FirstMultiple(lowerLeft.y, origin.y, spacing);
        context.firstX = origin.x + context.offsetX;
        context.firstY = origin.y + context.offsetY;
        context.hasGridPoints = std::isfinite(context.firstX) && std::isfinite(context.firstY)
            && SpacingAdvances(spacing, context.firstX, upperRight.x) && SpacingAdvances(spacing, context.firstY, upperRight.y);
    }
    if (context.hasGridPoints) {
        // A range short of the first row still labels every column, and the line grid draws the
        // rows of a range short of the first column: each counts as a line of grid points.
        double const columns = std::max(StepsBelow(context.firstX, upperRight.x, spacing), 1.0);
        double const rows = std::max(StepsBelow(context.firstY, upperRight.y, spacing), 1.0);
        double const points = columns * rows;
        context.pointCount = points;
        if (points > kMaximumGridPoints) {
            acutPrintf("\n坐标网有 %.0f 个网格点,超过 %.0f 个:请加大网格间距或缩小绘制范围。", points, kMaximumGridPoints);
            return std::nullopt;
        }
    }
    ReadWorldGridBase(context.baseX, context.baseY);
    context.group = ArxGroup::Arx_CreateGroup(kGridGroupName);
    // The helper keeps the current layer for a name no layer can have, an empty one included.
    context.previousLayer = ArxLayer::Arx_setLayer(systemName.Text());
    ReadTextHeight(context.textHeight);
    return context;
}

void FinishGrid(GridContext const& context)
{
    acdbHostApplicationServices()->workingDatabase()->setClayer(context.previousLayer);
}
