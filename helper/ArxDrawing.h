// What the helper's operations share: the working database, its model space and its layers by name.
#pragma once

#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbEntity.h"
#include "host/sdk/AcDbObjectId.h"

#include <string>
#include <string_view>

class ArxDrawing {
public:
    // The current document's database; null while no drawing is open.
    static AcDbDatabase* WorkingDatabase();
    // Appends a new entity to the model space of the working database; null when that is refused.
    // The entity stays open for write until its pointer closes it.
    static AcDbObjectId AppendToModelSpace(AcDbEntity* entity);
    // The live layer of that name in the working database; null when none has it.
    static AcDbObjectId FindLayer(std::string const& name);
    // The layer of that name, created with the colour when missing; null for a name the table refuses.
    static AcDbObjectId EnsureLayer(std::string const& name, int colorIndex);
    // Whether two names are the same for the host's tables and dictionaries: ASCII letter case is
    // ignored, which is safe for UTF-8.
    static bool IsSameName(std::string_view a, std::string_view b);
    // The name as IsSameName compares it: equal folded names are the same name.
    static std::string FoldedName(std::string_view name);
};
