// The current colour lives among the header variables the database keeps as read.
#include "host/editor/commands/NewEntity.h"

#include "host/db/HeaderValues.h"

namespace editor {

int current_colour(db::Header const& header)
{
    auto const colour = db::header_integer(header, "$CECOLOR", 62);
    if (colour && *colour >= db::colour_by_block && *colour <= db::colour_by_layer)
        return *colour;
    return db::colour_by_layer;
}

db::Entity& add_drawn(db::Database& database, std::unique_ptr<db::Entity> entity)
{
    // current_colour gives only colours set_colour takes.
    VERIFY(!entity->set_colour(current_colour(database.header())).is_error());
    return database.append(database.model_space(), std::move(entity));
}

}
