// A reference to a block (DXF INSERT).
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Entity.h"

namespace db {

class BlockRecord;

class BlockReference final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::BlockReference;

    BlockReference(BlockRecord& block, base::Point3 position)
        : Entity(object_type)
        , position(position)
        , m_block(&block)
    {
    }

    // Changing it goes through Database::set_block, which keeps reference counts right.
    BlockRecord& block() const { return *m_block; }

    // World coordinates of the block's origin.
    base::Point3 position;
    base::Vector3 scale { 1, 1, 1 };
    // Radians.
    double rotation { 0 };

private:
    friend class Database;

    BlockRecord* m_block;
};

}
