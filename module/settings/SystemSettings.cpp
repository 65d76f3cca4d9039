// The settings record through the helper library's dictionary operations.
#include "module/settings/SystemSettings.h"

#include "helper/ArxDistionary.h"

#include "host/sdk/Resbuf.h"

namespace {

// The DXF group code of a 16-bit signed integer.
constexpr int kInt16Group = 70;

}

int ReadSystemSettings(int& scale, int& height)
{
    // Set before the lookup, so that a missing record, or one with a single item, still leaves
    // usable values in both outputs.
    scale = kDefaultSystemScale;
    height = kDefaultSystemTextHeight;
    ResbufChain data;
    if (!ArxDistionary::Arx_ReadNamedObjDict(kSystemSettingsDictionary, kSystemSettingsRecord, data) || !data)
        return 0;
    resbuf const* item = data.get();
    // rint is a signed 16-bit field, so readings lie between -32768 and 32767.
    scale = item->resval.rint;
    if (item->rbnext)
        height = item->rbnext->resval.rint;
    // item points into this chain and must not be used after the release.
    acutRelRb(data);
    return 1;
}

int WriteSystemSettings(int scale, int height)
{
    // The arguments are pairs of type and value, and the closing 0 ends the list.
    ResbufChain data = acutBuildList(kInt16Group, scale, kInt16Group, height, 0);
    int const stored = ArxDistionary::Arx_AddNamedObjDict(kSystemSettingsDictionary, kSystemSettingsRecord, data.get());
    acutRelRb(data);
    return stored ? 1 : 0;
}
