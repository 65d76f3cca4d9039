// Colours between the framework's packed form and the window layer's.
#pragma once

#include "host/sdk/framework/AfxTypes.h"
#include "host/win/Color.h"

inline win::Color core_color(COLORREF c) { return { GetRValue(c), GetGValue(c), GetBValue(c) }; }
inline COLORREF colorref_of(win::Color c) { return RGB(c.red, c.green, c.blue); }
