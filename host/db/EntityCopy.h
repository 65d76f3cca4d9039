// Copying an entity: its geometry and properties, with the records it names chosen by the caller.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/db/Entity.h"

#include <memory>

namespace db {

class BlockRecord;
class TextStyleRecord;

// Where the copy's records come from: the source's own in the same drawing, or their
// counterparts in another drawing.
class CopyTargets {
public:
    virtual ~CopyTargets() = default;
    virtual base::ErrorOr<TextStyleRecord*> style_for(TextStyleRecord const& style) = 0;
    virtual BlockRecord& block_for(BlockRecord const& block) = 0;
    // Null for ByLayer.
    virtual LinetypeRecord* linetype_for(LinetypeRecord const& linetype) = 0;
    // Extended data names application ids and may name objects of the source's drawing.
    virtual bool keeps_extended_data() const { return false; }
};

// A copy not yet in any database, without a layer: the caller sets it. Colour, lineweight,
// linetype and the unmodelled tags are copied, extended data where the targets keep it; handles,
// owners, reactors and extension dictionaries are not.
base::ErrorOr<std::unique_ptr<Entity>> copy_entity(Entity const& entity, CopyTargets& targets);

// The records of the source's own drawing, for a copy that stays in it.
class SameDrawing final : public CopyTargets {
public:
    base::ErrorOr<TextStyleRecord*> style_for(TextStyleRecord const& style) override { return const_cast<TextStyleRecord*>(&style); }
    BlockRecord& block_for(BlockRecord const& block) override { return const_cast<BlockRecord&>(block); }
    LinetypeRecord* linetype_for(LinetypeRecord const& linetype) override { return const_cast<LinetypeRecord*>(&linetype); }
    bool keeps_extended_data() const override { return true; }
};

}
