// The world grid's label base: the two texts of the grid dialog's base fields, kept in the drawing
// as two strings (group 1) in the xrecord "X_Y" of the dictionary "坐标基数".
#pragma once

#include "host/sdk/framework/CString.h"

// Both texts are "0" unless the record holds them; a missing second item leaves the Y text "0".
// 1 when the record was read.
int ReadWorldGridBase(CString& baseX, CString& baseY);
// Creates or replaces the record with the texts as they stand; the result is the helper's.
int WriteWorldGridBase(CString const& baseX, CString const& baseY);
