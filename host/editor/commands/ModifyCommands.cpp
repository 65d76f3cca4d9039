// Entities on locked layers are left alone and counted, as the user may not have seen the lock.
#include "host/editor/commands/ModifyCommands.h"

#include "host/db/EntityCopy.h"
#include "host/db/LayerRecord.h"
#include "host/editor/DrawingState.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"
#include "host/editor/commands/EntityMotion.h"

#include <optional>
#include <vector>

namespace editor {

namespace {

// The entities of the pick-first set or of the one selection asked for, without those on locked layers.
std::vector<db::Entity*> selected_entities(CommandContext const& context)
{
    // Any status but Normal gives an empty list, which the commands below take as nothing to do.
    auto const chosen = context.input.select("\n选择对象:");
    std::vector<db::Entity*> entities;
    if (chosen.status != InputStatus::Normal)
        return entities;
    std::size_t locked = 0;
    // Locked layers are filtered here alone; move_all, copy_all and run_erase rely on it and do
    // not check again.
    for (db::Entity* entity : context.entities(chosen.value)) {
        if (entity->layer()->is_locked())
            ++locked;
        else
            entities.push_back(entity);
    }
    if (locked)
        context.print("\n" + std::to_string(locked) + " 个在锁定的图层上。");
    return entities;
}

// The base point stays in the UCS because the angle and distance prompts take it that way;
// run_rotate and run_scale convert it to world only when they build the motion.
struct SelectionAbout {
    std::vector<db::Entity*> entities;
    base::Point3 base_point;  // current UCS
};

// The selection and the base point ROTATE and SCALE turn and scale it about; nothing when either is missing.
std::optional<SelectionAbout> selected_about_base_point(CommandContext const& context)
{
    auto entities = selected_entities(context);
    if (entities.empty())
        return std::nullopt;
    auto const base_point = context.input.get_point("\n指定基点:");
    if (base_point.status != InputStatus::Normal)
        return std::nullopt;
    return SelectionAbout { std::move(entities), base_point.value };
}

void report_unmoved(CommandContext const& context, std::size_t unmoved)
{
    if (unmoved)
        context.print("\n" + std::to_string(unmoved) + " 个对象的类型无法编辑，保持原样。");
}

// Changes the entities themselves, whereas copy_all leaves its sources untouched and so needs no
// undo record of them.
void move_all(CommandContext const& context, std::vector<db::Entity*> const& entities, PlaneMotion const& motion)
{
    std::size_t unmoved = 0;
    for (db::Entity* entity : entities) {
        // Kept before move_entity touches the entity, as afterwards the old position would be
        // gone. This also keeps entities that then turn out not to be movable.
        context.database().keep_for_undo(*entity);
        unmoved += move_entity(*entity, motion) ? 0 : 1;
    }
    // The entities change in place, where the database does not see it.
    if (unmoved < entities.size())
        context.database().note_change();
    report_unmoved(context, unmoved);
}

// The displacement from a base point to a second point, or the first point itself after Enter.
std::optional<base::Vector3> ask_second_point(CommandContext const& context, base::Point3 base_point)
{
    auto const second = context.input.get_point("\n指定位移的第二点或 <用第一点作位移>:", base_point);
    // Each point is converted to world before subtracting, so the shift is a world displacement
    // and the UCS origin cancels out.
    if (second.status == InputStatus::Normal)
        return context.to_world(second.value) - context.to_world(base_point);
    // Subtracting the zero point turns the first point into a vector, so its coordinates are
    // converted as a displacement and not as a position.
    if (second.status == InputStatus::None)
        return context.drawing.ucs().to_world(base_point - base::Point3 {});
    return std::nullopt;
}

// Copies go to model space on the layer of their source, not on the current layer as newly drawn
// entities do. Entities that cannot be copied or moved are counted and the rest are still done.
void copy_all(CommandContext const& context, std::vector<db::Entity*> const& entities, base::Vector3 shift)
{
    db::SameDrawing same_drawing;
    db::Database& database = context.database();
    db::BlockRecord& model_space = database.model_space();
    std::size_t unmoved = 0;
    for (db::Entity const* entity : entities) {
        // A copy would promise its attributes and have none.
        if (entity->owns_entities()) {
            ++unmoved;
            continue;
        }
        auto copy = copy_entity(*entity, same_drawing);
        // The source's records are the copy's: nothing can be missing.
        VERIFY(!copy.is_error());
        std::unique_ptr<db::Entity> made = copy.release_value();
        // The copy is moved while still owned here and outside the drawing. If its type cannot be
        // moved, it is destroyed at the end of this turn and the drawing never holds it.
        if (!move_entity(*made, PlaneMotion::moving(shift))) {
            ++unmoved;
            continue;
        }
        database.set_layer(*made, *entity->layer());
        database.append(model_space, std::move(made));
    }
    report_unmoved(context, unmoved);
}

}

void run_erase(CommandContext const& context)
{
    // The list is a separate vector of pointers, so erasing does not disturb the loop. An empty
    // selection erases nothing.
    for (db::Entity* entity : selected_entities(context)) {
        // A live model-space entity is never refused erasing.
        VERIFY(!context.database().erase(*entity).is_error());
    }
}

void run_move(CommandContext const& context)
{
    auto const entities = selected_entities(context);
    if (entities.empty())
        return;
    auto const base_point = context.input.get_point("\n指定基点或位移:");
    if (base_point.status != InputStatus::Normal)
        return;
    // Tests whether there is a displacement, not whether it is zero; only a cancelled second point
    // gives none.
    if (auto const shift = ask_second_point(context, base_point.value))
        move_all(context, entities, PlaneMotion::moving(*shift));
}

void run_copy(CommandContext const& context)
{
    auto const entities = selected_entities(context);
    if (entities.empty())
        return;
    context.input.init_get(0, "Multiple");
    auto base_point = context.input.get_point("\n指定基点或位移，或者 [重复(M)]:");
    // Multiple is the one keyword offered, so the keyword status alone identifies it.
    if (base_point.status == InputStatus::Keyword) {
        base_point = context.input.get_point("\n指定基点:");
        if (base_point.status != InputStatus::Normal)
            return;
        // Every turn copies the original selection and measures from the same base point, so
        // earlier copies are not copied again. The first input that is not a point ends the
        // command; copies already made stay.
        while (true) {
            auto const second = context.input.get_point("\n指定位移的第二点或 <用第一点作位移>:", base_point.value);
            if (second.status != InputStatus::Normal)
                return;
            copy_all(context, entities, context.to_world(second.value) - context.to_world(base_point.value));
        }
    }
    if (base_point.status != InputStatus::Normal)
        return;
    if (auto const shift = ask_second_point(context, base_point.value))
        copy_all(context, entities, *shift);
}

void run_rotate(CommandContext const& context)
{
    context.print("\nUCS 当前的正角方向:  ANGDIR=逆时针  ANGBASE=0");
    auto const about = selected_about_base_point(context);
    if (!about)
        return;
    context.input.init_get(NoNullInput, "Reference");
    auto angle = context.input.get_angle("\n指定旋转角度或 [参照(R)]:", about->base_point);
    // With Reference the turn is the difference of two angles: a reference of 30° and a new angle
    // of 75° turn the entities by 45°. Enter at the reference counts as 0.
    if (angle.status == InputStatus::Keyword) {
        auto const reference = context.input.get_angle("\n指定参照角 <0>:", about->base_point);
        if (reference.status != InputStatus::Normal && reference.status != InputStatus::None)
            return;
        context.input.init_get(NoNullInput, "");
        angle = context.input.get_angle("\n指定新角度:", about->base_point);
        // Runs before the status is known, which does no harm: the value is used below only when
        // the status is Normal.
        angle.value -= reference.status == InputStatus::Normal ? reference.value : 0;
    }
    if (angle.status == InputStatus::Normal)
        move_all(context, about->entities, PlaneMotion::turning(context.to_world(about->base_point), angle.value));
}

void run_scale(CommandContext const& context)
{
    auto const about = selected_about_base_point(context);
    if (!about)
        return;
    // A factor must be above zero, as zero would collapse the entities into the base point.
    context.input.init_get(NoNullInput | NoZero | NoNegative, "Reference");
    auto factor = context.input.get_distance("\n指定比例因子或 [参照(R)]:", about->base_point);
    if (factor.status == InputStatus::Keyword) {
        // NoNullInput is left out here so that Enter can stand for a length of 1. NoZero matters
        // because the reference is a divisor below.
        context.input.init_get(NoZero | NoNegative, "");
        auto const reference = context.input.get_distance("\n指定参照长度 <1>:", about->base_point);
        if (reference.status != InputStatus::Normal && reference.status != InputStatus::None)
            return;
        context.input.init_get(NoNullInput | NoZero | NoNegative, "");
        factor = context.input.get_distance("\n指定新长度:", about->base_point);
        // A reference length of 4 and a new length of 10 give a factor of 2.5.
        factor.value /= reference.status == InputStatus::Normal ? reference.value : 1;
    }
    if (factor.status == InputStatus::Normal)
        move_all(context, about->entities, PlaneMotion::scaling(context.to_world(about->base_point), factor.value));
}

}
