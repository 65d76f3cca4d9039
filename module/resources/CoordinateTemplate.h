// Template 205, the coordinate-system manager: the current system, the list of systems with
// "X-Y" first, and the New, Delete, Current and Edit buttons.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_COORDINATE = 205;
inline constexpr int IDC_COORDINATE_LIST = 218;
inline constexpr int IDC_COORDINATE_NEW = 219;
inline constexpr int IDC_COORDINATE_DELETE = 220;
inline constexpr int IDC_COORDINATE_CURRENT = 221;
inline constexpr int IDC_COORDINATE_EDIT = 222;
inline constexpr int IDC_COORDINATE_CURRENT_NAME = 223;

extern DLGTEMPLATEDATA const kCoordinateTemplate;
