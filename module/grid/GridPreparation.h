// What the three grid generators share before their first entity and after their last: the
// grid's colour, its first column and row, the label bases, the group, the layer, the text height.
#pragma once

#include "module/coords/CoordinateStore.h"

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/framework/CString.h"

#include <optional>

inline constexpr char const* kGridGroupName = "CoorNet";
inline constexpr int kWorldGridColour = 31;
inline constexpr int kSiteGridColour = 7;
// A grid of more points is refused: it would take the drawing past what anyone plots, and a
// mistyped spacing would otherwise fill the memory.
inline constexpr double kMaximumGridPoints = 10'000'000;

// One run's values. Coordinates are in the current UCS; the offsets are the first column's and
// row's distances from the origin, multiples of the spacing.
struct GridContext {
    int colour { kSiteGridColour };
    double spacing { 0 };
    AcGePoint3d origin;
    double firstX { 0 };
    double firstY { 0 };
    double offsetX { 0 };
    double offsetY { 0 };
    int isWorldSystem { 0 };
    CString baseX { "0" };
    CString baseY { "0" };
    AcDbObjectId group;
    AcDbObjectId previousLayer;
    int textHeight { 5 };
    // False for a spacing that is not a finite positive number, or one too small to move the
    // range's coordinates when added to them: such a grid has no points to step through.
    bool hasGridPoints { false };
    // The columns times the rows; 0 without grid points.
    double pointCount { 0 };
};

// The second value of the drawing-settings record, sign-extended; 5 when the record cannot be read
// or holds fewer than two values (then 0 is returned).
int ReadTextHeight(int& height);
// Fixes the run's values from the spacing, the origin and the range's lower-left corner, then
// creates the group "CoorNet" and makes the layer named after the system current (an empty name
// keeps the current layer). The upper-right corner only bounds the count of grid points: a grid of
// more than kMaximumGridPoints is refused with a message on the command line before anything is
// created, and nothing is returned.
std::optional<GridContext> PrepareGrid(double spacing, AcGePoint3d const& origin, AcGePoint3d const& lowerLeft, AcGePoint3d const& upperRight, CString const& systemName, int isWorldSystem);
// Makes the layer that was current before PrepareGrid current again.
void FinishGrid(GridContext const& context);
