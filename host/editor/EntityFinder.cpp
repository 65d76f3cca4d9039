// Hit tests against entity geometry and the selection modes over model space.
#include "host/editor/EntityFinder.h"

#include "host/db/Arc.h"
#include "host/db/BlockNesting.h"
#include "host/db/BlockReference.h"
#include "host/db/BlockTransform.h"
#include "host/db/Circle.h"
#include "host/db/Extents.h"
#include "host/db/LayerRecord.h"
#include "host/db/Line.h"
#include "host/db/PolylineSegments.h"
#include "host/editor/SelectionArea.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace editor {

namespace {

using base::Point2;

// Resolves user input to entities of model space: a pick measures distances to entity geometry, a
// selection filters the entity list by mode, and a handle is looked up in the database. A pick
// turns its point into world coordinates and tries the entities from the last to the first. At a
// block reference it carries the point and the tolerance into the block's own coordinates and
// tests the block's entities there. One extents calculator is passed down through the whole
// search. Window and crossing selection compare extents only, so the distance functions serve
// picks alone.
double distance_to_segment(Point2 p, Point2 a, Point2 b)
{
    auto const ab = b - a;
    double const length_squared = ab.dot(ab);
    // A segment whose ends coincide would divide by zero, so it is measured from its start.
    // Clamping keeps the nearest point on the segment: from (0,0) to (10,0) with p at (12,5), t is
    // 1.2, becomes 1, and the distance is taken to (10,0).
    double const t = length_squared == 0 ? 0 : std::clamp((p - a).dot(ab) / length_squared, 0.0, 1.0);
    return p.distance_to(a + ab * t);
}

double distance_to_arc(Point2 p, db::CircularArc const& arc)
{
    // Both angles are counted from the start angle, so an arc across the zero direction needs no
    // case of its own: from 350 to 10 degrees the sweep is 20, and a point at 5 degrees lies at
    // 15.
    double const sweep = base::normalized_angle(arc.end_angle - arc.start_angle);
    double const at = base::normalized_angle(std::atan2(p.y - arc.centre.y, p.x - arc.centre.x) - arc.start_angle);
    // A sweep of zero counts as a full circle. Within the sweep the nearest point lies on the ray
    // from the centre through p; outside it, one of the two ends is nearest.
    if (sweep == 0 || at <= sweep)
        return std::fabs(p.distance_to(arc.centre) - arc.radius);
    auto const end_point = [&](double angle) { return arc.centre + base::Vector2 { std::cos(angle), std::sin(angle) } * arc.radius; };
    return std::min(p.distance_to(end_point(arc.start_angle)), p.distance_to(end_point(arc.end_angle)));
}

double distance_to_polyline(Point2 p, db::LwPolyline const& polyline)
{
    // The first vertex seeds the search, so a lone vertex can still be hit. Without vertices the
    // distance stays infinite and no finite tolerance reaches it.
    double nearest = polyline.vertices.empty() ? INFINITY : p.distance_to(polyline.vertices.front().point);
    db::for_each_segment(polyline, [&](db::PolylineSegment const& segment) {
        nearest = std::min(nearest, segment.is_arc() ? distance_to_arc(p, segment.arc()) : distance_to_segment(p, segment.from.point, segment.to));
    });
    return nearest;
}

// The block coordinates of a point of the reference's parent; nothing for a reference squashed flat.
std::optional<Point2> to_block(db::Affine2 const& placement, Point2 p)
{
    double const determinant = placement.xx * placement.yy - placement.xy * placement.yx;
    if (determinant == 0)
        return std::nullopt;
    double const dx = p.x - placement.x0, dy = p.y - placement.y0;
    // This is the inverse of the 2x2 part applied to the offset from the origin. With xx 2, yy 4
    // and no shear the determinant is 8, and the offset (6,8) becomes (3,2).
    return Point2 { (placement.yy * dx - placement.xy * dy) / determinant, (placement.xx * dy - placement.yx * dx) / determinant };
}

// Declared ahead because this function and reference_passes_near call each other. The default
// nesting may stand only here, not again at the definition.
bool passes_near(db::Entity const& entity, Point2 p, double tolerance, db::ExtentsCalculator& extents, int nesting = 0);

// A reference is hit where one of its block's entities is.
bool reference_passes_near(db::BlockReference const& reference, Point2 p, double tolerance, db::ExtentsCalculator& extents, int nesting)
{
    if (!db::enters_reference_at(nesting) || !extents.entity_extents(reference).intersects(db::Box2::around(p, tolerance)))
        return false;
    auto const placement = db::block_to_parent(reference);
    auto const local = to_block(placement, p);
    if (!local)
        return false;
    // The tolerance shrinks as the block is enlarged: 4 units in the parent are 2 in a block drawn
    // at scale 2.
    double const local_tolerance = tolerance / placement.mean_scale();
    for (auto* entity : reference.block().entities())
        if (passes_near(*entity, *local, local_tolerance, extents, nesting + 1))
            return true;
    return false;
}

// Whether the entity passes within tolerance of the point (in the coordinates of its block);
// entities without exact geometry here count by their box.
bool passes_near(db::Entity const& entity, Point2 p, double tolerance, db::ExtentsCalculator& extents, int nesting)
{
    switch (entity.type()) {
    case db::ObjectType::Line: {
        auto const& line = static_cast<db::Line const&>(entity);
        return distance_to_segment(p, line.start.xy(), line.end.xy()) <= tolerance;
    }
    case db::ObjectType::LwPolyline:
        return distance_to_polyline(p, static_cast<db::LwPolyline const&>(entity)) <= tolerance;
    case db::ObjectType::Circle: {
        auto const& circle = static_cast<db::Circle const&>(entity);
        // Only the outline counts: with radius 10, a point 3 from the centre is 7 away from the
        // circle.
        return std::fabs(p.distance_to(circle.centre.xy()) - circle.radius) <= tolerance;
    }
    case db::ObjectType::Arc: {
        auto const& arc = static_cast<db::Arc const&>(entity);
        return distance_to_arc(p, { arc.centre.xy(), arc.radius, arc.start_angle, arc.end_angle }) <= tolerance;
    }
    case db::ObjectType::BlockReference:
        return reference_passes_near(static_cast<db::BlockReference const&>(entity), p, tolerance, extents, nesting);
    default:
        return extents.entity_extents(entity).intersects(db::Box2::around(p, tolerance));
    }
}

// An entity without a layer counts as hidden.
bool is_shown(db::Entity const& entity) { return entity.layer() && db::is_layer_shown(*entity.layer()); }

// An INSERT's attributes and an old-style polyline's vertices lie in model space's list behind
// their owner; they go with it and are never chosen on their own.
bool is_sub_entity(db::Entity const& entity, db::BlockRecord const& space) { return entity.owner() != space.handle(); }


}

db::Entity* EntityFinder::pick_at(Point2 ucs_point, double tolerance) const
{
    Point2 const world = m_ucs.to_world(base::Point3(ucs_point)).xy();
    db::ExtentsCalculator extents;
    auto const entities = m_database.model_space().all_entities();
    // Going backwards makes the first hit the entity drawn last. The geometry test stands last in
    // the condition, so skipped entities are never measured.
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity)
        if (!(*entity)->is_erased() && !is_sub_entity(**entity, m_database.model_space()) && is_shown(**entity) && passes_near(**entity, world, tolerance, extents))
            return *entity;
    return nullptr;
}

base::ErrorOr<db::Entity*> EntityFinder::entity(db::Handle handle) const
{
    db::Object* const object = m_database.find(handle);
    if (!object)
        return base::Error::from_string("#" + handle.to_hex() + " names no entity of the drawing");
    // The type test must pass before the cast below is valid. The owner test turns away entities
    // inside blocks as well as sub-entities.
    if (!db::Entity::is_entity_type(object->type()) || object->owner() != m_database.model_space().handle())
        return base::Error::from_string("#" + handle.to_hex() + " is not an entity of model space");
    return static_cast<db::Entity*>(object);
}

base::ErrorOr<std::vector<db::Handle>> EntityFinder::select(SelectionSpec const& spec) const
{
    std::vector<db::Handle> chosen;
    // Model space holds each entity once, so only a list of handles can name one twice.
    auto const take = [&](db::Entity const& entity) {
        if (!is_sub_entity(entity, m_database.model_space()))
            chosen.push_back(entity.handle());
    };
    using Mode = SelectionSpec::Mode;
    switch (spec.mode) {
    case Mode::Handles: {
        std::unordered_set<db::Handle> seen;
        for (auto const value : spec.handles) {
            // The first handle that fails ends the whole selection with its error. Repeats are
            // dropped at their later places: 1F, 2A, 1F gives 1F, 2A.
            auto const* named = TRY(entity(db::Handle { value }));
            if (seen.insert(named->handle()).second)
                take(*named);
        }
        return chosen;
    }
    case Mode::Layer: {
        auto const* layer = m_database.layers().find(spec.layer);
        if (!layer)
            return base::Error::from_string("there is no layer " + spec.layer);
        for (auto* entity : m_database.model_space().entities())
            if (entity->layer() == layer)
                take(*entity);
        return chosen;
    }
    case Mode::All:
        // Only frozen layers are left out; an entity on a layer that is merely off is still
        // chosen, unlike in window and crossing mode.
        for (auto* entity : m_database.model_space().entities())
            if (entity->layer() && !entity->layer()->is_frozen())
                take(*entity);
        return chosen;
    case Mode::Window:
    case Mode::Crossing: {
        db::Box2 rectangle;
        rectangle.add(spec.first_corner);
        rectangle.add(spec.second_corner);
        SelectionArea const area(rectangle, m_ucs);
        db::ExtentsCalculator extents;
        for (auto* entity : m_database.model_space().entities())
            if (is_shown(*entity) && (spec.mode == Mode::Window ? area.encloses(*entity, extents) : area.meets(*entity, extents)))
                take(*entity);
        return chosen;
    }
    }
    VERIFY_NOT_REACHED();
}

}
