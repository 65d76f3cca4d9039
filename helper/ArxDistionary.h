// Xrecords filed by name in dictionaries of the named-object dictionary.
//
// Dictionary and entry names keep their spelling and are looked up without regard to letter
// case, as the host's dictionaries do. Writing under a name that matches a stored entry only when
// case is ignored ("PLAN1" where "plan1" is stored) is refused rather than replacing that record.
#pragma once

#include "helper/ArxTypes.h"

#include "host/sdk/Resbuf.h"

class ArxDistionary {
public:
    // A copy of the xrecord's data, owned by the caller (null for an xrecord without data).
    // 0, with data null, when the dictionary or the xrecord is missing.
    static int Arx_ReadNamedObjDict(std::string const& dictName, std::string const& recordName, ResbufChain& data);
    // Creates the dictionary and the xrecord where missing and replaces the data otherwise; the
    // caller keeps its chain. Refused (0) for an empty name, a name that differs from a stored
    // entry only in letter case, an entry that is not an xrecord, or a chain the xrecord cannot hold.
    static int Arx_AddNamedObjDict(std::string const& dictName, std::string const& recordName, resbuf const* data);
    static int Arx_PasteNamedObjDict(std::string const& dictName, std::string const& recordName, resbuf const* data);
    // Erases the xrecord; 0 when it is absent.
    static int Arx_DeleteNamedObjDict(std::string const& dictName, std::string const& recordName);
    // Replaces the list's contents with the dictionary's entry names in the dictionary's order;
    // 0 (and an empty list) when the dictionary is missing.
    static int Arx_ReadDictRecNameArr(std::string const& dictName, ArxStringArray& names);
};
