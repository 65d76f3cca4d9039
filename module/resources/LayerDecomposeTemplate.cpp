// The layer decompose's layout, in dialog units.
#include "module/resources/LayerDecomposeTemplate.h"

// Lays out the dialog that gathers a target layer, source layers and picked entities. The source
// list is owner-drawn with LBS_HASSTRINGS: code paints the rows while the list keeps their text,
// so names can still be read back from it. The target is a CBS_DROPDOWN combo box, so a name
// outside its list can be typed. The source list stands first and is thus the first tab stop,
// although the target is drawn above it.
DLGTEMPLATEDATA const kLayerDecomposeTemplate {
    IDD_LAYER_DECOMPOSE,
    "层分解对话框",
    { 0, 0, 284, 199 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { IDC_DECOMPOSE_SOURCE_LIST, DLGITEMKIND::ListBox, "", { 9, 50, 130, 125 },
            LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0 },
        { IDC_DECOMPOSE_TARGET, DLGITEMKIND::ComboBox, "", { 21, 16, 106, 128 }, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0 },
        { IDC_DECOMPOSE_ADD, DLGITEMKIND::Button, "增加", { 152, 15, 56, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { IDC_DECOMPOSE_REMOVE, DLGITEMKIND::Button, "移去", { 218, 16, 56, 13 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { IDC_DECOMPOSE_ENTITY_LIST, DLGITEMKIND::ListBox, "", { 149, 50, 126, 125 }, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0 },
        { IDOK, DLGITEMKIND::Button, "确定", { 152, 182, 56, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 218, 182, 56, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { -1, DLGITEMKIND::Button, "指定目标层名", { 9, 3, 130, 33 }, BS_GROUPBOX, 0 },
        { -1, DLGITEMKIND::Static, "指定源层名", { 11, 40, 63, 9 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "选择的实体:", { 151, 39, 63, 9 }, 0, 0 },
    },
};
