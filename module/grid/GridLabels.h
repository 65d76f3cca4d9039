// The grid's coordinate labels: a column (constant x) is labelled Y or B, a row (constant y) X or
// A, in surveying order; a world grid adds its label base.
#pragma once

#include "module/grid/GridPreparation.h"

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/framework/CString.h"

// "Y%d" with the integer part of the base X text's number plus the offset for a world grid,
// "B%d" with the integer part of the offset otherwise. Parts are cut toward zero.
CString ColumnLabelText(GridContext const& context, double offset);
// The same with "X" and the base Y text, or "A".
CString RowLabelText(GridContext const& context, double offset);
// A label 5 units below the grid point (UCS), running along the UCS Y axis, ending there; added to the group.
void AddColumnLabel(AcGePoint3d const& gridPoint, CString const& text, int height, int colour, AcDbObjectId group);
// A label 5 units left of the grid point (UCS), running along the UCS X axis, ending there.
void AddRowLabel(AcGePoint3d const& gridPoint, CString const& text, int height, int colour, AcDbObjectId group);
