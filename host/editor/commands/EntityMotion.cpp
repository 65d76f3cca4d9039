// Each modelled type moves its points and turns and scales its own sizes and angles.
#include "host/editor/commands/EntityMotion.h"

#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"

#include <cmath>

namespace editor {

// Moves, turns and scales an entity in place by one PlaneMotion. apply() maps a single point, and
// move_entity() sends the entity's positions through it, multiplies its sizes by the factor and
// adds the angle to the angles it stores. Each type has its own case, and a refusal comes before
// any field is written, so false means an unchanged entity.
base::Point3 PlaneMotion::apply(base::Point3 point) const
{
    // Turn and scale are joined in c and s. With pivot (1, 0), angle pi / 2 and factor 2, c is 0
    // and s is 2, so the point (2, 0) has dx = 1, dy = 0 and lands on (1, 2) before the shift.
    double const c = std::cos(angle) * factor, s = std::sin(angle) * factor;
    double const dx = point.x - pivot.x, dy = point.y - pivot.y;
    return base::Point3 { pivot.x + c * dx - s * dy, pivot.y + s * dx + c * dy, point.z } + shift;
}

bool move_entity(db::Entity& entity, PlaneMotion const& motion)
{
    // Its attributes are kept as read and would stay where they were, apart from their reference.
    if (entity.owns_entities())
        return false;
    // Repeated turns would let a stored angle grow without end, so each sum is normalized.
    auto const turned = [&](double angle) { return base::normalized_angle(angle + motion.angle); };
    switch (entity.type()) {
    case db::ObjectType::Line: {
        auto& line = static_cast<db::Line&>(entity);
        line.start = motion.apply(line.start);
        line.end = motion.apply(line.end);
        return true;
    }
    case db::ObjectType::LwPolyline: {
        auto& polyline = static_cast<db::LwPolyline&>(entity);
        for (auto& vertex : polyline.vertices) {
            // A vertex is two-dimensional, so the z that apply() returns is dropped here and the
            // shift in z goes to the elevation below.
            vertex.point = motion.apply(base::Point3(vertex.point)).xy();
            vertex.start_width *= motion.factor;
            vertex.end_width *= motion.factor;
        }
        polyline.constant_width *= motion.factor;
        // The elevation is the z of all vertices and follows the rule of apply(): it is shifted
        // but not scaled.
        polyline.elevation += motion.shift.z;
        return true;
    }
    case db::ObjectType::Circle: {
        auto& circle = static_cast<db::Circle&>(entity);
        circle.centre = motion.apply(circle.centre);
        circle.radius *= motion.factor;
        return true;
    }
    case db::ObjectType::Arc: {
        auto& arc = static_cast<db::Arc&>(entity);
        arc.centre = motion.apply(arc.centre);
        arc.radius *= motion.factor;
        // Both ends turn by the same angle, so the arc keeps its sweep.
        arc.start_angle = turned(arc.start_angle);
        arc.end_angle = turned(arc.end_angle);
        return true;
    }
    case db::ObjectType::Text: {
        auto& text = static_cast<db::Text&>(entity);
        text.insertion = motion.apply(text.insertion);
        // Both points must move together, or the text's alignment would no longer match its
        // insertion.
        text.alignment_point = motion.apply(text.alignment_point);
        text.height *= motion.factor;
        text.rotation = turned(text.rotation);
        return true;
    }
    case db::ObjectType::Point: {
        auto& point = static_cast<db::PointEntity&>(entity);
        point.position = motion.apply(point.position);
        return true;
    }
    case db::ObjectType::BlockReference: {
        auto& reference = static_cast<db::BlockReference&>(entity);
        reference.position = motion.apply(reference.position);
        // Only the reference is changed. The entities of its block stay as they are, since other
        // references may show them too.
        reference.scale = reference.scale * motion.factor;
        reference.rotation = turned(reference.rotation);
        return true;
    }
    default:
        // A new entity type is refused here until it gets a case of its own.
        return false;
    }
}

}
