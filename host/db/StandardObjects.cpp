// The objects every drawing has, as a new metric drawing gets them.
#include "host/db/Database.h"

#include "host/db/BlockBoundary.h"

namespace db {

// Fills in the objects a drawing must have and keeps those already present, so a second run adds
// nothing. The tables come first, because the later steps find and add their records in them.
// Linetypes precede layers, as a layer without one is given the continuous linetype. The
// named-object dictionary precedes the group dictionary it holds.
template<typename Record>
static Record& ensure_record(Database& database, RecordTable<Record>& table, std::string_view name)
{
    if (Record* existing = table.find(name))
        return *existing;
    auto added = database.add_record(table, std::make_unique<Record>(std::string(name)));
    VERIFY(!added.is_error());
    return *added.value();
}

void Database::ensure_standard_objects()
{
    // The kind's enum value is also its slot in m_tables.
    for (int index = 0; index < table_kind_count; ++index) {
        auto const kind = static_cast<TableKind>(index);
        if (!table(kind))
            m_tables[static_cast<std::size_t>(index)] = static_cast<SymbolTable*>(&own(next_handle(), {}, SymbolTable::make(kind)));
    }

    ensure_record(*this, viewports(), active_viewport_name);
    ensure_record(*this, application_ids(), acad_application_name);
    ensure_record(*this, dimension_styles(), standard_dimension_style_name);

    ensure_record(*this, linetypes(), by_block_linetype_name);
    ensure_record(*this, linetypes(), by_layer_linetype_name);
    LinetypeRecord& continuous = ensure_record(*this, linetypes(), continuous_linetype_name);
    if (continuous.description().empty())
        continuous.set_description("Solid line");

    // Layer zero is made before the loop, so it gets its linetype there too.
    LayerRecord& zero = ensure_record(*this, layers(), layer_zero_name);
    for (LayerRecord* layer : layers().records())
        if (!layer->linetype())
            layer->set_linetype(&continuous);
    // An erased layer still leaves a non-null pointer, hence both tests.
    if (!m_current_layer || m_current_layer->is_erased())
        m_current_layer = &zero;

    // Looked up before ensure_record so that only a style made here gets the font; an existing one
    // keeps its own.
    TextStyleRecord* standard = text_styles().find(standard_text_style_name);
    if (!standard) {
        standard = &ensure_record(*this, text_styles(), standard_text_style_name);
        standard->font_file = "txt";
    }
    if (!m_current_text_style || m_current_text_style->is_erased())
        m_current_text_style = standard;

    for (std::string_view name : { model_space_name, paper_space_name }) {
        BlockRecord& block = ensure_record(*this, blocks(), name);
        // marker refers to the block's own pointer, so assigning it attaches the new boundary,
        // whose owner is the block.
        for (auto type : { ObjectType::BlockBegin, ObjectType::BlockEnd }) {
            BlockBoundary*& marker = type == ObjectType::BlockBegin ? block.m_begin : block.m_end;
            if (!marker)
                marker = static_cast<BlockBoundary*>(&own(next_handle(), block.handle(), std::make_unique<BlockBoundary>(type)));
        }
    }

    if (!m_named_objects)
        m_named_objects = static_cast<Dictionary*>(&own(next_handle(), {}, std::make_unique<Dictionary>()));
    if (!lookup_as<Dictionary>(*m_named_objects, group_dictionary_name)) {
        auto groups = add_to_dictionary(*m_named_objects, std::string(group_dictionary_name), std::make_unique<Dictionary>());
        VERIFY(!groups.is_error());
    }
}

}
