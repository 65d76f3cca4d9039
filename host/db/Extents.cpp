// Entity boxes by type; a block's box is computed once and placed by each reference's transform.
#include "host/db/Extents.h"

#include "host/base/AsciiCase.h"
#include "host/base/NumberParsing.h"
#include "host/db/Arc.h"
#include "host/db/BlockNesting.h"
#include "host/db/BlockReference.h"
#include "host/db/BlockTransform.h"
#include "host/db/Circle.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/PolylineSegments.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"
#include "host/db/TextPlacement.h"

#include <algorithm>
#include <optional>

namespace db {

namespace {

// The metric template's sheet, for drawings that store no limits.
constexpr Box2 default_limits { { 0, 0 }, { 420, 297 } };

// Boxes the vertices and the arcs between them, then pads every side by half the widest width
// found. The padding is uniform, so one wide segment loosens the whole box.
Box2 polyline_extents(LwPolyline const& polyline)
{
    Box2 box;
    double half_width = polyline.constant_width / 2;
    for (auto const& vertex : polyline.vertices) {
        box.add(vertex.point);
        half_width = std::max({ half_width, vertex.start_width / 2, vertex.end_width / 2 });
    }
    for_each_segment(polyline, [&](PolylineSegment const& segment) {
        // An arc can bulge past both of its end vertices, so the vertices alone would not cover
        // it.
        if (segment.is_arc())
            box.add(arc_bounds(segment.arc()));
    });
    // With a constant width of 2 and one vertex width of 6, half_width is 3, and a box from 0,0 to
    // 10,0 becomes -3,-3 to 13,3. A polyline without vertices has no corners to pad and stays
    // empty.
    if (half_width > 0 && !box.is_empty()) {
        box.add(base::Point2 { box.min.x - half_width, box.min.y - half_width });
        box.add(base::Point2 { box.max.x + half_width, box.max.y + half_width });
    }
    return box;
}

Box2 text_extents(Text const& text)
{
    Box2 box;
    if (text.contents.empty())
        return box;
    // All four corners are added because a rotated text's box is not given by two opposite ones.
    for (base::Point2 corner : text_corners(place_text(text, estimated_advance(displayed_text(text.contents)))))
        box.add(corner);
    return box;
}

// A point stored as an unmodelled header variable (groups 10 and 20).
std::optional<base::Point2> header_point(Header const& header, std::string_view name)
{
    for (auto const& variable : header.others) {
        if (!base::equals_ignoring_ascii_case(variable.name, name))
            continue;
        std::optional<double> x, y;
        for (auto const& tag : variable.tags) {
            if (tag.code == 10)
                x = base::parse_real(tag.value);
            else if (tag.code == 20)
                y = base::parse_real(tag.value);
        }
        // Both coordinates are needed; a variable that lacks one is passed over and the search
        // goes on.
        if (x && y)
            return base::Point2 { *x, *y };
    }
    return std::nullopt;
}

Box2 drawing_limits(Header const& header)
{
    auto const low = header_point(header, "$LIMMIN");
    auto const high = header_point(header, "$LIMMAX");
    // One stored corner is not enough: with either missing, both are replaced by the default
    // sheet.
    if (!low || !high)
        return default_limits;
    Box2 limits;
    limits.add(*low);
    limits.add(*high);
    return limits;
}

}

bool is_layer_shown(LayerRecord const& layer) { return layer.is_on() && !layer.is_frozen(); }

bool is_shown_or_passes_through(Entity const& entity, LayerRecord const& layer)
{
    if (entity.type() == ObjectType::BlockReference)
        return !layer.is_frozen();
    return is_layer_shown(layer);
}

// Starts with the full allowance of nested references; a reference asked about spends the first
// level itself.
Box2 ExtentsCalculator::entity_extents(Entity const& entity)
{
    return measure_entity(entity, block_nesting_limit).box;
}

// One level less than entity_extents, as if a model-space reference to the block had already spent
// it, so both ways of asking reach the same depth.
Box2 ExtentsCalculator::block_extents(BlockRecord const& block)
{
    return measure_block(block, block_nesting_limit - 1).box;
}

// Gives the box together with the levels of references it took, which measure_block needs to
// decide where a result can be reused. Everything but a block reference takes 0 levels.
ExtentsCalculator::Measured ExtentsCalculator::measure_entity(Entity const& entity, int references_left)
{
    switch (entity.type()) {
    case ObjectType::Line: {
        auto const& line = static_cast<Line const&>(entity);
        Box2 box;
        box.add(line.start.xy());
        box.add(line.end.xy());
        return { box };
    }
    case ObjectType::LwPolyline:
        return { polyline_extents(static_cast<LwPolyline const&>(entity)) };
    case ObjectType::Circle: {
        auto const& circle = static_cast<Circle const&>(entity);
        return { Box2::around(circle.centre.xy(), circle.radius) };
    }
    case ObjectType::Arc: {
        auto const& arc = static_cast<Arc const&>(entity);
        return { arc_bounds({ arc.centre.xy(), arc.radius, arc.start_angle, arc.end_angle }) };
    }
    case ObjectType::Point:
        return { Box2::around(static_cast<PointEntity const&>(entity).position.xy(), 0) };
    case ObjectType::Text:
        return { text_extents(static_cast<Text const&>(entity)) };
    case ObjectType::BlockReference: {
        // The allowance is used up: the reference adds no box, but the flag tells the blocks above
        // that their boxes are incomplete.
        if (references_left == 0)
            return { {}, 0, true };
        auto const& reference = static_cast<BlockReference const&>(entity);
        Measured const block = measure_block(reference.block(), references_left - 1);
        // Only the finished box is transformed, not the entities in it, so a rotated reference can
        // get a looser box than its contents need. The reference itself adds one level.
        return { block_to_parent(reference).apply(block.box), block.levels + 1, block.cut_by_limit };
    }
    default:
        return {};
    }
}

// Looks for a remembered box before walking the block. Take blocks A, B, C and D, each referring
// to the next: with 2 references left, A's box covers A, B and C and is marked as cut; with 3 left
// it also covers D, and is whole with 3 levels.
ExtentsCalculator::Measured ExtentsCalculator::measure_block(BlockRecord const& block, int references_left)
{
    // A whole box serves only if its levels fit the allowance: one of 3 levels cannot answer a
    // call with 2 left, which must leave the deepest block out.
    if (auto const whole = m_whole_blocks.find(&block); whole != m_whole_blocks.end() && whole->second.levels <= references_left)
        return whole->second;
    // A cut measurement has by definition run down to the limit, so its level count equals
    // references_left and only the box needs storing.
    if (auto const cut = m_cut_blocks.find({ &block, references_left }); cut != m_cut_blocks.end())
        return { cut->second, references_left, true };
    // A block met again while it is measured closes a reference loop, which counts as empty.
    if (!m_being_measured.insert(&block).second)
        return {};
    Measured const measured = measure_block_contents(block, references_left);
    // If the block stayed in the set, measuring it later at another depth would be taken for a
    // loop and give an empty box.
    m_being_measured.erase(&block);
    if (measured.cut_by_limit)
        m_cut_blocks.emplace(std::pair { &block, references_left }, measured.box);
    else
        m_whole_blocks.insert_or_assign(&block, measured);
    return measured;
}

// Joins the entities' boxes, keeps the deepest level count and passes on a cut from any one of
// them. Layers are not looked at, so entities on hidden layers inside a block count too.
ExtentsCalculator::Measured ExtentsCalculator::measure_block_contents(BlockRecord const& block, int references_left)
{
    Measured contents;
    for (Entity const* entity : block.entities()) {
        Measured const measured = measure_entity(*entity, references_left);
        contents.box.add(measured.box);
        contents.levels = std::max(contents.levels, measured.levels);
        contents.cut_by_limit = contents.cut_by_limit || measured.cut_by_limit;
    }
    return contents;
}

Box2 model_space_extents(Database const& database)
{
    // One calculator serves the whole loop, so a block referenced many times is not walked again
    // for each reference.
    ExtentsCalculator calculator;
    Box2 box;
    for (Entity const* entity : database.model_space().entities()) {
        // An entity without a layer is skipped, as its visibility cannot be decided.
        if (entity->layer() && is_shown_or_passes_through(*entity, *entity->layer()))
            box.add(calculator.entity_extents(*entity));
    }
    return box;
}

Box2 zoom_extents(Database const& database)
{
    Box2 const extents = model_space_extents(database);
    // The limits also apply when entities are shown but none has an extent, such as a lone empty
    // text.
    return extents.is_empty() ? drawing_limits(database.header()) : extents;
}

}
