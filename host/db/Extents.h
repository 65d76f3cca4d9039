// Extents: the boxes around entities, blocks and the visible drawing, for plots, ZOOM Extents and selection windows.
#pragma once

#include "host/db/Box2.h"

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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
// References nested past block_nesting_limit levels below the entity or block asked about are
// left out, as the painter leaves them out.
class ExtentsCalculator {
public:
    // In the coordinates of the block the entity lies in (world coordinates for model space).
    Box2 entity_extents(Entity const& entity);
    // The live entities of the block in its own coordinates, as a model-space reference shows
    // them. A block that refers to itself, directly or through others, counts without the
    // reference that closes the loop.
    Box2 block_extents(BlockRecord const& block);

private:
    // A block's box, and how many levels of references below the block it took.
    struct Measured {
        Box2 box;
        int levels { 0 };
        bool cut_by_limit { false };
    };

    // references_left: how many more levels of references inside the block may be looked into.
    Measured measure_entity(Entity const& entity, int references_left);
    Measured measure_block(BlockRecord const& block, int references_left);
    Measured measure_block_contents(BlockRecord const& block, int references_left);

    // Boxes that hold every level below their block, so they serve any depth with levels to spare.
    std::unordered_map<BlockRecord const*, Measured> m_whole_blocks;
    // Boxes that the limit cut short, which hold only for the depth they were measured at.
    std::map<std::pair<BlockRecord const*, int>, Box2> m_cut_blocks;
    std::unordered_set<BlockRecord const*> m_being_measured;
};

// Model space's live entities that may show (see is_shown_or_passes_through); empty when there are none.
Box2 model_space_extents(Database const& database);

// What ZOOM Extents and a plot of the extents show: the model-space extents, or the drawing
// limits ($LIMMIN, $LIMMAX; 0,0 to 420,297 when not stored) when nothing is shown.
Box2 zoom_extents(Database const& database);

}
