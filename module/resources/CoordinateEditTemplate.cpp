// The coordinate-system edit dialog's layout, in dialog units.
#include "module/resources/CoordinateEditTemplate.h"

namespace {

// Lays out the dialog that places a coordinate system: a base-point group above an axis group,
// with OK and Cancel below. Two shared styles feed the single template, whose rows carry an id
// from the header, or -1 for labels and group boxes that need no id of their own.
constexpr DWORD kNumberField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// BS_OWNERDRAW leaves the painting to the dialog's code, so the pick buttons have no caption here.
constexpr DWORD kPickButton = BS_OWNERDRAW | WS_TABSTOP;

}

// Positions count from the dialog's corner, not from the group box: the base pick button at 25, 28
// lies inside the box spanning 10 to 209 and 6 to 62. The number fields lack ES_NUMBER because
// coordinates and angles can need a sign or a decimal point.
DLGTEMPLATEDATA const kCoordinateEditTemplate {
    IDD_COORDINATE_EDIT,
    "坐标系",
    { 0, 0, 220, 139 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { -1, DLGITEMKIND::Button, "基点", { 10, 6, 199, 56 }, BS_GROUPBOX, 0 },
        { IDC_COORDINATE_PICK_BASE, DLGITEMKIND::Button, "", { 25, 28, 14, 15 }, kPickButton, 0 },
        { -1, DLGITEMKIND::Static, "X", { 51, 24, 8, 8 }, 0, 0 },
        { IDC_COORDINATE_X, DLGITEMKIND::Edit, "", { 61, 21, 58, 13 }, kNumberField, 0 },
        { -1, DLGITEMKIND::Static, "Y", { 131, 24, 8, 8 }, 0, 0 },
        { IDC_COORDINATE_Y, DLGITEMKIND::Edit, "", { 139, 22, 58, 13 }, kNumberField, 0 },
        { -1, DLGITEMKIND::Static, "A", { 51, 41, 8, 8 }, 0, 0 },
        { IDC_COORDINATE_A, DLGITEMKIND::Edit, "", { 61, 38, 58, 13 }, kNumberField, 0 },
        { -1, DLGITEMKIND::Static, "B", { 131, 41, 8, 8 }, 0, 0 },
        { IDC_COORDINATE_B, DLGITEMKIND::Edit, "", { 139, 38, 58, 13 }, kNumberField, 0 },
        { -1, DLGITEMKIND::Button, "坐标轴", { 10, 71, 199, 40 }, BS_GROUPBOX, 0 },
        { IDC_COORDINATE_PICK_AXIS, DLGITEMKIND::Button, "", { 25, 86, 14, 15 }, kPickButton, 0 },
        { IDC_COORDINATE_ANGLE, DLGITEMKIND::Edit, "", { 61, 87, 58, 14 }, kNumberField, 0 },
        { IDC_COORDINATE_FLIP, DLGITEMKIND::Button, ">", { 121, 88, 15, 12 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { -1, DLGITEMKIND::Static, "度", { 140, 90, 9, 8 }, 0, 0 },
        { IDOK, DLGITEMKIND::Button, "确定", { 36, 120, 55, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 132, 120, 55, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
    },
};
