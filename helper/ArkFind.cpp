// Searches in the host's file layer and in lists.
#include "helper/ArkFind.h"

#include "host/sdk/HostFiles.h"

int ArkFind::Arx_FindFile(std::string const& folder, std::string const& pattern, ArxStringArray& names)
{
    names.removeAll();
    for (std::string& name : acrxFindFiles(folder.c_str(), pattern.c_str()))
        names.append(std::move(name));
    // The list was emptied first, so what it holds now comes from this search alone; the result
    // says whether there are names, not how many.
    return names.isEmpty() ? 0 : 1;
}

int ArkFind::Arx_FindstrInstrArr(std::string const& text, ArxStringArray const& list)
{
    return list.findName(text);
}

int ArkFind::Arx_FindIdInIdArr(AcDbObjectId id, AcDbObjectIdArray ids)
{
    return ids.find(id);
}
