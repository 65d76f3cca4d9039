// The walk of the rectangle generators over their grid points: columns left to right, each from
// the bottom, the coordinates and offsets advanced by repeated addition of the spacing and
// compared with the far corner strictly, so a column or row on it is left out.
#pragma once

#include "module/grid/GridLabels.h"
#include "module/grid/GridPreparation.h"

#include "host/sdk/AcGePoint3d.h"

// Labels every column below its first grid point and, in the first column, every row left of its
// grid point; atPoint(point) runs for each grid point after its row label.
template<typename AtPoint>
void WalkGridPoints(GridContext const& grid, double z, AcGePoint3d const& upperRight, AtPoint&& atPoint)
{
    AcGePoint3d point(grid.firstX, grid.firstY, z);
    double a = grid.offsetX;
    bool firstColumn = true;
    while (point.x < upperRight.x) {
        double b = grid.offsetY;
        point.y = grid.firstY;
        AddColumnLabel(point, ColumnLabelText(grid, a), grid.textHeight, grid.colour, grid.group);
        while (point.y < upperRight.y) {
            if (firstColumn)
                AddRowLabel(point, RowLabelText(grid, b), grid.textHeight, grid.colour, grid.group);
            atPoint(point);
            b += grid.spacing;
            point.y += grid.spacing;
        }
        a += grid.spacing;
        firstColumn = false;
        point.x += grid.spacing;
    }
}
