// An entity of a type the database does not model: its common properties, the rest kept for the DXF layer.
#pragma once

#include "host/db/Entity.h"

#include <string>

namespace db {

// Everything but the common entity properties is in extras()->unmodelled.
class OpaqueEntity final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::OpaqueEntity;

    explicit OpaqueEntity(std::string type_name)
        : Entity(object_type)
        , m_type_name(std::move(type_name))
    {
    }

    // The DXF type name ("HATCH", "MTEXT").
    std::string const& type_name() const { return m_type_name; }

private:
    std::string m_type_name;
};

}
