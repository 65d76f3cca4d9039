// The drawing-settings dialog's layout, in dialog units.
#include "module/resources/SystemInitTemplate.h"

namespace {

// Lays out the drawing-settings dialog, scale above text height, with one style shared by both
// edit fields.
constexpr DWORD kNumberField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

}

// The "1:" is a fixed label, so the field holds only N: a scale of 1:1000 shows as 1000. The scale
// field is the first tab stop and takes the focus when the dialog opens.
DLGTEMPLATEDATA const kSystemInitTemplate {
    IDD_SYSTEMINIT,
    "系统初始化",
    { 0, 0, 160, 76 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { -1, DLGITEMKIND::Static, "系统比例", { 12, 14, 36, 10 }, 0, 0 },
        { -1, DLGITEMKIND::Static, "1:", { 52, 14, 10, 10 }, 0, 0 },
        { IDC_SYSTEM_SCALE, DLGITEMKIND::Edit, "", { 64, 12, 70, 13 }, kNumberField, 0 },
        { -1, DLGITEMKIND::Static, "系统字高", { 12, 34, 36, 10 }, 0, 0 },
        { IDC_SYSTEM_TEXT_HEIGHT, DLGITEMKIND::Edit, "", { 64, 32, 70, 13 }, kNumberField, 0 },
        { -1, DLGITEMKIND::Static, "mm", { 138, 34, 14, 10 }, 0, 0 },
        { IDOK, DLGITEMKIND::Button, "确定", { 22, 55, 50, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 88, 55, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
    },
};
