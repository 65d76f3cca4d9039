// A named user coordinate system.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/SymbolRecord.h"

namespace db {

class UcsRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::UcsRecord;

    explicit UcsRecord(std::string name, base::Frame frame = base::Frame::world())
        : SymbolRecord(object_type, std::move(name))
        , frame(frame)
    {
    }

    // Origin and axes in world coordinates, as stored (DXF groups 10, 11, 12).
    base::Frame frame;
};

}
