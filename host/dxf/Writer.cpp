// One save: plan what the drawing lacks, write the six sections, replace the file.
#include "host/dxf/Writer.h"

#include "host/base/AtomicFile.h"
#include "host/base/WriteBehind.h"
#include "host/dxf/FileProgress.h"
#include "host/dxf/WriterSections.h"

namespace dxf {

namespace {

// Erased entities count too, which a save leaves out: the bar may end short of its end.
std::uint64_t entity_count(db::Database const& database)
{
    std::uint64_t count = 0;
    for (db::BlockRecord const* block : database.blocks().records())
        count += block->all_entities().size();
    return count;
}

base::ErrorOr<void> write_drawing_with_progress(db::Database const& database, ByteSink sink, std::span<db::Tags const> classes, base::ProgressTask& progress)
{
    auto code_page = TRY(base::CodePage::create(written_code_page));
    TagWriter tags(std::move(sink), code_page);
    WriterPlan const plan(database);
    WriterContext context { tags, database, plan, progress };
    write_header_section(context);
    write_classes_section(context, classes);
    write_tables_section(context);
    write_blocks_section(context);
    write_entities_section(context);
    write_objects_section(context);
    tags.text(0, "EOF");
    return tags.finish();
}

}

base::ErrorOr<void> write_drawing(db::Database const& database, ByteSink sink, std::span<db::Tags const> classes)
{
    base::ProgressTask unshown;
    return write_drawing_with_progress(database, std::move(sink), classes, unshown);
}

base::ErrorOr<std::string> write_drawing_to_string(db::Database const& database, std::span<db::Tags const> classes)
{
    std::string bytes;
    TRY(write_drawing(database, [&](std::string_view chunk) -> base::ErrorOr<void> {
        bytes.append(chunk);
        return {};
    }, classes));
    return bytes;
}

base::ErrorOr<void> save_drawing(db::Database const& database, std::string const& path, std::span<db::Tags const> classes,
    base::ProgressMeter* progress)
{
    auto file = TRY(base::AtomicFile::create(path, base::AtomicFile::Caching::Uncached));
    base::WriteBehind writes([&](std::string_view chunk) { return file.write(chunk); });
    // How large the file gets is known only as it is written; the bar shows once it is large.
    base::ProgressTask task;
    std::uint64_t written = 0;
    auto const sink = [&](std::string_view chunk) {
        written += chunk.size();
        if (progress && !task.is_shown() && written > progress_shown_above_bytes)
            task.start(progress, "保存 " + path, entity_count(database));
        return writes.write(chunk);
    };
    TRY(write_drawing_with_progress(database, sink, classes, task));
    TRY(writes.finish());
    return file.commit();
}

}
