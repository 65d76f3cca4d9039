// The sections of an R2000 file, each written by its own file of the writer.
#pragma once

#include "host/dxf/ObjectWriter.h"

#include <span>
#include <string_view>

namespace dxf {

// The code page of every file the host writes, named in $DWGCODEPAGE.
constexpr std::string_view written_code_page = "ANSI_936";

void write_header_section(WriterContext& context);
// The classes R2000 requires, then the kept ones of other names.
void write_classes_section(WriterContext& context, std::span<db::Tags const> kept);
void write_tables_section(WriterContext& context);
void write_blocks_section(WriterContext& context);
void write_entities_section(WriterContext& context);
void write_objects_section(WriterContext& context);

// One entity with its common properties; block is where it lives.
void write_entity(WriterContext& context, db::Entity const& entity, db::BlockRecord const& block);
// AcDbViewport of an R12 VIEWPORT, its view moved out of the extended data.
void write_r12_viewport(WriterContext& context, ObjectWriter& out, db::Extras const* extras);
// Starts AcDbEntity, flagged (DXF 67) when block is a paper-space layout: for entities and block markers alike.
void start_entity_subclass(ObjectWriter& out, db::BlockRecord const& block);

// The objects the writer adds when the database lacks them (WriterPlan's standard objects).
void write_standard_object(WriterContext& context, StandardObject const& object);
// The body of a viewport or dimension style record that keeps nothing of its own.
void write_default_record_body(WriterContext& context, db::TableKind kind);

// "0 SECTION / 2 name" on construction, "0 ENDSEC" on destruction.
class Section {
public:
    Section(TagWriter& tags, std::string_view name);
    ~Section();
    Section(Section const&) = delete;
    Section& operator=(Section const&) = delete;

private:
    TagWriter& m_tags;
};

}
