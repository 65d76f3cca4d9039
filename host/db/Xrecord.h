// An xrecord: a chain of typed values stored in a dictionary.
#pragma once

#include "host/db/Object.h"
#include "host/db/TypedValue.h"

namespace db {

class Xrecord final : public Object {
public:
    static constexpr ObjectType object_type = ObjectType::Xrecord;

    explicit Xrecord(TypedValues values = {})
        : Object(object_type)
        , values(std::move(values))
    {
    }

    TypedValues values;
    // What a deep clone does with a name clash (DXF group 280); 1 keeps the existing record.
    int cloning { 1 };
};

}
