// What an object carries for the DXF layer beyond what the database models: kept, not interpreted.
#pragma once

#include "host/db/Handle.h"

#include <string>
#include <vector>

namespace db {

// One DXF group: its code and its value as DXF text (strings in UTF-8).
struct Tag {
    int code { 0 };
    std::string value;
    bool operator==(Tag const&) const = default;
};
using Tags = std::vector<Tag>;

struct Extras {
    // Persistent reactors read from a file; a group's reactor on its members is not kept here,
    // since group membership lives in the Group and a writer derives it from there.
    std::vector<Handle> reactors;
    Handle extension_dictionary {};
    // Application-defined 102 groups other than reactors and the extension dictionary, each whole.
    std::vector<Tags> app_data;
    // Tags of a modelled type that the database does not model, in file order.
    // As the DXF loader fills it: each tag follows the subclass marker (100) it was read under;
    // a modelled type keeps a marker only when tags of its own follow it, an opaque type (entity,
    // object, record) keeps every marker. Never here: the handle (5, 105 for DIMSTYLE), the owner
    // (the first 330), 102 groups and extended data; for opaque entities also layer (8), linetype
    // (6), colour (62), lineweight (370) and the paper-space flag (67); for opaque records name (2)
    // and flags (70); for a TABLE head its name (2) and record count (70); for BLOCK its name (2),
    // flags (70) and base point (10), which the block record holds. R12 files have no markers.
    Tags unmodelled;
    // Extended data, from the first 1001 on.
    Tags xdata;
};

}
