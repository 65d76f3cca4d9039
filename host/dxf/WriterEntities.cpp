// Entities: the common properties of AcDbEntity, then each modelled type's own subclass.
#include "host/dxf/WriterSections.h"

#include "host/base/AsciiCase.h"
#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/OpaqueEntity.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"

#include <cstdlib>
#include <iterator>
#include <string>

namespace dxf {

namespace {

// DXF 67: the entity lies in a paper-space layout.
constexpr int paper_space_code = 67;

void write_line(ObjectWriter& out, db::Line const& line)
{
    out.subclass("AcDbLine");
    out.tags().point(10, line.start);
    out.tags().point(11, line.end);
}

void write_lw_polyline(ObjectWriter& out, db::LwPolyline const& polyline)
{
    out.subclass("AcDbPolyline");
    TagWriter& tags = out.tags();
    tags.integer(90, static_cast<std::int64_t>(polyline.vertices.size()));
    // Bit 1 is kept apart as closed: a closed polyline with other_flags 128 is written as 129.
    tags.integer(70, (polyline.closed ? 1 : 0) | polyline.other_flags);
    tags.real(43, polyline.constant_width);
    if (polyline.elevation != 0)
        tags.real(38, polyline.elevation);
    for (auto const& vertex : polyline.vertices) {
        tags.point(10, vertex.point);
        // Widths go out as a pair or not at all: 0 and 2 give 40 and 41, two zeros give neither.
        // They follow their vertex's 10, since a reader ties them to the last point read.
        if (vertex.start_width != 0 || vertex.end_width != 0) {
            tags.real(40, vertex.start_width);
            tags.real(41, vertex.end_width);
        }
        if (vertex.bulge != 0)
            tags.real(42, vertex.bulge);
    }
}

// Rotation 0, width factor 1 and oblique angle 0 are what DXF assumes for a missing tag, so they
// are left out.
void write_text(ObjectWriter& out, db::Text const& text)
{
    out.subclass("AcDbText");
    TagWriter& tags = out.tags();
    tags.point(10, text.insertion);
    tags.real(40, text.height);
    tags.text(1, text.contents);
    if (text.rotation != 0)
        write_degrees(tags, 50, text.rotation);
    if (text.width_factor != 1)
        tags.real(41, text.width_factor);
    if (text.oblique_angle != 0)
        write_degrees(tags, 51, text.oblique_angle);
    tags.text(7, text.style ? std::string_view(text.style->name()) : db::standard_text_style_name);
    // Either direction makes a text aligned: one that is left but not on the baseline writes no
    // 72, yet still the point 11 and the 73.
    bool const aligned = text.horizontal != db::TextHorizontal::Left || text.vertical != db::TextVertical::Baseline;
    if (text.horizontal != db::TextHorizontal::Left)
        tags.integer(72, static_cast<int>(text.horizontal));
    // Readers place an aligned text by this point alone.
    if (aligned)
        tags.point(11, text.alignment_point);
    // The release repeats this marker in a TEXT, and the vertical alignment comes after the second
    // one, which is written even when no 73 follows.
    out.subclass("AcDbText");
    if (text.vertical != db::TextVertical::Baseline)
        tags.integer(73, static_cast<int>(text.vertical));
}

void write_block_reference(ObjectWriter& out, db::BlockReference const& reference)
{
    out.subclass("AcDbBlockReference");
    TagWriter& tags = out.tags();
    // DXF ties the reference to its block by name, so this has to match the 2 that write_marker
    // gives the BLOCK.
    tags.text(2, reference.block().name());
    tags.point(10, reference.position);
    // Each axis is judged by itself, 1 being what a missing factor means: a scale of (2, 1, 1)
    // writes 41 alone, and a mirroring -1 is written.
    if (reference.scale.x != 1)
        tags.real(41, reference.scale.x);
    if (reference.scale.y != 1)
        tags.real(42, reference.scale.y);
    if (reference.scale.z != 1)
        tags.real(43, reference.scale.z);
    if (reference.rotation != 0)
        write_degrees(tags, 50, reference.rotation);
}

void write_circle(ObjectWriter& out, base::Point3 centre, double radius)
{
    out.subclass("AcDbCircle");
    out.tags().point(10, centre);
    out.tags().real(40, radius);
}

void write_arc(ObjectWriter& out, db::Arc const& arc)
{
    write_circle(out, arc.centre, arc.radius);
    out.subclass("AcDbArc");
    write_degrees(out.tags(), 50, arc.start_angle);
    write_degrees(out.tags(), 51, arc.end_angle);
}

void write_point(ObjectWriter& out, db::PointEntity const& point)
{
    out.subclass("AcDbPoint");
    out.tags().point(10, point.position);
}

// The subclass of each dimension type (group 70, low four bits), after AcDbDimension.
constexpr std::string_view dimension_subclasses[] = { "AcDbAlignedDimension", "AcDbAlignedDimension", "AcDb2LineAngularDimension",
    "AcDbDiametricDimension", "AcDbRadialDimension", "AcDb3PointAngularDimension", "AcDbOrdinateDimension" };
// Type 0 has the aligned subclass in the table, because a rotated dimension is an aligned one with
// a further subclass after it.
constexpr int rotated_dimension_type = 0;
// Higher bits are flags beside the type: 160 & 15 = 0 is a rotated dimension, 37 & 15 = 5 a
// three-point angular one.
constexpr int dimension_type_mask = 15;

// R12 keeps a dimension's definition points, leader length and angle beside its common data; a
// later release puts them in the subclass of the dimension's type.
void write_r12_dimension(ObjectWriter& out, int flags)
{
    static constexpr int type_codes[] = { 13, 23, 33, 14, 24, 34, 15, 25, 35, 16, 26, 36, 40, 50 };
    out.subclass("AcDbDimension");
    out.write_leading_except(type_codes);
    int const type = flags & dimension_type_mask;
    // The mask lets through 0 to 15 while the table ends at 6; a type from 7 up keeps
    // AcDbDimension as its only dimension marker.
    if (type >= static_cast<int>(std::size(dimension_subclasses)))
        return;
    out.subclass(dimension_subclasses[type]);
    if (type != rotated_dimension_type)
        return;
    // The points and the angle held back above belong to AcDbAlignedDimension, so they go out
    // before the next marker.
    out.write_leading_left();
    out.subclass("AcDbRotatedDimension");
}

// A release with subclasses reads these types of R12 only with their markers; the kept tags then
// all belong to the last one.
void write_r12_subclasses(WriterContext& context, ObjectWriter& out, db::OpaqueEntity const& entity)
{
    std::string_view const type = entity.type_name();
    // A missing or unreadable 70 counts as 0, which makes a dimension rotated and a polyline or
    // vertex a plain 2D one. The copy gives atoi the terminating null that a string_view need not
    // have.
    int const flags = std::atoi(std::string(out.kept_value(70).value_or("0")).c_str());
    if (type == "DIMENSION") {
        write_r12_dimension(out, flags);
    } else if (type == "VIEWPORT") {
        write_r12_viewport(context, out, entity.extras());
    } else if (type == "POLYLINE") {
        out.subclass((flags & 8) ? "AcDb3dPolyline" : (flags & 16) ? "AcDbPolygonMesh" : (flags & 64) ? "AcDbPolyFaceMesh" : "AcDb2dPolyline");
    } else if (type == "VERTEX") {
        out.subclass("AcDbVertex");
        // 128 without 64 marks a face record; 192, which is 128 + 64, falls to the other branch
        // and becomes AcDbPolyFaceMeshVertex.
        if ((flags & 128) && !(flags & 64))
            out.subclass("AcDbFaceRecord");
        else
            out.subclass((flags & 32) ? "AcDb3dPolylineVertex" : (flags & 64) ? "AcDbPolyFaceMeshVertex" : (flags & 16) ? "AcDbPolygonMeshVertex" : "AcDb2dVertex");
    } else if (type == "ATTRIB" || type == "ATTDEF") {
        // R12 keeps an attribute's tag, prompt, flags, field length and vertical alignment
        // beside its text; a later release puts them in a subclass of their own.
        static constexpr int attribute_codes[] = { 2, 3, 70, 73, 74 };
        out.subclass("AcDbText");
        out.write_leading_except(attribute_codes);
        out.subclass(type == "ATTRIB" ? "AcDbAttribute" : "AcDbAttributeDefinition");
    } else if (type == "SOLID" || type == "TRACE") {
        out.subclass("AcDbTrace");
    } else if (type == "3DFACE") {
        out.subclass("AcDbFace");
    } else if (type == "SHAPE") {
        out.subclass("AcDbShape");
    }
}

void write_common_properties(ObjectWriter& out, db::Entity const& entity, db::BlockRecord const& block)
{
    TagWriter& tags = out.tags();
    start_entity_subclass(out, block);
    tags.text(8, entity.layer() ? std::string_view(entity.layer()->name()) : db::layer_zero_name);
    // DXF takes a missing 6, 62 or 370 as by layer, so an entity without a linetype of its own, or
    // with the by-layer colour or lineweight, gets no tag for it.
    if (entity.linetype())
        tags.text(6, entity.linetype()->name());
    if (entity.colour() != db::colour_by_layer)
        tags.integer(62, entity.colour());
    if (entity.lineweight() != db::lineweight_by_layer)
        tags.integer(370, entity.lineweight());
}

}

void start_entity_subclass(ObjectWriter& out, db::BlockRecord const& block)
{
    out.subclass("AcDbEntity");
    // The block's name alone decides 67 here, so it is derived also for a block that gets none.
    out.derive(paper_space_code);
    // Every paper layout's block: *Paper_Space, *Paper_Space0, ...
    if (base::starts_with_ignoring_ascii_case(block.name(), db::paper_space_name))
        out.tags().integer(paper_space_code, 1);
}

// Writes one entity from start() to finish(): type, identity and AcDbEntity are common to all,
// then the switch adds what belongs to the type. block is the one being listed, which also settles
// 67.
void write_entity(WriterContext& context, db::Entity const& entity, db::BlockRecord const& block)
{
    ObjectWriter out(context, entity.extras());
    out.start(db::dxf_type_name(entity));
    // The entity's own owner goes first; the block stands in when it has none.
    out.identity({
        .handle = entity.handle(),
        .owner = entity.owner() ? entity.owner() : block.handle(),
        .groups = context.plan.group_membership().groups_of(entity.handle()),
    });
    write_common_properties(out, entity, block);
    switch (entity.type()) {
    case db::ObjectType::Line:
        write_line(out, static_cast<db::Line const&>(entity));
        break;
    case db::ObjectType::LwPolyline:
        write_lw_polyline(out, static_cast<db::LwPolyline const&>(entity));
        break;
    case db::ObjectType::Text:
        write_text(out, static_cast<db::Text const&>(entity));
        break;
    case db::ObjectType::BlockReference:
        write_block_reference(out, static_cast<db::BlockReference const&>(entity));
        break;
    case db::ObjectType::Circle: {
        auto const& circle = static_cast<db::Circle const&>(entity);
        write_circle(out, circle.centre, circle.radius);
        break;
    }
    case db::ObjectType::Arc:
        write_arc(out, static_cast<db::Arc const&>(entity));
        break;
    case db::ObjectType::Point:
        write_point(out, static_cast<db::PointEntity const&>(entity));
        break;
    case db::ObjectType::OpaqueEntity:
        // Only an entity that came without subclass markers, as from R12, is given some; one that
        // kept its own would otherwise have them twice.
        if (!out.kept_subclasses())
            write_r12_subclasses(context, out, static_cast<db::OpaqueEntity const&>(entity));
        break;
    default:
        // A new entity type needs its case above, or saving a drawing that holds one stops here.
        VERIFY_NOT_REACHED();
    }
    out.finish();
}

}
