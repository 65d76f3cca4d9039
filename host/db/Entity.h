// The properties every entity shares: layer, colour index, lineweight and linetype.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/db/Object.h"

#include <cstdint>
#include <string_view>

namespace db {

class LayerRecord;
class LinetypeRecord;

// Colour indexes of the 256-colour palette; 1..255 are colours.
constexpr int colour_by_block = 0;
constexpr int colour_by_layer = 256;

// Lineweights in hundredths of a millimetre, or one of these (DXF group 370).
constexpr int lineweight_by_layer = -1;
constexpr int lineweight_by_block = -2;
constexpr int lineweight_default = -3;
// True for the special values and the standard weights 0, 5, 9, ... 211.
bool is_valid_lineweight(int lineweight);

class Entity : public Object {
public:
    // Null only before the entity joins a database (it then takes the current layer).
    // Changing it goes through Database::set_layer, which keeps the layer index right.
    LayerRecord* layer() const { return m_layer; }

    int colour() const { return m_colour; }
    // 0 (ByBlock) to 256 (ByLayer).
    base::ErrorOr<void> set_colour(int colour);

    int lineweight() const { return m_lineweight; }
    base::ErrorOr<void> set_lineweight(int lineweight);

    // Null means ByLayer.
    LinetypeRecord* linetype() const { return m_linetype; }
    void set_linetype(LinetypeRecord* linetype) { m_linetype = linetype; }

    static bool is_entity_type(ObjectType type) { return type >= ObjectType::Line && type <= ObjectType::OpaqueEntity; }

protected:
    explicit Entity(ObjectType type)
        : Object(type)
    {
    }

private:
    friend class Database;
    friend class LayerRecord;

    LayerRecord* m_layer { nullptr };
    LinetypeRecord* m_linetype { nullptr };
    // Position in the layer's entity list, for O(1) removal.
    std::uint32_t m_layer_slot { 0 };
    std::int16_t m_colour { colour_by_layer };
    std::int16_t m_lineweight { lineweight_by_layer };
};

// The entity's type as DXF names it ("LINE", "INSERT", an opaque entity's own name).
std::string_view dxf_type_name(Entity const& entity);

}
