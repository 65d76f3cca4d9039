// Searches: files in a folder, a name in a list of names, an id in a list of ids.
#pragma once

#include "helper/ArxTypes.h"

#include "host/sdk/AcDbObjectId.h"

class ArkFind {
public:
    // Replaces the list's contents with the plain file names in the folder (a platform path,
    // "\" separators) that match the pattern ("*" any run, "?" one character, letter case
    // ignored), sorted by name. A missing folder gives an empty list. 0 when nothing was found.
    static int Arx_FindFile(std::string const& folder, std::string const& pattern, ArxStringArray& names);
    // The index of the first entry equal to the text without regard to letter case, or -1.
    static int Arx_FindstrInstrArr(std::string const& text, ArxStringArray const& list);
    // The index of the first entry equal to the id, or -1.
    static int Arx_FindIdInIdArr(AcDbObjectId id, AcDbObjectIdArray ids);
};
