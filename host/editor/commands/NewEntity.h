// Entities a command draws: into model space, on the current layer, in the current colour.
#pragma once

#include "host/db/Database.h"

#include <memory>

namespace editor {

// $CECOLOR of the drawing: 0 (ByBlock) to 256 (ByLayer); ByLayer when the drawing has none.
int current_colour(db::Header const& header);

db::Entity& add_drawn(db::Database& database, std::unique_ptr<db::Entity> entity);

template<std::derived_from<db::Entity> T>
T& add_drawn(db::Database& database, std::unique_ptr<T> entity)
{
    return static_cast<T&>(add_drawn(database, std::unique_ptr<db::Entity>(std::move(entity))));
}

}
