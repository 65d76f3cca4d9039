// The coordinate-system manager's layout, in dialog units.
#include "module/resources/CoordinateTemplate.h"

namespace {

// Lays out the dialog that manages the coordinate systems, with the list on the left, a column of
// command buttons on the right and OK and Cancel under an etched line.
constexpr DWORD kCommandButton = BS_PUSHBUTTON | WS_TABSTOP;
// Without LBS_SORT the rows stay in the order they are added, which keeps "X-Y" first.
// LBS_DISABLENOSCROLL greys the scroll bar instead of hiding it when all rows fit.
constexpr DWORD kSystemList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

}

// The command buttons step down by 22 units, from 11 to 77. "X-Y" is only the starting text of the
// current-name label.
DLGTEMPLATEDATA const kCoordinateTemplate {
    IDD_COORDINATE,
    "设置坐标",
    { 0, 0, 220, 139 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { -1, DLGITEMKIND::Static, "当前坐标系:", { 10, 12, 46, 10 }, 0, 0 },
        { IDC_COORDINATE_CURRENT_NAME, DLGITEMKIND::Static, "X-Y", { 60, 10, 87, 13 }, SS_CENTER | SS_CENTERIMAGE, 0 },
        { IDC_COORDINATE_LIST, DLGITEMKIND::ListBox, "", { 10, 29, 138, 78 }, kSystemList, 0 },
        { IDC_COORDINATE_NEW, DLGITEMKIND::Button, "新建", { 160, 11, 50, 14 }, kCommandButton, 0 },
        { IDC_COORDINATE_DELETE, DLGITEMKIND::Button, "删除", { 160, 33, 50, 14 }, kCommandButton, 0 },
        { IDC_COORDINATE_CURRENT, DLGITEMKIND::Button, "当前", { 160, 55, 50, 14 }, kCommandButton, 0 },
        { IDC_COORDINATE_EDIT, DLGITEMKIND::Button, "编辑", { 160, 77, 50, 14 }, kCommandButton, 0 },
        { -1, DLGITEMKIND::Static, "", { 0, 114, 220, 1 }, SS_ETCHEDHORZ, 0 },
        { IDOK, DLGITEMKIND::Button, "确 定", { 38, 122, 50, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取 消", { 129, 122, 50, 14 }, kCommandButton, 0 },
    },
};
