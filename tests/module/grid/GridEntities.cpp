// Grid entities in words, read from the core database.
#include "tests/module/grid/GridEntities.h"

#include "host/db/BlockRecord.h"
#include "host/db/BlockReference.h"
#include "host/db/Group.h"
#include "host/db/LayerRecord.h"
#include "host/db/Line.h"
#include "host/db/Text.h"

#include <cmath>
#include <cstdio>

namespace grid_test {

namespace {

// Rounding to 1e-6 lets results that differ only by floating point noise compare as equal text: a
// quarter turn comes out as 1.570796 and 49.9999999999 as 50.
std::string number(double value)
{
    // Adding 0.0 turns a negative zero into a plain one. Without it a value of -1e-9 would round
    // to -0 and print as "-0", which no expected text holds.
    double const rounded = std::round(value * 1e6) / 1e6 + 0.0;
    char text[64];
    // Ten significant digits drop trailing zeros, so 50 prints as "50", but they also bound the
    // precision: 12345.678901 comes out as 12345.6789.
    std::snprintf(text, sizeof text, "%.10g", rounded);
    return text;
}

std::string point(base::Point3 const& p)
{
    return number(p.x) + "," + number(p.y);
}

std::string properties(db::Entity const& entity)
{
    return " c" + std::to_string(entity.colour()) + " " + (entity.layer() ? entity.layer()->name() : std::string("?"));
}

}

std::string describe(db::Entity const& entity)
{
    switch (entity.type()) {
    case db::ObjectType::Text: {
        auto const& text = static_cast<db::Text const&>(entity);
        return "TEXT " + text.contents + " at " + point(text.alignment_point) + " turn " + number(text.rotation) + " h" + number(text.height) + properties(entity);
    }
    case db::ObjectType::BlockReference: {
        auto const& reference = static_cast<db::BlockReference const&>(entity);
        return "INSERT " + reference.block().name() + " at " + point(reference.position) + properties(entity);
    }
    case db::ObjectType::Line: {
        auto const& line = static_cast<db::Line const&>(entity);
        return "LINE " + point(line.start) + " to " + point(line.end) + " lw" + std::to_string(entity.lineweight()) + properties(entity);
    }
    // Every other entity type gives this one word, so a test can tell that a circle is still there
    // but not that its size or place is unchanged.
    default:
        return "other";
    }
}

std::vector<std::string> group_members(db::Database const& drawing, std::string_view group_name)
{
    std::vector<std::string> members;
    auto const handle = drawing.group_dictionary().find(group_name);
    if (!handle)
        return members;
    // A handle that leads to something other than a group gives the same empty list as a missing
    // name or a group without members. A test that expects no members must check group_names as
    // well to know that the group exists.
    auto const* group = dynamic_cast<db::Group const*>(drawing.find(*handle));
    if (!group)
        return members;
    for (db::Entity const* entity : group->members())
        members.push_back(describe(*entity));
    return members;
}

std::vector<std::string> group_names(db::Database const& drawing)
{
    std::vector<std::string> names;
    for (auto const& entry : drawing.group_dictionary().entries())
        names.push_back(entry.name);
    return names;
}

std::vector<std::string> block_entities(db::Database const& drawing, std::string_view block_name)
{
    std::vector<std::string> lines;
    // An unknown block also gives an empty list, so its absence has to be checked through find.
    if (auto const* block = drawing.blocks().find(block_name))
        for (db::Entity const* entity : block->entities())
            lines.push_back(describe(*entity));
    return lines;
}

}
