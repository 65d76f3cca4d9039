// A file is read as a block named after it once; inserting it again uses that block, as the
// drawing's own definition may have been edited since.
#include "host/editor/commands/BlockCommands.h"

#include "host/base/Utf8Text.h"
#include "host/db/BlockImport.h"
#include "host/db/BlockNesting.h"
#include "host/db/BlockReference.h"
#include "host/db/EntityCopy.h"
#include "host/db/LayerRecord.h"
#include "host/dxf/Loader.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"
#include "host/editor/commands/EntityMotion.h"
#include "host/editor/commands/NewEntity.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace editor {

namespace {

// The block the name gives: one of the drawing's, or a drawing file read into a new one.
db::BlockRecord* block_named(CommandContext const& context, std::string const& name)
{
    db::Database& database = context.database();
    // Layouts and anonymous blocks are not the user's to insert.
    if (name.starts_with('*')) {
        context.print("\n不能插入块 “" + name + "”。");
        return nullptr;
    }
    if (db::BlockRecord* block = database.blocks().find(name))
        return block;
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) {
        context.print("\n图形中没有块 “" + name + "”，也没有这个文件。");
        return nullptr;
    }
    std::string const block_name = std::filesystem::path(name).stem().string();
    if (db::BlockRecord* block = database.blocks().find(block_name)) {
        context.print("\n块 “" + block_name + "” 已在图形中，使用图形中的定义。");
        return block;
    }
    auto loaded = dxf::load_file(name);
    if (loaded.is_error()) {
        context.print("\n无法读取 “" + name + "”: " + loaded.error().message());
        return nullptr;
    }
    auto imported = db::import_as_block(database, *loaded.value().database, block_name);
    if (imported.is_error()) {
        context.print("\n无法把 “" + name + "” 作为块插入: " + imported.error().message());
        return nullptr;
    }
    return imported.value();
}

}

void run_insert(CommandContext const& context)
{
    auto const name = context.input.get_text("\n输入块名或图形文件名:");
    if (name.status != InputStatus::Normal)
        return;
    db::BlockRecord* block = block_named(context, name.value);
    if (!block)
        return;
    // A reference that shows itself has no end: every view, plot and save would chase it.
    if (db::reference_would_loop(*block, context.database().model_space())) {
        context.print("\n块 “" + base::excerpt(block->name()) + "” 引用自身，不能插入。");
        return;
    }
    auto const position = context.input.get_point("\n指定插入点:");
    if (position.status != InputStatus::Normal)
        return;
    context.input.init_get(NoZero, "");
    auto const x_scale = context.input.get_real("\n输入 X 比例因子 <1>:");
    if (x_scale.status != InputStatus::Normal && x_scale.status != InputStatus::None)
        return;
    double const x = x_scale.status == InputStatus::Normal ? x_scale.value : 1;
    context.input.init_get(NoZero, "");
    auto const y_scale = context.input.get_real("\n输入 Y 比例因子 <使用 X 比例因子>:");
    if (y_scale.status != InputStatus::Normal && y_scale.status != InputStatus::None)
        return;
    auto const rotation = context.input.get_angle("\n指定旋转角度 <0>:", position.value);
    if (rotation.status != InputStatus::Normal && rotation.status != InputStatus::None)
        return;
    auto reference = std::make_unique<db::BlockReference>(*block, context.to_world(position.value));
    reference->scale = { x, y_scale.status == InputStatus::Normal ? y_scale.value : x, x };
    reference->rotation = base::normalized_angle(context.ucs_angle() + (rotation.status == InputStatus::Normal ? rotation.value : 0));
    add_drawn(context.database(), std::move(reference));
}

namespace {

// The block's entities placed where the reference shows them; nothing when the reference is
// scaled unequally or mirrored, or holds an entity the host cannot move.
std::optional<std::vector<std::unique_ptr<db::Entity>>> exploded(db::BlockReference const& reference)
{
    auto const& scale = reference.scale;
    if (scale.x <= 0 || scale.x != scale.y)
        return std::nullopt;
    db::BlockRecord const& block = reference.block();
    base::Point3 const base_point = block.origin();
    PlaneMotion const motion { .pivot = base_point, .angle = reference.rotation, .factor = scale.x, .shift = reference.position - base_point };
    db::SameDrawing same_drawing;
    std::vector<std::unique_ptr<db::Entity>> parts;
    for (db::Entity const* entity : block.entities()) {
        auto copy = copy_entity(*entity, same_drawing);
        // The block's own records are the copy's: nothing can be missing.
        VERIFY(!copy.is_error());
        if (!move_entity(*copy.value(), motion))
            return std::nullopt;
        parts.push_back(copy.release_value());
    }
    return parts;
}

}

void run_explode(CommandContext const& context)
{
    auto const chosen = context.input.select("\n选择对象:");
    if (chosen.status != InputStatus::Normal)
        return;
    db::Database& database = context.database();
    db::BlockRecord& model_space = database.model_space();
    std::size_t refused = 0;
    for (db::Entity* entity : context.entities(chosen.value)) {
        auto* const reference = entity->type() == db::ObjectType::BlockReference ? static_cast<db::BlockReference*>(entity) : nullptr;
        auto parts = reference && !reference->layer()->is_locked() ? exploded(*reference) : std::nullopt;
        if (!parts) {
            ++refused;
            continue;
        }
        auto const sources = reference->block().entities();
        auto source = sources.begin();
        for (auto& part : *parts) {
            database.set_layer(*part, *(*source++)->layer());
            database.append(model_space, std::move(part));
        }
        // A live model-space reference is never refused erasing.
        VERIFY(!database.erase(*reference).is_error());
    }
    if (refused)
        context.print("\n" + std::to_string(refused) + " 个对象不能分解（只分解未锁定的、等比例缩放的块参照）。");
}

}
