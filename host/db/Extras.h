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
    Tags unmodelled;
    // Extended data, from the first 1001 on.
    Tags xdata;
};

}
