// The TABLES section: nine tables in the release's order, each record with its subclasses.
#include "host/dxf/StandardNames.h"
#include "host/dxf/WriterSections.h"

#include "host/base/AsciiCase.h"
#include "host/db/OpaqueRecord.h"

#include <memory>

namespace dxf {

namespace {

// The switch has no default, so a compiler can warn when a new table kind is missing here.
std::string_view record_subclass(db::TableKind kind)
{
    switch (kind) {
    case db::TableKind::Viewport:
        return "AcDbViewportTableRecord";
    case db::TableKind::Linetype:
        return "AcDbLinetypeTableRecord";
    case db::TableKind::Layer:
        return "AcDbLayerTableRecord";
    case db::TableKind::TextStyle:
        return "AcDbTextStyleTableRecord";
    case db::TableKind::View:
        return "AcDbViewTableRecord";
    case db::TableKind::Ucs:
        return "AcDbUCSTableRecord";
    case db::TableKind::Appid:
        return "AcDbRegAppTableRecord";
    case db::TableKind::DimStyle:
        return "AcDbDimStyleTableRecord";
    case db::TableKind::BlockRecord:
        return "AcDbBlockTableRecord";
    }
    VERIFY_NOT_REACHED();
}

// Group 73 tells a reader how many dashes follow, so it is taken from the same list the loop below
// writes. A line type with dashes 0.5 and -0.25 gives 73 as 2 and then two groups 49; a continuous
// one gives 0 and none.
void write_linetype(ObjectWriter& out, db::LinetypeRecord const& linetype)
{
    TagWriter& tags = out.tags();
    tags.text(3, linetype.description());
    // The group holds the character code of the letter, so the file shows 65.
    tags.integer(72, 'A');
    tags.integer(73, static_cast<std::int64_t>(linetype.dashes().size()));
    tags.real(40, linetype.pattern_length());
    // A dash goes out as it came in: group 74 defaults to 0, so a plain dash that R12 or a
    // program's own writer gave without it needs none, and one given with "74 0" keeps it.
    for (db::LinetypeDash const& dash : linetype.dashes()) {
        tags.real(49, dash.length);
        write_tags(tags, dash.element);
    }
}

void write_layer(WriterContext& context, ObjectWriter& out, db::LayerRecord const& layer)
{
    TagWriter& tags = out.tags();
    // An off layer is stored as the negative of its colour.
    tags.integer(62, layer.is_on() ? layer.colour() : -layer.colour());
    // A layer without a line type falls back to the continuous one, which exists in every written
    // file because the plan requires it.
    tags.text(6, layer.linetype() ? std::string_view(layer.linetype()->name()) : db::continuous_linetype_name);
    // Written only for a layer that is not plotted; without group 290 a reader takes the layer as
    // plotted.
    if (!layer.is_plotted())
        tags.integer(290, 0);
    tags.integer(370, layer.lineweight());
    // Written only if the plan has a Normal style and the layer kept no 390 of its own, which
    // would otherwise stand beside a second one.
    if (context.plan.normal_plot_style() && !out.kept_value(390))
        tags.handle(390, context.plan.normal_plot_style().value);
}

void write_text_style(ObjectWriter& out, db::TextStyleRecord const& style)
{
    TagWriter& tags = out.tags();
    tags.real(40, style.height);
    tags.real(41, style.width_factor);
    // Angles in DXF are in degrees, so this one goes through write_degrees and not straight to
    // real().
    write_degrees(tags, 50, style.oblique_angle);
    tags.integer(71, style.generation_flags);
    tags.real(42, style.last_height);
    tags.text(3, style.font_file);
    tags.text(4, style.big_font_file);
}

void write_view(ObjectWriter& out, db::ViewRecord const& view)
{
    TagWriter& tags = out.tags();
    tags.real(40, view.height);
    tags.point(10, view.centre);
    tags.real(41, view.width);
    tags.point(11, view.direction);
    tags.point(12, view.target);
    tags.real(42, view.lens_length);
    tags.real(43, view.front_clip);
    tags.real(44, view.back_clip);
    write_degrees(tags, 50, view.twist);
    tags.integer(71, view.view_mode);
}

// Only two axes are written, since the third follows from them as their cross product.
void write_ucs(ObjectWriter& out, db::UcsRecord const& ucs)
{
    TagWriter& tags = out.tags();
    tags.point(10, ucs.frame.origin);
    tags.point(11, ucs.frame.x_axis);
    tags.point(12, ucs.frame.y_axis);
}

void write_block_record(WriterContext& context, ObjectWriter& out, db::BlockRecord const& block)
{
    db::Handle const layout = context.plan.layout_of(block);
    // A layout block is written without asking the database, because its layout may be one the
    // plan has just added and the database would not find it. For another block the stored handle
    // must still lead to an object, or the pointer is left out.
    if (layout && (block.is_layout() || context.database.find(layout)))
        out.tags().handle(340, layout.value);
}

// The handle and owner are passed in rather than read from the record, because a record the plan
// adds is a temporary object whose handle exists only in the plan. Name and flags come first, then
// the body for the record's type.
void write_record(WriterContext& context, db::TableKind kind, db::SymbolRecord const& record, db::Handle handle, db::Handle table)
{
    ObjectWriter out(context, record.extras());
    out.start(db::table_name(kind));
    // Dimension styles carry their handle in group 105, as group 5 has another meaning in their
    // records.
    out.identity({ .handle = handle, .owner = table, .handle_code = kind == db::TableKind::DimStyle ? 105 : 5 });
    out.subclass("AcDbSymbolTableRecord");
    out.subclass(record_subclass(kind));
    TagWriter& tags = out.tags();
    tags.text(2, record.name());
    // Block records of this release carry no flags; a later release's insertion units stay.
    if (kind != db::TableKind::BlockRecord || record.flags() != 0)
        tags.integer(70, record.flags());

    // The type of the record decides, not the table, because a table's records may be opaque. A
    // type without a case stops the save.
    switch (record.type()) {
    case db::ObjectType::LinetypeRecord:
        write_linetype(out, static_cast<db::LinetypeRecord const&>(record));
        break;
    case db::ObjectType::LayerRecord:
        write_layer(context, out, static_cast<db::LayerRecord const&>(record));
        break;
    case db::ObjectType::TextStyleRecord:
        write_text_style(out, static_cast<db::TextStyleRecord const&>(record));
        break;
    case db::ObjectType::ViewRecord:
        write_view(out, static_cast<db::ViewRecord const&>(record));
        break;
    case db::ObjectType::UcsRecord:
        write_ucs(out, static_cast<db::UcsRecord const&>(record));
        break;
    case db::ObjectType::BlockRecord:
        write_block_record(context, out, static_cast<db::BlockRecord const&>(record));
        break;
    case db::ObjectType::OpaqueRecord:
        // An opaque record that kept tags has its body in them, and a default body would repeat
        // those groups. One with nothing kept, as standard_record makes it, gets the default body.
        if (!record.extras() || record.extras()->unmodelled.empty())
            write_default_record_body(context, kind);
        break;
    default:
        VERIFY_NOT_REACHED();
    }
    out.finish();
}

// A record R2000 requires, as a new drawing has it.
std::unique_ptr<db::SymbolRecord> standard_record(db::TableKind kind, std::string const& name)
{
    // Only the kinds named in required_records, which include the application names taken from
    // extended data, can get here; requiring a record in another table needs a new case.
    switch (kind) {
    case db::TableKind::Linetype: {
        auto linetype = std::make_unique<db::LinetypeRecord>(name);
        if (base::equals_ignoring_ascii_case(name, db::continuous_linetype_name))
            linetype->set_description("Solid line");
        return linetype;
    }
    case db::TableKind::Layer: {
        auto layer = std::make_unique<db::LayerRecord>(name);
        // Definition points are never plotted.
        layer->set_plotted(!base::equals_ignoring_ascii_case(name, db::defpoints_layer_name));
        return layer;
    }
    case db::TableKind::TextStyle: {
        auto style = std::make_unique<db::TextStyleRecord>(name);
        style->font_file = "txt";
        return style;
    }
    case db::TableKind::Viewport:
    case db::TableKind::Appid:
    case db::TableKind::DimStyle:
        // These kinds are not modelled, so the record carries its name alone and write_record
        // supplies the rest through write_default_record_body.
        return std::make_unique<db::OpaqueRecord>(name);
    default:
        VERIFY_NOT_REACHED();
    }
}

// Writes the head, then the drawing's records, then the planned ones. The head comes first but
// states how many records follow, so both lists are gathered before anything is written.
void write_table(WriterContext& context, db::TableKind kind)
{
    db::SymbolTable const& table = *context.database.table(kind);
    auto const missing = context.plan.missing_records(kind);
    auto const records = table.all_records();
    // Planned records count as well: three in the table and one missing give 4 in group 70.
    std::size_t const count = records.count() + missing.size();

    ObjectWriter head(context, table.extras());
    head.start("TABLE");
    TagWriter& tags = head.tags();
    tags.text(2, db::table_name(kind));
    head.identity({ .handle = table.handle(), .owner = {} });
    head.subclass("AcDbSymbolTable");
    tags.integer(70, static_cast<std::int64_t>(count));
    if (kind == db::TableKind::DimStyle) {
        head.subclass("AcDbDimStyleTable");
        // The count and the list of records follow from the records written.
        head.derive(71);
        head.derive(340);
        tags.integer(71, static_cast<std::int64_t>(count));
        // The handles are listed in the same order as the records below, the drawing's own first
        // and the planned ones after them.
        for (db::SymbolRecord const* record : records)
            tags.handle(340, record->handle().value);
        for (auto const& record : missing)
            tags.handle(340, record.handle.value);
    }
    // The head has to be finished before the first record starts, so that all it writes belongs to
    // the table.
    head.finish();

    for (db::SymbolRecord const* record : records)
        write_record(context, kind, *record, record->handle(), table.handle());
    // The temporary record lives until the end of the statement, which is long enough because
    // write_record finishes its output before it returns. The handle planned for it is the one
    // other objects already refer to.
    for (auto const& record : missing)
        write_record(context, kind, *standard_record(kind, record.name), record.handle, table.handle());
    tags.text(0, "ENDTAB");
}

}

// The numeric order of db::TableKind is the order of the tables in the file, so changing the
// enumeration changes the output. A table without records is still written, with a head, a count
// of 0 and its ENDTAB.
void write_tables_section(WriterContext& context)
{
    Section const section(context.tags, "TABLES");
    for (int index = 0; index < db::table_kind_count; ++index)
        write_table(context, static_cast<db::TableKind>(index));
}

}
