// The line grid over a rectangle and the line grid cut at a frame.
#include "module/grid/LineGrid.h"

#include "module/grid/GridLabels.h"
#include "module/grid/GridPreparation.h"
#include "module/grid/GridWalk.h"

#include "helper/ArxGroup.h"
#include "helper/ArxLine.h"
#include "helper/ArxPolyline.h"
#include "helper/ArxTransClass.h"

namespace {

// Both ends must already be world points. The line gets the grid's colour and a 0.25 mm
// lineweight, and joins the run's group.
void AddGridLine(AcGePoint3d const& start, AcGePoint3d const& end, GridContext const& grid)
{
    ArxGroup::Arx_addEntToGroup(grid.group, ArxLine::Arx_CreateLine(start, end, grid.colour, AcDb::kLnWt025));
}

// Takes UCS coordinates and fixes z at 0, so the lines lie in the UCS XY plane whatever the z of
// the range's corners.
AcGePoint3d World(double x, double y)
{
    return ArxTransClass::Arx_UcsToWcsPoint({ x, y, 0 });
}

void DrawRectangleLines(GridContext const& grid, AcGePoint3d const& lowerLeft, AcGePoint3d const& upperRight)
{
    double const s = grid.spacing;
    // The labels first, where the cross grid puts them; then the rows, then the columns.
    WalkGridPoints(grid, lowerLeft.z, upperRight, [](AcGePoint3d const&) { });
    // Starts and steps exactly as the walk above does, so lines and labels meet. With spacing 100
    // and a range from 250 to 600, the first value is trunc(2.5 + 1) * 100 = 300; lines fall at
    // 300, 400 and 500, and 600 is left out.
    for (double y = grid.firstY; y < upperRight.y; y += s)
        AddGridLine(World(grid.firstX, y), World(upperRight.x, y), grid);
    for (double x = grid.firstX; x < upperRight.x; x += s)
        AddGridLine(World(x, grid.firstY), World(x, upperRight.y), grid);
}

void DrawFramedLines(GridContext const& grid, AcDbObjectId frameId, AcGePoint3d const& upperRight)
{
    double const s = grid.spacing;
    AcGePoint3d first;
    AcGePoint3d last;
    double b = grid.offsetY;
    // b advances with y because the label needs the distance from the origin, while y is the UCS
    // position.
    for (double y = grid.firstY; y < upperRight.y; y += s, b += s) {
        if (!ArxLine::Arx_GetintersectPtOfLineX(World(grid.firstX, y), World(upperRight.x, y), frameId, first, last))
            continue;
        // The crossings are world points, but the label routine converts from UCS itself, so the
        // point is turned back first. The line below takes it unconverted.
        AddRowLabel(ArxTransClass::Arx_WcsToUcsPoint(first), RowLabelText(grid, b), grid.textHeight, grid.colour, grid.group);
        AddGridLine(first, last, grid);
    }
    double a = grid.offsetX;
    for (double x = grid.firstX; x < upperRight.x; x += s, a += s) {
        if (!ArxLine::Arx_GetintersectPtOfLineY(World(x, grid.firstY), World(x, upperRight.y), frameId, first, last))
            continue;
        AddColumnLabel(ArxTransClass::Arx_WcsToUcsPoint(first), ColumnLabelText(grid, a), grid.textHeight, grid.colour, grid.group);
        AddGridLine(first, last, grid);
    }
}

}

void DrawLineGrid(double spacing, AcGePoint3d const& origin, AcGePoint3d const& lowerLeft, AcGePoint3d const& upperRight, CString const& systemName, int isWorldSystem)
{
    std::optional<GridContext> const grid = PrepareGrid(spacing, origin, lowerLeft, upperRight, systemName, isWorldSystem);
    if (!grid)
        return;
    // PrepareGrid has switched the layer even when there are no points to draw, so FinishGrid must
    // run either way. Only a refused grid, which changed nothing, returns without it.
    if (grid->hasGridPoints)
        DrawRectangleLines(*grid, lowerLeft, upperRight);
    FinishGrid(*grid);
}

void DrawFramedLineGrid(double spacing, AcGePoint3d const& origin, AcDbObjectId frameId, CString const& systemName, int isWorldSystem)
{
    // With the UCS moved 30 along world X, the world origin becomes -30. For spacing 100 and a
    // left edge at UCS 10, the first column is -30 + 100 = 70, which is world 100.
    AcGePoint3d const gridOrigin = isWorldSystem ? ArxTransClass::Arx_WcsToUcsPoint(origin) : origin;
    AcGePoint3d lowerLeft;
    AcGePoint3d upperRight;
    ArxPolyline::Arx_getPLinePointOfLBRT(frameId, lowerLeft, upperRight);
    // The extents are world points, whereas PrepareGrid and the drawing loops compare UCS
    // coordinates.
    lowerLeft = ArxTransClass::Arx_WcsToUcsPoint(lowerLeft);
    upperRight = ArxTransClass::Arx_WcsToUcsPoint(upperRight);
    std::optional<GridContext> const grid = PrepareGrid(spacing, gridOrigin, lowerLeft, upperRight, systemName, isWorldSystem);
    if (!grid)
        return;
    if (grid->hasGridPoints)
        DrawFramedLines(*grid, frameId, upperRight);
    FinishGrid(*grid);
}
