// The BLOCK and ENDBLK markers of a block definition: objects of their own, since each has a handle in a file.
#pragma once

#include "host/base/Verify.h"
#include "host/db/Object.h"

namespace db {

// What DXF keeps on them beyond the block record (description, xref path) is in extras()->unmodelled.
class BlockBoundary final : public Object {
public:
    // ObjectType::BlockBegin or ObjectType::BlockEnd.
    explicit BlockBoundary(ObjectType type)
        : Object(type)
    {
        VERIFY(type == ObjectType::BlockBegin || type == ObjectType::BlockEnd);
    }
};

}
