// The world grid's label base record through the helper library's dictionary operations.
#include "module/grid/WorldGridBase.h"

#include "helper/ArxDistionary.h"

#include "host/sdk/Resbuf.h"

namespace {

// Drawings that hold a base are read back by these two names, so changing either would lose it.
constexpr char const* kBaseDictionary = "坐标基数";
constexpr char const* kBaseRecord = "X_Y";
// The DXF group code of a string.
constexpr int kStringGroup = 1;

}

int ReadWorldGridBase(CString& baseX, CString& baseY)
{
    // Set before the read, so that a failed one leaves usable numbers for the labels.
    baseX = "0";
    baseY = "0";
    ResbufChain data;
    if (!ArxDistionary::Arx_ReadNamedObjDict(kBaseDictionary, kBaseRecord, data) || !data)
        return 0;
    resbuf const* item = data.get();
    // The texts are taken over before the chain that holds them is released.
    baseX = item->resval.rstring;
    if (item->rbnext)
        baseY = item->rbnext->resval.rstring;
    acutRelRb(data);
    return 1;
}

int WriteWorldGridBase(CString const& baseX, CString const& baseY)
{
    // X goes first because the reader tells the two strings apart by position alone. The closing 0
    // ends the argument list.
    ResbufChain data = acutBuildList(kStringGroup, baseX.GetString(), kStringGroup, baseY.GetString(), 0);
    int const stored = ArxDistionary::Arx_AddNamedObjDict(kBaseDictionary, kBaseRecord, data.get());
    acutRelRb(data);
    return stored;
}
