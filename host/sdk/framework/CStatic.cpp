// Static controls over the window layer's statics.
#include "host/sdk/framework/CStatic.h"

#include "host/win/Static.h"

// Hands a picture static the bitmap's picture and repaints it, keeping the handle so the next call
// can return it; any other window gives null and stays unchanged.
HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    auto* picture = dynamic_cast<win::Static*>(CoreWindow());
    if (!picture)
        return nullptr;
    CBitmap* object = CBitmap::FromHandle(bitmap);
    picture->set_bitmap(object ? object->Picture() : nullptr);
    picture->invalidate();
    HBITMAP const previous = m_bitmap;
    m_bitmap = bitmap;
    return previous;
}
