// The layer-state memory's layout, in dialog units.
#include "module/resources/LayerMemoryTemplate.h"

// Lays out the dialog that keeps named records of layer states, with the name and list on the left
// and the commands on the right. Cancel is the default button, so Enter in the name field means
// Cancel by Windows' dialog rules, not Memorize. The list has no LBS_SORT and shows records in the
// order they are added.
DLGTEMPLATEDATA const kLayerMemoryTemplate {
    IDD_LAYER_MEMORY,
    "层显示记忆",
    { 0, 0, 229, 153 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { IDC_LAYER_RECORD_NAME, DLGITEMKIND::Edit, "", { 56, 8, 87, 13 }, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0 },
        { IDC_LAYER_RECORD_LIST, DLGITEMKIND::ListBox, "", { 9, 28, 151, 117 }, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0 },
        { IDC_LAYER_MEMORIZE, DLGITEMKIND::Button, "记忆", { 170, 7, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { IDC_LAYER_SHOW_RECORD, DLGITEMKIND::Button, "显示", { 170, 28, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { IDC_LAYER_DELETE_RECORD, DLGITEMKIND::Button, "删除", { 170, 49, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { IDC_LAYER_EDIT_RECORD, DLGITEMKIND::Button, "编辑", { 170, 70, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 170, 131, 50, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { -1, DLGITEMKIND::Static, "记录名称:", { 9, 10, 39, 10 }, 0, 0 },
    },
};
