// Checked setters of the common entity properties.
#include "host/db/Entity.h"

#include "host/db/OpaqueEntity.h"

#include <algorithm>
#include <array>
#include <string>

namespace db {

// The three negative special values are tested apart from the table, which holds only real
// weights: 25 passes, 26 does not.
bool is_valid_lineweight(int lineweight)
{
    // The standard weights of DXF group 370, in hundredths of a millimetre.
    static constexpr std::array<int, 24> standard { 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211 };
    if (lineweight == lineweight_by_layer || lineweight == lineweight_by_block || lineweight == lineweight_default)
        return true;
    // Binary search needs the table in ascending order, so a new weight must go in at its sorted
    // place.
    return std::binary_search(standard.begin(), standard.end(), lineweight);
}

base::ErrorOr<void> Entity::set_colour(int colour)
{
    // Checked as an int, before the narrowing below could wrap a large value into the valid range.
    // A refused colour leaves the old one in place.
    if (colour < colour_by_block || colour > colour_by_layer)
        return base::Error::from_string("colour index " + std::to_string(colour) + " is outside 0 (ByBlock) to 256 (ByLayer)");
    m_colour = static_cast<std::int16_t>(colour);
    return {};
}

base::ErrorOr<void> Entity::set_lineweight(int lineweight)
{
    if (!is_valid_lineweight(lineweight))
        return base::Error::from_string("lineweight " + std::to_string(lineweight) + " is not a standard lineweight");
    m_lineweight = static_cast<std::int16_t>(lineweight);
    return {};
}

// The fixed names are literals that outlive the entity; an opaque entity supplies its own name
// instead. A new entity type needs a case here, or it ends in VERIFY_NOT_REACHED.
std::string_view dxf_type_name(Entity const& entity)
{
    switch (entity.type()) {
    case ObjectType::Line:
        return "LINE";
    case ObjectType::LwPolyline:
        return "LWPOLYLINE";
    case ObjectType::Text:
        return "TEXT";
    case ObjectType::BlockReference:
        return "INSERT";
    case ObjectType::Circle:
        return "CIRCLE";
    case ObjectType::Arc:
        return "ARC";
    case ObjectType::Point:
        return "POINT";
    case ObjectType::OpaqueEntity:
        return static_cast<OpaqueEntity const&>(entity).type_name();
    default:
        VERIFY_NOT_REACHED();
    }
}

}
