// Static controls: labels and pictures.
#pragma once

#include "host/sdk/framework/CGdiObjects.h"
#include "host/sdk/framework/CWnd.h"

class CStatic : public CWnd {
public:
    // Shows the bitmap in a picture static, which keeps it alive while shown; returns the bitmap
    // set before through this call (null for one the template gave).
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return m_bitmap; }

private:
    HBITMAP m_bitmap { nullptr };
};
