// A non-graphical object of a type the database does not model (LAYOUT, PLACEHOLDER, MLINESTYLE ...).
#pragma once

#include "host/db/Object.h"

#include <string>

namespace db {

// Everything but handle and owner is in extras()->unmodelled.
class OpaqueObject final : public Object {
public:
    static constexpr ObjectType object_type = ObjectType::OpaqueObject;

    explicit OpaqueObject(std::string type_name)
        : Object(object_type)
        , m_type_name(std::move(type_name))
    {
    }

    // The DXF type name ("LAYOUT").
    std::string const& type_name() const { return m_type_name; }

private:
    std::string m_type_name;
};

}
