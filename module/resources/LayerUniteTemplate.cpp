// The layer merge's layout, in dialog units.
#include "module/resources/LayerUniteTemplate.h"

// Lays out the dialog that merges source layers into a target, which can be picked or typed.
// LBS_SORT orders the source rows by name, so a row's index need not match the order of adding.
// The merge button has its own id instead of IDOK, so it arrives as an ordinary command.
DLGTEMPLATEDATA const kLayerUniteTemplate {
    IDD_LAYER_UNITE,
    "层合并对话框",
    { 0, 0, 147, 209 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { IDC_UNITE_TARGET, DLGITEMKIND::ComboBox, "", { 21, 19, 106, 95 }, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0 },
        { IDC_UNITE_SOURCE_LIST, DLGITEMKIND::ListBox, "", { 9, 58, 130, 125 },
            LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0 },
        { IDC_UNITE_MERGE, DLGITEMKIND::Button, "合并", { 10, 191, 50, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 89, 191, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { -1, DLGITEMKIND::Button, "指定目标层名", { 9, 6, 130, 33 }, BS_GROUPBOX, 0 },
        { -1, DLGITEMKIND::Static, "指定源层名", { 11, 46, 63, 9 }, 0, 0 },
    },
};
