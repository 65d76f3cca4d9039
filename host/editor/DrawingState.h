// What the editor keeps for one open drawing besides its database: the view, the pick-first set, the last point.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Database.h"
#include "host/db/Header.h"
#include "host/editor/View.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace editor {

class DrawingState {
public:
    explicit DrawingState(db::Database& database)
        : m_database(database)
    {
    }

    db::Database& database() const { return m_database; }
    base::Frame const& ucs() const { return m_database.header().ucs.frame; }

    View& view() { return m_view; }
    View const& view() const { return m_view; }

    // Entities selected at the idle prompt, handed to the next pick-first command.
    std::vector<db::Handle>& pick_first() { return m_pick_first; }

    // What the display shows differently until changed again: highlighted entities (a program
    // pointing at them) and entities a program has taken off the display. Not part of the drawing.
    std::unordered_set<db::Handle> highlighted;
    std::unordered_set<db::Handle> undrawn;

    // The last point given, in world coordinates; relative input starts from it.
    std::optional<base::Point3> last_point;
    // UCSs made current before the present one, newest last.
    std::vector<db::CurrentUcs> previous_ucs;

private:
    db::Database& m_database;
    View m_view;
    std::vector<db::Handle> m_pick_first;
};

}
