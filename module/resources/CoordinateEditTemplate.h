// Template 206, the coordinate-system edit dialog: a base point in world X, Y and in the new
// system's A, B, and the direction of the new A axis in degrees, each with its pick button.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_COORDINATE_EDIT = 206;
inline constexpr int IDC_COORDINATE_PICK_BASE = 224;
inline constexpr int IDC_COORDINATE_X = 225;
inline constexpr int IDC_COORDINATE_Y = 226;
inline constexpr int IDC_COORDINATE_A = 227;
inline constexpr int IDC_COORDINATE_B = 228;
inline constexpr int IDC_COORDINATE_PICK_AXIS = 229;
inline constexpr int IDC_COORDINATE_ANGLE = 230;
inline constexpr int IDC_COORDINATE_FLIP = 234;

extern DLGTEMPLATEDATA const kCoordinateEditTemplate;
