// The rectangle of a window or crossing selection, and whether an entity lies inside it or meets it.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Box2.h"

namespace db {
class Entity;
class ExtentsCalculator;
}

namespace editor {

class SelectionArea {
public:
    // rectangle: in the plane of frame (the current UCS).
    SelectionArea(db::Box2 const& rectangle, base::Frame const& frame)
        : m_rectangle(rectangle)
        , m_frame(frame)
    {
    }

    // Lines and polylines of straight segments are tested by their own geometry; other entities
    // by their extents, which may take in an entity whose box meets the rectangle while it does not.
    bool encloses(db::Entity const& entity, db::ExtentsCalculator& extents) const;
    bool meets(db::Entity const& entity, db::ExtentsCalculator& extents) const;

private:
    db::Box2 m_rectangle;
    base::Frame m_frame;
};

}
