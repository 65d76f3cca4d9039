// The sheet sizes the frame dialog offers: the five basic sizes A0 to A4 and the lengthened
// ones, in the order of its list.
#pragma once

#include <span>

struct SheetSize {
    char const* name;
    int length; // the long side, mm
    int width;  // the short side, mm
};

// A fixed table, not derived from the names: some lengthened sizes differ from what their names
// would give ("A0+1/4" is 1481, "A0+1" 2387) and the 2081 × 420 sheet is named "A2+7/2".
std::span<SheetSize const> SheetSizes();
