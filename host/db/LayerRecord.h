// A layer: its display properties and the index of the entities on it.
#pragma once

#include "host/db/Entity.h"
#include "host/db/EntityList.h"
#include "host/db/SymbolRecord.h"

#include <span>
#include <string_view>

namespace db {

class LinetypeRecord;

// A layer's name is not empty and has none of the characters that name lists and wildcards use.
inline bool is_usable_layer_name(std::string_view name)
{
    return !name.empty() && name.find_first_of("<>/\\\":;?*|=`") == std::string_view::npos;
}

// Layer flag bits (DXF group 70).
constexpr int layer_flag_frozen = 1;
constexpr int layer_flag_frozen_in_new_viewports = 2;
constexpr int layer_flag_locked = 4;

class LayerRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::LayerRecord;

    explicit LayerRecord(std::string name)
        : SymbolRecord(object_type, std::move(name))
    {
    }

    // 1..255; whether the layer is off is kept apart (DXF writes it as a negative colour).
    int colour() const { return m_colour; }
    base::ErrorOr<void> set_colour(int colour);

    bool is_on() const { return m_on; }
    void set_on(bool on) { m_on = on; }
    bool is_frozen() const { return (flags() & layer_flag_frozen) != 0; }
    // Freezing goes through Database::set_frozen, which refuses the current layer.
    bool is_locked() const { return (flags() & layer_flag_locked) != 0; }
    void set_locked(bool locked) { set_flag(layer_flag_locked, locked); }

    // Null until set: a complete drawing points every layer at a linetype (Continuous by default).
    LinetypeRecord* linetype() const { return m_linetype; }
    void set_linetype(LinetypeRecord* linetype) { m_linetype = linetype; }

    int lineweight() const { return m_lineweight; }
    base::ErrorOr<void> set_lineweight(int lineweight);

    bool is_plotted() const { return m_plotted; }
    void set_plotted(bool plotted) { m_plotted = plotted; }

    // The live entities on this layer, in any block (model space, paper space, block definitions),
    // in no particular order. Erasing or moving an entity reorders the list: to change all of
    // them, use Database::erase_entities_on or Database::move_entities.
    std::span<Entity* const> entities() const { return m_entities; }
    bool is_used() const { return !m_entities.empty(); }

    // Copies of the properties alone: the entity list is the database's index, which an
    // assignment leaves as it is.
    LayerRecord(LayerRecord const& other)
        : SymbolRecord(other)
    {
        copy_properties(other);
    }
    LayerRecord& operator=(LayerRecord const& other)
    {
        SymbolRecord::operator=(other);
        copy_properties(other);
        return *this;
    }

private:
    friend class Database;

    void copy_properties(LayerRecord const& other)
    {
        m_linetype = other.m_linetype;
        m_colour = other.m_colour;
        m_lineweight = other.m_lineweight;
        m_on = other.m_on;
        m_plotted = other.m_plotted;
    }

    void set_frozen(bool frozen) { set_flag(layer_flag_frozen, frozen); }
    void attach(Entity& entity);
    void detach(Entity& entity);

    EntityList m_entities;
    LinetypeRecord* m_linetype { nullptr };
    std::int16_t m_colour { 7 };
    std::int16_t m_lineweight { lineweight_default };
    bool m_on { true };
    bool m_plotted { true };
};

}
