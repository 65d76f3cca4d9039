// Moving, turning and scaling entities in the world XY plane.
#pragma once

#include "host/base/Geometry.h"

namespace db {
class Entity;
}

namespace editor {

// Scales by `factor` and turns by `angle` (radians, counter-clockwise) about `pivot`, then shifts.
// World coordinates; z only shifts.
struct PlaneMotion {
    base::Point3 pivot {};
    double angle { 0 };
    double factor { 1 };
    base::Vector3 shift {};

    static PlaneMotion moving(base::Vector3 shift) { return { .shift = shift }; }
    static PlaneMotion turning(base::Point3 pivot, double angle) { return { .pivot = pivot, .angle = angle }; }
    static PlaneMotion scaling(base::Point3 pivot, double factor) { return { .pivot = pivot, .factor = factor }; }

    base::Point3 apply(base::Point3 point) const;
};

// False, leaving the entity as it was, for a type the host keeps without its geometry and for an
// entity followed by entities of its own.
bool move_entity(db::Entity& entity, PlaneMotion const& motion);

}
