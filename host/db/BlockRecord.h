// A block: model space, paper space or a user block definition, with its entities in order.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/BlockBoundary.h"
#include "host/db/Entity.h"
#include "host/db/EntityList.h"
#include "host/db/LiveRange.h"
#include "host/db/SymbolRecord.h"

#include <cstddef>
#include <span>

namespace db {

constexpr std::string_view model_space_name = "*Model_Space";
constexpr std::string_view paper_space_name = "*Paper_Space";

// Bits of the BLOCK entity's DXF group 70.
constexpr int block_flag_anonymous = 1;
constexpr int block_flag_has_attributes = 2;
constexpr int block_flag_xref = 4;

class BlockRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::BlockRecord;

    explicit BlockRecord(std::string name)
        : SymbolRecord(object_type, std::move(name))
    {
    }

    // The base point, world coordinates.
    base::Point3 origin() const { return m_origin; }
    void set_origin(base::Point3 origin) { m_origin = origin; }

    int block_flags() const { return m_block_flags; }
    void set_block_flags(int flags) { m_block_flags = flags; }

    // The layout of model or paper space (DXF group 340); null for user blocks.
    Handle layout() const { return m_layout; }
    void set_layout(Handle layout) { m_layout = layout; }

    // The live entities, in the order they were appended or read.
    LiveRange<Entity> entities() const { return LiveRange<Entity>(std::span<Entity* const>(m_entities)); }
    // Every entity ever appended, erased ones included: for writers that need positions.
    std::span<Entity* const> all_entities() const { return m_entities; }

    // Null until the block joins a database, which makes both.
    BlockBoundary* begin_marker() const { return m_begin; }
    BlockBoundary* end_marker() const { return m_end; }

    // Live block references to this block anywhere in the drawing.
    std::size_t reference_count() const { return m_reference_count; }

    bool is_model_space() const;
    bool is_paper_space() const;
    bool is_layout() const { return is_model_space() || is_paper_space(); }

    // Copies of the properties alone: the entity list and the reference count are the database's
    // indexes, which an assignment leaves as they are.
    BlockRecord(BlockRecord const& other)
        : SymbolRecord(other)
    {
        copy_properties(other);
    }
    BlockRecord& operator=(BlockRecord const& other)
    {
        SymbolRecord::operator=(other);
        copy_properties(other);
        return *this;
    }

private:
    friend class Database;

    void copy_properties(BlockRecord const& other)
    {
        m_origin = other.m_origin;
        m_begin = other.m_begin;
        m_end = other.m_end;
        m_layout = other.m_layout;
        m_block_flags = other.m_block_flags;
    }

    EntityList m_entities;
    base::Point3 m_origin {};
    BlockBoundary* m_begin { nullptr };
    BlockBoundary* m_end { nullptr };
    Handle m_layout {};
    std::size_t m_reference_count { 0 };
    int m_block_flags { 0 };
};

}
