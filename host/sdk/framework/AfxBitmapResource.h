// Bitmaps as a module keeps them in its resources, registered for its instance at process attach
// so that picture statics and LoadBitmap find them through the resource search.
#pragma once

#include "host/sdk/framework/CDC.h"

// An indexed or direct-colour bitmap: its header (a positive height stores rows bottom-up), the
// palette of the depth (biClrUsed entries, all of them when 0) and the padded pixel rows.
struct AFX_BITMAP_RESOURCE {
    int id;
    BITMAPINFOHEADER header;
    RGBQUAD const* palette;
    BYTE const* bits;
};

// The host keeps a copy for as long as it runs; a later registration of the same id by the same
// instance replaces it. FALSE when no host runs or the data are malformed (a bad depth or size,
// a missing palette or missing pixels).
BOOL AfxRegisterBitmap(HINSTANCE instance, AFX_BITMAP_RESOURCE const& bitmap);
