// The coordinate-grid dialog's layout, in dialog units, the controls in tab order.
#include "module/resources/CoorNetTemplate.h"

namespace {

// Describes the coordinate-grid dialog as constant data: its id, caption, size, font and window
// style, followed by one entry per control. The style constants keep controls of the same kind
// alike, so changing one affects every entry that uses it. ES_AUTOHSCROLL lets a field take a
// number longer than its visible width.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCommand = BS_PUSHBUTTON | WS_TABSTOP;
// An owner-drawn button gets no standard face from Windows, so whoever handles its drawing must
// paint it.
constexpr DWORD kPickButton = BS_OWNERDRAW | WS_TABSTOP;
// Group boxes are only frames and have no WS_TABSTOP, so the Tab key passes them by.
constexpr DWORD kFlatGroup = BS_GROUPBOX | BS_FLAT;

}

// Rectangles are x, y, width and height. The right-hand buttons start at 80, 99, 118 and 137, a
// step of 19; the last ends at 137 + 14 = 151 of 159, so a fifth at 156 would not fit. The combo
// box's height of 87 includes its dropped list. Labels and frames share the id -1, so they cannot
// be told apart by id. Dialog units scale with the font, so another font or size resizes the whole
// layout.
DLGTEMPLATEDATA const kCoorNetTemplate {
    IDD_COORNET,
    "绘制坐标网",
    { 0, 0, 278, 159 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { IDC_PICK_RANGE, DLGITEMKIND::Button, "选择范围", { 200, 80, 66, 14 }, kCommand, 0 },
        { IDC_PICK_FRAME, DLGITEMKIND::Button, "选择框线", { 200, 99, 66, 14 }, kCommand, 0 },
        { IDOK, DLGITEMKIND::Button, "绘制", { 200, 118, 66, 14 }, kCommand, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 200, 137, 66, 14 }, kCommand, 0 },
        { IDC_GRID_SYSTEM, DLGITEMKIND::ComboBox, "", { 61, 21, 112, 87 }, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0 },
        { IDC_BASE_X, DLGITEMKIND::Edit, "", { 61, 43, 47, 14 }, kField, 0 },
        { IDC_BASE_Y, DLGITEMKIND::Edit, "", { 125, 43, 47, 14 }, kField, 0 },
        { IDC_LOWER_LEFT_X, DLGITEMKIND::Edit, "", { 61, 85, 84, 14 }, kField, 0 },
        { IDC_LOWER_LEFT_Y, DLGITEMKIND::Edit, "", { 61, 101, 84, 14 }, kField, 0 },
        { IDC_UPPER_RIGHT_X, DLGITEMKIND::Edit, "", { 61, 118, 84, 14 }, kField, 0 },
        { IDC_UPPER_RIGHT_Y, DLGITEMKIND::Edit, "", { 61, 134, 84, 14 }, kField, 0 },
        { IDC_PICK_LOWER_LEFT, DLGITEMKIND::Button, "", { 153, 91, 18, 15 }, kPickButton, 0 },
        { IDC_PICK_UPPER_RIGHT, DLGITEMKIND::Button, "", { 153, 125, 18, 15 }, kPickButton, 0 },
        { IDC_CROSS_GRID, DLGITEMKIND::Button, "十字网格", { 213, 17, 45, 9 }, BS_AUTORADIOBUTTON, 0 },
        { IDC_LINE_GRID, DLGITEMKIND::Button, "线网格", { 213, 31, 37, 8 }, BS_AUTORADIOBUTTON, 0 },
        { IDC_GRID_SPACING, DLGITEMKIND::Edit, "", { 229, 46, 38, 14 }, kField, 0 },
        { -1, DLGITEMKIND::Static, "Y", { 116, 46, 8, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "网格间距", { 192, 49, 32, 11 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "左下点", { 19, 96, 28, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "右上点", { 19, 126, 29, 12 }, 0, 0 },
        { -1, DLGITEMKIND::Button, "绘制范围", { 10, 74, 171, 79 }, kFlatGroup, 0 },
        { -1, DLGITEMKIND::Static, "X", { 51, 88, 8, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "Y", { 51, 104, 8, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "X", { 50, 120, 8, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "Y", { 50, 136, 8, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Button, "坐标系", { 10, 6, 171, 59 }, kFlatGroup, 0 },
        { -1, DLGITEMKIND::Static, "坐标系", { 24, 24, 25, 10 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "X", { 52, 45, 8, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "基数", { 26, 45, 18, 12 }, 0, 0 },
    },
};
