// Extents: the boxes around entities, blocks and the visible drawing, for plots, ZOOM Extents and selection windows.
#pragma once

#include "host/db/Box2.h"

#include <unordered_map>

namespace db {

class BlockRecord;
class Database;
class Entity;
class LayerRecord;

// Entities on a layer that is off or frozen are not shown.
bool is_layer_shown(LayerRecord const& layer);
// Whether the entity on that layer may show anything: a block reference on a layer that is off
// (not frozen) still shows its block's entities on other layers.
bool is_shown_or_passes_through(Entity const& entity, LayerRecord const& layer);

// Computes boxes in the plane, remembering each block's box so that a million references
// to a few blocks cost a million transforms, not a million walks of the blocks.
// Texts are measured with estimated_advance, so their boxes do not depend on fonts.
// A box says nothing about whether the entity is shown; an entity without extent
// (an empty polyline, an unmodelled type) gives an empty box. Make one calculator per question:
// the remembered block boxes do not follow later changes to the blocks.
class ExtentsCalculator {
public:
    // In the coordinates of the block the entity lies in (world coordinates for model space).
    Box2 entity_extents(Entity const& entity);
    // The live entities of the block in its own coordinates. A block that refers to itself,
    // directly or through others, counts without the reference that closes the loop.
    Box2 block_extents(BlockRecord const& block);

private:
    std::unordered_map<BlockRecord const*, Box2> m_blocks;
};

// Model space's live entities that may show (see is_shown_or_passes_through); empty when there are none.
Box2 model_space_extents(Database const& database);

// What ZOOM Extents and a plot of the extents show: the model-space extents, or the drawing
// limits ($LIMMIN, $LIMMAX; 0,0 to 420,297 when not stored) when nothing is shown.
Box2 zoom_extents(Database const& database);

}
