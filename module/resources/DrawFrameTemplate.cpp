// The frame dialog's layout, in dialog units. Each radio group opens with a group-styled button
// and ends at the next group-styled control.
#include "module/resources/DrawFrameTemplate.h"

namespace {

// Lays out the dialog that asks for a drawing frame, with four group boxes for sheet size,
// orientation, title blocks and base point. The style constants build on one another, and the
// template lists its controls in the order that tabbing and the radio groups follow. Moving or
// inserting a row can therefore change which radio buttons exclude each other.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
// An automatic radio button clears the others of its group, so the first of each set needs
// WS_GROUP to keep size and orientation apart.
constexpr DWORD kFirstRadio = kRadio | WS_GROUP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// CBS_DROPDOWNLIST allows a choice from the list but no typed text.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Takes typed digits only, with no sign or decimal point. The sheet length and width use it; the
// base point uses kField, as a coordinate may be negative or fractional.
constexpr DWORD kDigitsField = kField | ES_NUMBER;

}

// WS_GROUP on the sheet-size list and on the picture closes the radio group before each. A combo
// box's height includes its opened list, which is why 150 exceeds the 66 of the box around it. The
// last value of the picture's row is the bitmap shown at first, so landscape is the starting
// picture.
DLGTEMPLATEDATA const kDrawFrameTemplate {
    IDD_DRAWFRAME,
    "绘制图框",
    { 0, 0, 300, 166 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { -1, DLGITEMKIND::Button, "图幅", { 7, 7, 156, 66 }, BS_GROUPBOX, 0 },
        { IDC_STANDARD_SIZE, DLGITEMKIND::Button, "基本幅面", { 14, 20, 48, 10 }, kFirstRadio, 0 },
        { IDC_CUSTOM_SIZE, DLGITEMKIND::Button, "自定幅面", { 14, 36, 48, 10 }, kRadio, 0 },
        { IDC_SHEET_SIZE, DLGITEMKIND::ComboBox, "", { 66, 18, 88, 150 }, kList | WS_GROUP, 0 },
        { -1, DLGITEMKIND::Static, "图长(&L)", { 14, 54, 30, 10 }, 0, 0 },
        { IDC_SHEET_LENGTH, DLGITEMKIND::Edit, "", { 44, 52, 36, 13 }, kDigitsField, 0 },
        { -1, DLGITEMKIND::Static, "图宽(&b)", { 88, 54, 30, 10 }, 0, 0 },
        { IDC_SHEET_WIDTH, DLGITEMKIND::Edit, "", { 118, 52, 36, 13 }, kDigitsField, 0 },

        { -1, DLGITEMKIND::Button, "方向", { 169, 7, 124, 66 }, BS_GROUPBOX, 0 },
        { IDC_LANDSCAPE, DLGITEMKIND::Button, "横向", { 176, 24, 36, 10 }, kFirstRadio, 0 },
        { IDC_PORTRAIT, DLGITEMKIND::Button, "竖向", { 176, 44, 36, 10 }, kRadio, 0 },
        { IDC_ORIENTATION_PICTURE, DLGITEMKIND::Static, "", { 216, 22, 73, 32 }, SS_BITMAP | WS_GROUP, IDB_LANDSCAPE },

        { -1, DLGITEMKIND::Button, "图签", { 7, 78, 156, 58 }, BS_GROUPBOX, 0 },
        { IDC_TITLE_CHECK, DLGITEMKIND::Button, "图签栏", { 14, 93, 44, 10 }, kCheck, 0 },
        { IDC_TITLE_BLOCK, DLGITEMKIND::ComboBox, "", { 62, 91, 92, 100 }, kList, 0 },
        { IDC_COUNTERSIGN_CHECK, DLGITEMKIND::Button, "会签栏", { 14, 115, 44, 10 }, kCheck, 0 },
        { IDC_COUNTERSIGN_BLOCK, DLGITEMKIND::ComboBox, "", { 62, 113, 92, 100 }, kList, 0 },

        { -1, DLGITEMKIND::Button, "基点", { 169, 78, 124, 58 }, BS_GROUPBOX, 0 },
        { IDC_PICK_FRAME_POINT, DLGITEMKIND::Button, "", { 177, 99, 16, 16 }, BS_OWNERDRAW | WS_TABSTOP, 0 },
        { -1, DLGITEMKIND::Static, "X", { 202, 91, 8, 10 }, 0, 0 },
        { IDC_POINT_X, DLGITEMKIND::Edit, "", { 212, 89, 72, 12 }, kField, 0 },
        { -1, DLGITEMKIND::Static, "Y", { 202, 106, 8, 10 }, 0, 0 },
        { IDC_POINT_Y, DLGITEMKIND::Edit, "", { 212, 104, 72, 12 }, kField, 0 },
        { -1, DLGITEMKIND::Static, "Z", { 202, 121, 8, 10 }, 0, 0 },
        { IDC_POINT_Z, DLGITEMKIND::Edit, "", { 212, 119, 72, 12 }, kField, 0 },

        { IDOK, DLGITEMKIND::Button, "绘制", { 80, 144, 50, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 170, 144, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
    },
};
