// The cross grid: a small cross, a reference of a "CoorNet" block, at every grid point of a
// rectangle, with a label under each column and left of each row, all in one group.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/framework/CString.h"

// The corners are UCS points with lowerLeft.x <= upperRight.x and lowerLeft.y <= upperRight.y;
// the grid keeps to multiples of the spacing counted from the origin (UCS).
void DrawCrossGrid(double spacing, AcGePoint3d const& origin, AcGePoint3d const& lowerLeft, AcGePoint3d const& upperRight, CString const& systemName, int isWorldSystem);
// A cross definition along the current UCS axes for crosses of the colour: the one an earlier
// grid made ("CoorNet", "CoorNet_2", ...) when it is the same, else a new one under the first free
// of those names, so that crosses already drawn never change. Null when the block table cannot
// be opened.
AcDbObjectId CreateCrossBlock(int colour);
// One cross at the grid point (UCS); the definition's lines and the reference take the colour.
void InsertCross(AcGePoint3d const& gridPoint, int colour, AcDbObjectId blockId, AcDbObjectId groupId);
