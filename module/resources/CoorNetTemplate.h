// Template 209, the coordinate-grid dialog: the system and its label base, the grid kind and
// spacing, and the range as two corners or a frame polyline.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_COORNET = 209;
inline constexpr int IDC_CROSS_GRID = 211;
inline constexpr int IDC_LINE_GRID = 212;
inline constexpr int IDC_GRID_SPACING = 213;
inline constexpr int IDC_LOWER_LEFT_X = 214;
inline constexpr int IDC_LOWER_LEFT_Y = 215;
inline constexpr int IDC_UPPER_RIGHT_X = 216;
inline constexpr int IDC_UPPER_RIGHT_Y = 217;
inline constexpr int IDC_PICK_LOWER_LEFT = 218;
inline constexpr int IDC_PICK_UPPER_RIGHT = 219;
inline constexpr int IDC_PICK_RANGE = 220;
inline constexpr int IDC_GRID_SYSTEM = 221;
inline constexpr int IDC_BASE_X = 222;
inline constexpr int IDC_BASE_Y = 223;
inline constexpr int IDC_PICK_FRAME = 224;

extern DLGTEMPLATEDATA const kCoorNetTemplate;
