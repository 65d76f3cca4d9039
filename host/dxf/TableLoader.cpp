// The TABLES section: each TABLE head and its records, modelled where the database models them.
#include "host/dxf/DrawingLoader.h"

#include "host/db/OpaqueRecord.h"

#include <optional>

namespace dxf {

namespace {

// Turns the TABLES section into the database's symbol tables and records. read_tables walks the
// section and remembers which table is open: a TABLE head goes to read_table, which hands the new
// table back through m_last_table, and the records up to ENDTAB go to read_table_record. Both
// split off the common part, sort the remaining tags by group code into fields or leftovers, store
// the leftovers and only then have the object adopted. A broken structure returns an error, while
// a refused layer colour or lineweight only gives a warning.
std::optional<db::TableKind> table_kind(std::string_view name)
{
    for (int index = 0; index < db::table_kind_count; ++index) {
        auto const kind = static_cast<db::TableKind>(index);
        if (db::table_name(kind) == name)
            return kind;
    }
    return std::nullopt;
}

// A record of the kind, named; the table's own type for the records the database models.
std::unique_ptr<db::SymbolRecord> make_record(db::TableKind kind, std::string name)
{
    // The type made here decides which of the casts in read_table_record succeeds, so a newly
    // modelled record needs a case here as well as branches there.
    switch (db::record_type(kind)) {
    case db::ObjectType::LayerRecord:
        return std::make_unique<db::LayerRecord>(std::move(name));
    case db::ObjectType::LinetypeRecord:
        return std::make_unique<db::LinetypeRecord>(std::move(name));
    case db::ObjectType::TextStyleRecord:
        return std::make_unique<db::TextStyleRecord>(std::move(name));
    case db::ObjectType::UcsRecord:
        return std::make_unique<db::UcsRecord>(std::move(name));
    case db::ObjectType::ViewRecord:
        return std::make_unique<db::ViewRecord>(std::move(name));
    case db::ObjectType::BlockRecord:
        return std::make_unique<db::BlockRecord>(std::move(name));
    default:
        return std::make_unique<db::OpaqueRecord>(std::move(name));
    }
}

// The groups of a complex linetype element, which follow the dash (49) they belong to.
bool is_dash_element_code(int code)
{
    switch (code) {
    case 74:
    case 75:
    case 340:
    case 46:
    case 50:
    case 44:
    case 45:
    case 9:
        return true;
    }
    return false;
}

// Points and directions are both read as a Point3; subtracting the origin keeps the coordinates
// and changes only the type.
base::Vector3 as_vector(base::Point3 point) { return point - base::Point3 {}; }

}

base::ErrorOr<void> DrawingLoader::read_tables()
{
    // Null outside a TABLE and its ENDTAB; the checks below rely on it to refuse nested tables and
    // stray records.
    db::SymbolTable* open_table = nullptr;
    return for_each_record("TABLES", [&](Record const& record) -> base::ErrorOr<void> {
        if (record.type() == "TABLE") {
            if (open_table)
                return m_reader.error_at(record.head, "a TABLE starts before the " + std::string(db::table_name(open_table->kind())) + " table's ENDTAB");
            TRY(read_table(record));
            // read_table returns no table itself. This line is reached only when it succeeded, so
            // m_last_table is the table just adopted.
            open_table = m_last_table;
            return {};
        }
        if (record.type() == "ENDTAB") {
            if (!open_table)
                return m_reader.error_at(record.head, "ENDTAB without a TABLE");
            open_table = nullptr;
            return {};
        }
        if (!open_table)
            return m_reader.error_at(record.head, "a " + std::string(record.type()) + " record outside a TABLE");
        // A record's type must equal its table's name, so a LAYER record in the LTYPE table is
        // refused.
        if (record.type() != db::table_name(open_table->kind()))
            return m_reader.error_at(record.head, "a " + std::string(record.type()) + " record in the " + std::string(db::table_name(open_table->kind())) + " table");
        return read_table_record(*open_table, record);
    });
}

base::ErrorOr<void> DrawingLoader::read_table(Record const& head)
{
    CommonPart common = TRY(split_common(head));
    Leftovers leftovers(*this, false);
    std::optional<db::TableKind> kind;
    for (Tag const& tag : common.body) {
        // Only the first group 2 names the table; a later one falls through to the leftovers.
        if (tag.code == 2 && !kind) {
            kind = table_kind(tag.text);
            if (!kind)
                return m_reader.error_at(tag, "unknown table \"" + std::string(tag.text) + "\"");
        } else if (tag.code == 100) {
            leftovers.marker(tag);
        } else if (tag.code != 70) {
            // The record count (70) is the writer's to give.
            leftovers.keep(tag);
        }
    }
    // kind is dereferenced below, so a head without a name has to stop here.
    if (!kind)
        return m_reader.error_at(head.head, "a TABLE without its name (group 2)");
    leftovers.store(common);
    m_last_table = static_cast<db::SymbolTable*>(TRY(adopt(head.head, common, common.owner, db::SymbolTable::make(*kind))));
    return {};
}

base::ErrorOr<void> DrawingLoader::read_table_record(db::SymbolTable& table, Record const& record)
{
    db::TableKind const kind = table.kind();
    // Dimension styles keep their handle in group 105, since 5 is one of their variables.
    CommonPart common = TRY(split_common(record, kind == db::TableKind::DimStyle ? 105 : 5));
    std::span<Tag const> const body = common.body;
    Tag const* name_tag = nullptr;
    // The name is searched for before anything else, because the record is constructed with it and
    // other tags may precede it.
    for (Tag const& tag : body) {
        if (tag.code == 2) {
            name_tag = &tag;
            break;
        }
    }
    if (!name_tag)
        return m_reader.error_at(record.head, "a " + std::string(record.type()) + " record without its name (group 2)");
    std::unique_ptr<db::SymbolRecord> made = make_record(kind, text(*name_tag));
    db::SymbolRecord& symbol = *made;
    Leftovers leftovers(*this, symbol.type() == db::ObjectType::OpaqueRecord);
    // These casts tell the loop which meaning a code has: 40 is a height for a text style or a
    // view, but a pattern length for a linetype. For an opaque record all of them are null, so
    // apart from its name, markers and flags its tags go to the leftovers.
    auto* layer = dynamic_cast<db::LayerRecord*>(&symbol);
    auto* linetype = dynamic_cast<db::LinetypeRecord*>(&symbol);
    auto* style = dynamic_cast<db::TextStyleRecord*>(&symbol);
    auto* ucs = dynamic_cast<db::UcsRecord*>(&symbol);
    auto* view = dynamic_cast<db::ViewRecord*>(&symbol);
    auto* block = dynamic_cast<db::BlockRecord*>(&symbol);
    std::vector<db::LinetypeDash> dashes;

    for (std::size_t i = 0; i < body.size(); ++i) {
        Tag const& tag = body[i];
        int const code = tag.code;
        // Compares the tag's address, not its code, so a second group 2 is kept as a leftover
        // instead of being lost.
        if (&tag == name_tag)
            continue;
        if (code == 100) {
            leftovers.marker(tag);
        } else if (code == 70) {
            symbol.set_flags(TRY(integer(tag)));
        } else if (layer && code == 62) {
            int const colour = TRY(integer(tag));
            // The sign carries the on/off state and the magnitude the colour: -3 gives a layer
            // that is off with colour 3, and 3 the same layer switched on.
            layer->set_on(colour >= 0);
            if (layer->set_colour(colour < 0 ? -colour : colour).is_error())
                warn(AuditCode::InvalidColour, tag, "layer \"" + layer->name() + "\" has colour " + std::to_string(colour) + "; it gets colour 7");
        } else if (layer && code == 6) {
            // Only the linetype's name is noted, with the layer and the tag; nothing is looked up
            // here, so the name may belong to a linetype not read yet.
            m_layer_linetypes.push_back({ layer, text(tag), tag });
        } else if (layer && code == 370) {
            int const lineweight = TRY(integer(tag));
            if (layer->set_lineweight(lineweight).is_error())
                warn(AuditCode::InvalidLineweight, tag, "layer \"" + layer->name() + "\" has lineweight " + std::to_string(lineweight) + "; it gets the default");
        } else if (layer && code == 290) {
            layer->set_plotted(TRY(integer(tag)) != 0);
        } else if (linetype && code == 3) {
            linetype->set_description(text(tag));
        } else if (linetype && code == 49) {
            // Each 49 opens a new dash, and the element codes after it attach to this last entry.
            dashes.push_back({ TRY(real(tag)) });
        } else if (linetype && (code == 72 || code == 73 || code == 40)) {
            // Alignment, dash count and pattern length follow from the dashes.
        } else if (linetype && !dashes.empty() && is_dash_element_code(code)) {
            // A dash keeps its element as written, a plain dash's lone "74 0" too, so that it is
            // written back as read; a writer that gives more of a plain dash's element without
            // its flags gets them first.
            db::Tags& element = dashes.back().element;
            // A dash followed directly by 46 gets "74 0" and then the 46; one that starts with its
            // own 74 gets nothing extra.
            if (element.empty() && code != 74)
                element.push_back({ 74, "0" });
            element.push_back({ code, text(tag) });
        } else if (style && code == 40) {
            style->height = TRY(real(tag));
        } else if (style && code == 41) {
            style->width_factor = TRY(real(tag));
        } else if (style && code == 50) {
            // The file gives degrees and the record holds radians: 90 becomes about 1.5708.
            style->oblique_angle = TRY(real(tag)) * radians_per_degree;
        } else if (style && code == 71) {
            style->generation_flags = TRY(integer(tag));
        } else if (style && code == 42) {
            style->last_height = TRY(real(tag));
        } else if (style && code == 3) {
            style->font_file = text(tag);
        } else if (style && code == 4) {
            style->big_font_file = text(tag);
        } else if (ucs && code == 10) {
            // point takes the whole body and an index because y and z stand in tags of their own,
            // 20 and 30 for a 10.
            ucs->frame.origin = TRY(point(body, i));
        } else if (ucs && code == 11) {
            ucs->frame.x_axis = as_vector(TRY(point(body, i)));
        } else if (ucs && code == 12) {
            ucs->frame.y_axis = as_vector(TRY(point(body, i)));
        } else if (view && code == 40) {
            view->height = TRY(real(tag));
        } else if (view && code == 41) {
            view->width = TRY(real(tag));
        } else if (view && code == 10) {
            base::Point3 const centre = TRY(point(body, i));
            // The view's centre is two-dimensional, so a z read with it is dropped.
            view->centre = { centre.x, centre.y };
        } else if (view && code == 11) {
            view->direction = as_vector(TRY(point(body, i)));
        } else if (view && code == 12) {
            view->target = TRY(point(body, i));
        } else if (view && code == 42) {
            view->lens_length = TRY(real(tag));
        } else if (view && code == 43) {
            view->front_clip = TRY(real(tag));
        } else if (view && code == 44) {
            view->back_clip = TRY(real(tag));
        } else if (view && code == 50) {
            view->twist = TRY(real(tag)) * radians_per_degree;
        } else if (view && code == 71) {
            view->view_mode = TRY(integer(tag));
        } else if (block && code == 340) {
            block->set_layout(TRY(handle(tag)));
        } else {
            // Whatever no branch above claims is kept, so a new branch also takes its code away
            // from the leftovers.
            leftovers.keep(tag);
        }
    }
    // Set only after the loop, since the last dash may gain element tags up to the end of the
    // body.
    if (linetype)
        linetype->set_dashes(std::move(dashes));
    // Must come before adopt, which is given the same common part. The owner passed is the table
    // being read, whereas read_table passes the owner its head names.
    leftovers.store(common);
    TRY(adopt(record.head, common, table.handle(), std::move(made)));
    return {};
}

}
