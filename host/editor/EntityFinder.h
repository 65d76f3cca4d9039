// Finding model-space entities for the user: by a pick at a point, by handle, and by selection modes.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/db/Database.h"
#include "host/editor/Answer.h"

#include <vector>

namespace editor {

class EntityFinder {
public:
    // ucs: the frame the user's points are given in.
    EntityFinder(db::Database const& database, base::Frame const& ucs)
        : m_database(database)
        , m_ucs(ucs)
    {
    }

    // The entity drawn last among the shown ones (layer on and thawed) that passes within
    // tolerance (drawing units) of the point; null when none does.
    db::Entity* pick_at(base::Point2 ucs_point, double tolerance) const;

    // A live entity of model space; an error says why the handle names none.
    base::ErrorOr<db::Entity*> entity(db::Handle handle) const;

    // Entities in selection order without duplicates. Window: shown entities whose extents lie
    // inside the rectangle; crossing: those whose extents meet it (corners in the UCS, any order);
    // all: every entity on a thawed layer; layer: every entity on that layer. Fails for a handle
    // that names no entity and for an unknown layer.
    base::ErrorOr<std::vector<db::Handle>> select(SelectionSpec const& spec) const;

private:
    db::Database const& m_database;
    base::Frame m_ucs;
};

}
