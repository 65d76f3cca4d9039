// The BLOCKS and ENTITIES sections: block definitions between their markers, then model and paper space.
#include "host/dxf/WriterSections.h"

#include "host/db/BlockBoundary.h"

namespace dxf {

namespace {

// The layouts' entities go in ENTITIES; their block definitions stay empty.
bool lists_entities_in_blocks(db::BlockRecord const& block) { return !block.is_model_space() && !block.is_paper_space(); }

void write_marker(WriterContext& context, db::BlockRecord const& block, db::BlockBoundary const& marker)
{
    // Any marker that is not a BlockBegin is written as ENDBLK.
    bool const is_begin = marker.type() == db::ObjectType::BlockBegin;
    ObjectWriter out(context, marker.extras());
    out.start(is_begin ? "BLOCK" : "ENDBLK");
    out.identity({ .handle = marker.handle(), .owner = block.handle() });
    start_entity_subclass(out, block);
    TagWriter& tags = out.tags();
    tags.text(8, out.kept_value(8).value_or(db::layer_zero_name));
    out.derive(8);
    // An ENDBLK holds no more than its layer; name, flags, origin and xref path belong to the
    // BLOCK alone.
    if (!is_begin) {
        out.subclass("AcDbBlockEnd");
        out.finish();
        return;
    }
    out.subclass("AcDbBlockBegin");
    tags.text(2, block.name());
    tags.integer(70, block.block_flags());
    tags.point(10, block.origin());
    // DXF names the block under both 2 and 3; taking both from the record keeps them equal.
    tags.text(3, block.name());
    // The xref path.
    tags.text(1, out.kept_value(1).value_or(""));
    out.derive(1);
    out.derive(3);
    out.finish();
}

void write_entities_of(WriterContext& context, db::BlockRecord const& block)
{
    for (db::Entity const* entity : block.entities()) {
        write_entity(context, *entity, block);
        // Counted per entity, the unit in which save_drawing sizes the bar.
        context.progress.step();
    }
}

}

void write_blocks_section(WriterContext& context)
{
    Section const section(context.tags, "BLOCKS");
    for (db::BlockRecord const* block : context.database.blocks().records()) {
        // Both markers are dereferenced for each block, model and paper space included, so a block
        // without one stops the save here.
        VERIFY(block->begin_marker() && block->end_marker());
        write_marker(context, *block, *block->begin_marker());
        // Model space gets a BLOCK directly followed by its ENDBLK; listing its entities here as
        // well would write them twice, under the same handles.
        if (lists_entities_in_blocks(*block))
            write_entities_of(context, *block);
        write_marker(context, *block, *block->end_marker());
    }
}

void write_entities_section(WriterContext& context)
{
    Section const section(context.tags, "ENTITIES");
    write_entities_of(context, context.database.model_space());
    write_entities_of(context, context.database.paper_space());
}

}
