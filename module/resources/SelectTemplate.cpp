// The selection dialog's layout, in dialog units.
#include "module/resources/SelectTemplate.h"

// Lays out a dialog with a single choice. The list is CBS_DROPDOWNLIST, so only a listed entry can
// be taken, and its height of 80 counts the opened list, not just the closed field.
DLGTEMPLATEDATA const kSelectTemplate {
    IDD_SELECT,
    "选择对话框",
    { 0, 0, 150, 80 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { -1, DLGITEMKIND::Button, "选择层", { 7, 7, 136, 38 }, BS_GROUPBOX, 0 },
        { IDC_SELECT_LIST, DLGITEMKIND::ComboBox, "", { 16, 22, 118, 80 }, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0 },
        { IDOK, DLGITEMKIND::Button, "确定", { 16, 56, 50, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 84, 56, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
    },
};
