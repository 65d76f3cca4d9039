// One save: plan what the drawing lacks, write the six sections, replace the file.
#include "host/dxf/Writer.h"

#include "host/base/AtomicFile.h"
#include "host/base/WriteBehind.h"
#include "host/dxf/WriterSections.h"

namespace dxf {

base::ErrorOr<void> write_drawing(db::Database const& database, ByteSink sink, std::span<db::Tags const> classes)
{
    auto code_page = TRY(base::CodePage::create(written_code_page));
    TagWriter tags(std::move(sink), code_page);
    WriterPlan const plan(database);
    WriterContext context { tags, database, plan };
    write_header_section(context);
    write_classes_section(context, classes);
    write_tables_section(context);
    write_blocks_section(context);
    write_entities_section(context);
    write_objects_section(context);
    tags.text(0, "EOF");
    return tags.finish();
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

base::ErrorOr<void> save_drawing(db::Database const& database, std::string const& path, std::span<db::Tags const> classes)
{
    auto file = TRY(base::AtomicFile::create(path));
    base::WriteBehind writes([&](std::string_view chunk) { return file.write(chunk); });
    TRY(write_drawing(database, [&](std::string_view chunk) { return writes.write(chunk); }, classes));
    TRY(writes.finish());
    return file.commit();
}

}
