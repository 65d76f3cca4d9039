// The current colour lives among the header variables the database keeps as read.
#include "host/editor/commands/NewEntity.h"

#include <charconv>

namespace editor {

int current_colour(db::Header const& header)
{
    for (auto const& variable : header.others) {
        if (variable.name != "$CECOLOR")
            continue;
        for (auto const& tag : variable.tags) {
            int colour = 0;
            auto const [end, error] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), colour);
            if (tag.code == 62 && error == std::errc {} && end == tag.value.data() + tag.value.size() && colour >= db::colour_by_block && colour <= db::colour_by_layer)
                return colour;
        }
    }
    return db::colour_by_layer;
}

db::Entity& add_drawn(db::Database& database, std::unique_ptr<db::Entity> entity)
{
    // current_colour gives only colours set_colour takes.
    VERIFY(!entity->set_colour(current_colour(database.header())).is_error());
    return database.append(database.model_space(), std::move(entity));
}

}
