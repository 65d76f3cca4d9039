// Dialog templates and bitmaps as a module keeps them in its resources, registered for its
// instance at process attach so that dialogs, picture statics and LoadBitmap find them through
// the resource search. Sizes of templates are dialog units.
#pragma once

#include "host/sdk/framework/CDC.h"

// Dialog styles.
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_CENTER = 0x800;

enum class AfxControlKind {
    Button,
    Edit,
    Static,
    ListBox,
    ComboBox,
};

struct AFX_DIALOG_ITEM {
    int id; // -1 for a control the dialog never addresses
    AfxControlKind kind;
    char const* text;
    int x, y, cx, cy;
    // Window and control styles; child and visible are implied.
    DWORD style;
    // The bitmap resource a picture static shows, 0 for none.
    int bitmap;
};

struct AFX_DIALOG_TEMPLATE {
    int id;
    char const* caption;
    int x, y, cx, cy;
    char const* fontFace;
    int fontPoints;
    DWORD style;
    AFX_DIALOG_ITEM const* items;
    int itemCount;
};

// An indexed or direct-colour bitmap: its header (a positive height stores rows bottom-up), the
// palette of the depth (biClrUsed entries, all of them when 0) and the padded pixel rows.
struct AFX_BITMAP_RESOURCE {
    int id;
    BITMAPINFOHEADER header;
    RGBQUAD const* palette;
    BYTE const* bits;
};

// The host keeps a copy for as long as the module is mapped; a later registration of the same id
// replaces it. FALSE when no host runs or the data are malformed (a bad depth or size).
BOOL AfxRegisterDialogTemplate(HINSTANCE instance, AFX_DIALOG_TEMPLATE const& dialogTemplate);
BOOL AfxRegisterBitmap(HINSTANCE instance, AFX_BITMAP_RESOURCE const& bitmap);
