// Drawing import: entities copied with their layers, styles and blocks mapped into the target.
#include "host/db/BlockImport.h"

#include "host/db/BlockReference.h"
#include "host/db/EntityCopy.h"
#include "host/db/LinetypeRecord.h"
#include "host/db/TextStyleRecord.h"

#include <unordered_map>
#include <vector>

namespace db {

namespace {

// Copies one source block and the blocks it leads to into the target. copy_block drives a stack of
// half-copied blocks, append_copy copies one entity, and copy_entity is given the importer itself,
// as CopyTargets, to map styles, linetypes and blocks. An instance serves one import, since
// m_blocks remembers which source blocks have their copy.
class Importer final : public CopyTargets {
public:
    explicit Importer(Database& target)
        : m_target(target)
    {
    }

    // Blocks that the copied references name are copied depth first on an explicit stack, so
    // that a chain of blocks however deep costs no recursion; each block's entities keep their order.
    base::ErrorOr<BlockRecord*> copy_block(BlockRecord const& from, std::string const& name)
    {
        BlockRecord* const copied = TRY(start_copy(from, name));
        while (!m_copying.empty()) {
            // Fetched again on each pass, because start_copy pushes onto the vector and may move
            // its elements; top must not be used after that call.
            BlockBeingCopied& top = m_copying.back();
            if (top.next == top.end) {
                m_copying.pop_back();
                continue;
            }
            Entity const& entity = **top.next;
            // next stays on the reference while its block is copied, so the same entity is met
            // again afterwards and then appended. With a reference to A in model space and one to
            // B in A, the stack grows to three, and B is filled before A's reference to it is
            // copied.
            if (BlockRecord const* named = block_to_copy_first(entity)) {
                TRY(start_copy(*named, named->name()));
                continue;
            }
            ++top.next;
            TRY(append_copy(*top.target, entity));
        }
        return copied;
    }

private:
    struct BlockBeingCopied {
        BlockRecord* target;
        LiveRange<Entity>::Iterator next;
        LiveRange<Entity>::Iterator end;
    };

    base::ErrorOr<BlockRecord*> start_copy(BlockRecord const& from, std::string const& name)
    {
        BlockRecord* const block = TRY(m_target.add_record(m_target.blocks(), std::make_unique<BlockRecord>(name)));
        // Registered before any entity is copied, so a reference back to this block finds it. The
        // key is the source address, as the first block may be copied under a name other than its
        // own.
        m_blocks.emplace(&from, block);
        auto const entities = from.entities();
        m_copying.push_back({ block, entities.begin(), entities.end() });
        return block;
    }

    // The source block a reference names when the target has no copy of it yet.
    BlockRecord const* block_to_copy_first(Entity const& entity) const
    {
        if (entity.type() != ObjectType::BlockReference)
            return nullptr;
        BlockRecord const& named = static_cast<BlockReference const&>(entity).block();
        if (m_blocks.contains(&named) || m_target.blocks().find(named.name()))
            return nullptr;
        return &named;
    }

    base::ErrorOr<void> append_copy(BlockRecord& block, Entity const& entity)
    {
        std::unique_ptr<Entity> copy = TRY(copy_entity(entity, *this));
        // Layers are mapped here and not through CopyTargets, before ownership of the copy passes
        // to the target.
        m_target.set_layer(*copy, *TRY(layer_for(*entity.layer())));
        m_target.append(block, std::move(copy));
        return {};
    }

    // A layer the target has is used as it stands, even where its properties differ.
    base::ErrorOr<LayerRecord*> layer_for(LayerRecord const& from)
    {
        if (LayerRecord* const existing = m_target.layers().find(from.name()))
            return existing;
        auto layer = std::make_unique<LayerRecord>(from.name());
        TRY(layer->set_colour(from.colour()));
        TRY(layer->set_lineweight(from.lineweight()));
        layer->set_on(from.is_on());
        layer->set_locked(from.is_locked());
        layer->set_plotted(from.is_plotted());
        if (from.linetype())
            layer->set_linetype(m_target.linetypes().find(from.linetype()->name()));
        LayerRecord* const added = TRY(m_target.add_record(m_target.layers(), std::move(layer)));
        // Frozen is set through the database, and only once the layer is in its table.
        TRY(m_target.set_frozen(*added, from.is_frozen()));
        return added;
    }

    base::ErrorOr<TextStyleRecord*> style_for(TextStyleRecord const& from) override
    {
        if (TextStyleRecord* const existing = m_target.text_styles().find(from.name()))
            return existing;
        auto style = std::make_unique<TextStyleRecord>(from.name());
        style->font_file = from.font_file;
        style->big_font_file = from.big_font_file;
        style->height = from.height;
        style->width_factor = from.width_factor;
        style->oblique_angle = from.oblique_angle;
        style->last_height = from.last_height;
        style->generation_flags = from.generation_flags;
        return m_target.add_record(m_target.text_styles(), std::move(style));
    }

    // Linetypes are looked up and not created, unlike layers and text styles.
    LinetypeRecord* linetype_for(LinetypeRecord const& from) override { return m_target.linetypes().find(from.name()); }

    // Only for a block that block_to_copy_first has seen to.
    BlockRecord& block_for(BlockRecord const& from) override
    {
        // A copy made in this import wins over a block found by name.
        if (auto const copied = m_blocks.find(&from); copied != m_blocks.end())
            return *copied->second;
        BlockRecord* const existing = m_target.blocks().find(from.name());
        VERIFY(existing);
        return *existing;
    }

    Database& m_target;
    // Source blocks already copied (or being copied, which breaks a reference cycle).
    std::unordered_map<BlockRecord const*, BlockRecord*> m_blocks;
    std::vector<BlockBeingCopied> m_copying;
};

}

base::ErrorOr<BlockRecord*> import_as_block(Database& target, Database const& source, std::string const& name)
{
    // Refused before anything is added, so the target is left unchanged.
    if (target.blocks().find(name))
        return base::Error::from_string("block \"" + name + "\" already exists");
    return Importer(target).copy_block(source.model_space(), name);
}

}
