// A record of a table the database keeps but does not model (viewports, application ids, dimension styles).
#pragma once

#include "host/db/SymbolRecord.h"

namespace db {

// Everything but the name and flags is in extras()->unmodelled.
class OpaqueRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::OpaqueRecord;

    explicit OpaqueRecord(std::string name)
        : SymbolRecord(object_type, std::move(name))
    {
    }
};

}
