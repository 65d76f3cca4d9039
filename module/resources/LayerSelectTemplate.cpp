// The layer pick's layout, in dialog units.
#include "module/resources/LayerSelectTemplate.h"

// Lays out a small dialog with a list of layers and OK. The list is owner-drawn, so code paints
// its rows, while LBS_HASSTRINGS keeps the names readable from it.
DLGTEMPLATEDATA const kLayerSelectTemplate {
    IDD_LAYER_SELECT,
    "请选择层",
    { 0, 0, 125, 167 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { IDC_LAYER_SELECT_LIST, DLGITEMKIND::ListBox, "", { 7, 18, 110, 127 },
            LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0 },
        { IDOK, DLGITEMKIND::Button, "确定", { 74, 149, 43, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { -1, DLGITEMKIND::Static, "选择 ----- 表示打开状态", { 8, 6, 98, 9 }, 0, 0 },
    },
};
