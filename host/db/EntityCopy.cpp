// Entity copies type by type; the records a copy names come from the caller's targets.
#include "host/db/EntityCopy.h"

#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/OpaqueEntity.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"

namespace db {

namespace {

// Builds a new object of the same type with only what is particular to that type; copy_entity adds
// the shared properties afterwards. A field added to an entity class has to be copied here too, or
// copies silently take its default.
base::ErrorOr<std::unique_ptr<Entity>> copy_shape(Entity const& entity, CopyTargets& targets)
{
    switch (entity.type()) {
    case ObjectType::Line: {
        auto const& line = static_cast<Line const&>(entity);
        return std::unique_ptr<Entity>(std::make_unique<Line>(line.start, line.end));
    }
    case ObjectType::LwPolyline: {
        auto const& polyline = static_cast<LwPolyline const&>(entity);
        // The constructor takes only the vertices and the closed flag, so the remaining fields are
        // assigned one by one.
        auto copy = std::make_unique<LwPolyline>(polyline.vertices, polyline.closed);
        copy->other_flags = polyline.other_flags;
        copy->constant_width = polyline.constant_width;
        copy->elevation = polyline.elevation;
        return std::unique_ptr<Entity>(std::move(copy));
    }
    case ObjectType::Text: {
        auto const& text = static_cast<Text const&>(entity);
        auto copy = std::make_unique<Text>(text.insertion, text.height, text.contents);
        copy->alignment_point = text.alignment_point;
        copy->rotation = text.rotation;
        copy->width_factor = text.width_factor;
        copy->oblique_angle = text.oblique_angle;
        copy->horizontal = text.horizontal;
        copy->vertical = text.vertical;
        // A text without a style asks the targets for nothing. style_for is the one target lookup
        // that can fail; its error ends the copy, and the unfinished text is freed by its
        // unique_ptr.
        if (text.style)
            copy->style = TRY(targets.style_for(*text.style));
        return std::unique_ptr<Entity>(std::move(copy));
    }
    case ObjectType::Circle: {
        auto const& circle = static_cast<Circle const&>(entity);
        return std::unique_ptr<Entity>(std::make_unique<Circle>(circle.centre, circle.radius));
    }
    case ObjectType::Arc: {
        auto const& arc = static_cast<Arc const&>(entity);
        return std::unique_ptr<Entity>(std::make_unique<Arc>(arc.centre, arc.radius, arc.start_angle, arc.end_angle));
    }
    case ObjectType::Point:
        return std::unique_ptr<Entity>(std::make_unique<PointEntity>(static_cast<PointEntity const&>(entity).position));
    case ObjectType::BlockReference: {
        auto const& reference = static_cast<BlockReference const&>(entity);
        // The copy refers to whichever block the targets return. The block's contents are not
        // copied here, so with SameDrawing both references share one block.
        auto copy = std::make_unique<BlockReference>(targets.block_for(reference.block()), reference.position);
        copy->scale = reference.scale;
        copy->rotation = reference.rotation;
        return std::unique_ptr<Entity>(std::move(copy));
    }
    case ObjectType::OpaqueEntity:
        // Only the type name is passed on here; the rest of an opaque entity's content travels as
        // the unmodelled tags that copy_entity copies.
        return std::unique_ptr<Entity>(std::make_unique<OpaqueEntity>(static_cast<OpaqueEntity const&>(entity).type_name()));
    default:
        VERIFY_NOT_REACHED();
    }
}

}

base::ErrorOr<std::unique_ptr<Entity>> copy_entity(Entity const& entity, CopyTargets& targets)
{
    std::unique_ptr<Entity> copy = TRY(copy_shape(entity, targets));
    // A null linetype stands for ByLayer and is passed on as null, since linetype_for takes a
    // reference and cannot be asked about it.
    copy->set_linetype(entity.linetype() ? targets.linetype_for(*entity.linetype()) : nullptr);
    TRY(copy->set_colour(entity.colour()));
    TRY(copy->set_lineweight(entity.lineweight()));
    if (Extras const* extras = entity.extras()) {
        // Extras are touched only when there is something to store. Of their fields just the
        // unmodelled tags and, if the targets agree, the extended data are taken; app_data stays
        // behind along with the reactors.
        if (!extras->unmodelled.empty())
            copy->extras_for_update().unmodelled = extras->unmodelled;
        if (targets.keeps_extended_data() && !extras->xdata.empty())
            copy->extras_for_update().xdata = extras->xdata;
    }
    return copy;
}

}
