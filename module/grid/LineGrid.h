// The line grids: full row and column lines over a rectangle, or cut at a frame polyline, with
// their labels, all in one group.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/framework/CString.h"

// Corners as for the cross grid. Every line starts at the first grid line across it and ends at
// the range's far edge; the grid keeps to multiples of the spacing from the origin (UCS).
void DrawLineGrid(double spacing, AcGePoint3d const& origin, AcGePoint3d const& lowerLeft, AcGePoint3d const& upperRight, CString const& systemName, int isWorldSystem);
// Inside the frame polyline's extents, each row and column runs between its first and last
// crossing with the frame and is labelled at its first; one that crosses the frame fewer than
// twice is left out. A world grid takes the origin as a world point, so that it keeps to world
// multiples in any UCS.
void DrawFramedLineGrid(double spacing, AcGePoint3d const& origin, AcDbObjectId frameId, CString const& systemName, int isWorldSystem);
