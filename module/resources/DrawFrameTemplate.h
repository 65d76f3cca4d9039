// Template 208, the frame dialog: sheet size, orientation with its picture, title blocks and
// base point; and the ids of the two orientation pictures it shows.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_DRAWFRAME = 208;
inline constexpr int IDC_STANDARD_SIZE = 204;
inline constexpr int IDC_CUSTOM_SIZE = 205;
inline constexpr int IDC_SHEET_LENGTH = 206;
inline constexpr int IDC_SHEET_WIDTH = 207;
inline constexpr int IDC_SHEET_SIZE = 208;
inline constexpr int IDC_TITLE_CHECK = 209;
inline constexpr int IDC_COUNTERSIGN_CHECK = 210;
inline constexpr int IDC_LANDSCAPE = 211;
inline constexpr int IDC_PORTRAIT = 212;
inline constexpr int IDC_ORIENTATION_PICTURE = 213;
inline constexpr int IDC_PICK_FRAME_POINT = 214;
inline constexpr int IDC_POINT_X = 215;
inline constexpr int IDC_POINT_Y = 216;
inline constexpr int IDC_POINT_Z = 217;
inline constexpr int IDC_TITLE_BLOCK = 228;
inline constexpr int IDC_COUNTERSIGN_BLOCK = 229;

inline constexpr int IDB_LANDSCAPE = 205;
inline constexpr int IDB_PORTRAIT = 207;

extern DLGTEMPLATEDATA const kDrawFrameTemplate;
