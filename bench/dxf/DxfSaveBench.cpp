// Saving a drawing of a million block references in one group, with texts: our writer against a
// tight writer of the same entity and group bytes (std::to_chars, 4 MiB chunks), then reloading it.
// Usage: dxf_save_bench, or dxf_save_bench --one tight|tessora FILE for one writer, printed as one
// "measurement" line for bench/run.
#include "bench/MillionReferences.h"
#include "host/dxf/Loader.h"
#include "host/dxf/Writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::must;
using bench::seconds;

constexpr long reference_count = 1'000'000;
constexpr long text_count = 2'000;

bench::ReferenceDrawing build()
{
    bench::ReferenceDrawing drawing = bench::prepare_reference_drawing();
    // The group's final size is known, so room is requested before add_references_and_texts
    // appends the members one by one.
    drawing.group->reserve(reference_count);
    bench::add_references_and_texts(drawing, reference_count, text_count);
    return drawing;
}

// The ceiling: the same INSERT, TEXT and GROUP tags appended by hand into a 4 MiB buffer.
class TightWriter {
public:
    // The buffer has 4096 bytes beyond the chunk. code() flushes only once m_used has passed the
    // chunk, so a tag may start right at that limit and must fit, with its code and both line
    // ends, into the spare bytes. With a three-digit code that leaves 4089 bytes for the value.
    explicit TightWriter(char const* path)
        : m_fd(::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644))
        , m_buffer(chunk + 4096)
    {
        if (m_fd < 0)
            bench::fail("the tight writer cannot create its file");
    }
    // Flushing comes first because the last partial chunk is still in memory. write_tight destroys
    // its writer inside the timed call, so this final write and the fsync count towards the tight
    // writer's time.
    ~TightWriter()
    {
        flush();
        ::fsync(m_fd);
        ::close(m_fd);
    }
    // Counts flushed and still buffered bytes alike, so the figure is right before the destructor
    // has written the rest.
    std::size_t bytes() const { return m_written + m_used; }

    // Starts each tag, and is the one place that checks for room; the value methods call it first
    // and then write without checking. Codes are right-aligned in three columns: 5 gets two
    // spaces, 70 gets one and 330 none.
    void code(int value)
    {
        if (m_used > chunk)
            flush();
        char* cursor = m_buffer.data() + m_used;
        if (value < 100)
            *cursor++ = ' ';
        if (value < 10)
            *cursor++ = ' ';
        cursor = std::to_chars(cursor, cursor + 8, value).ptr;
        m_used = static_cast<std::size_t>(cursor - m_buffer.data());
        end();
    }
    void text(int group, std::string_view value)
    {
        code(group);
        std::memcpy(m_buffer.data() + m_used, value.data(), value.size());
        m_used += value.size();
        end();
    }
    // to_chars gives lower-case digits, which are raised in place: 0x1f is written as 1F.
    void hex(int group, std::uint64_t value)
    {
        code(group);
        char* const first = m_buffer.data() + m_used;
        char* const last = std::to_chars(first, first + 20, value, 16).ptr;
        for (char* c = first; c != last; ++c)
            if (*c >= 'a')
                *c = static_cast<char>(*c - 'a' + 'A');
        m_used += static_cast<std::size_t>(last - first);
        end();
    }
    void real(int group, double value)
    {
        code(group);
        char* const first = m_buffer.data() + m_used;
        char* last = std::to_chars(first, first + 30, value).ptr;
        if (!std::memchr(first, '.', static_cast<std::size_t>(last - first))) {
            *last++ = '.';
            *last++ = '0';
        }
        m_used += static_cast<std::size_t>(last - first);
        end();
    }
    void integer(int group, long value)
    {
        code(group);
        char* const first = m_buffer.data() + m_used;
        m_used += static_cast<std::size_t>(std::to_chars(first, first + 20, value).ptr - first);
        end();
    }

private:
    static constexpr std::size_t chunk = std::size_t { 4 } << 20;

    void end()
    {
        m_buffer[m_used++] = '\r';
        m_buffer[m_used++] = '\n';
    }
    // A short write counts as a failure, since the rest is not retried. m_used moves into
    // m_written before it is cleared, which leaves bytes() unchanged by a flush.
    void flush()
    {
        if (::write(m_fd, m_buffer.data(), m_used) != static_cast<ssize_t>(m_used))
            bench::fail("the tight writer cannot write its file");
        m_written += m_used;
        m_used = 0;
    }

    int m_fd;
    std::vector<char> m_buffer;
    std::size_t m_used { 0 };
    std::size_t m_written { 0 };
};

// Walks the model space in order, then writes the group with its members. It emits just the two
// sections' worth of tags needed for comparison, with no header or tables, so the file is not a
// complete drawing.
void write_tight(bench::ReferenceDrawing const& drawing, char const* path, std::size_t& bytes)
{
    TightWriter out(path);
    db::Database const& database = *drawing.database;
    std::uint64_t const model = database.model_space().handle().value;
    std::uint64_t const group = drawing.group->handle().value;
    out.text(0, "SECTION");
    out.text(2, "ENTITIES");
    for (db::Entity const* entity : database.model_space().entities()) {
        if (entity->type() == db::ObjectType::BlockReference) {
            auto const& reference = static_cast<db::BlockReference const&>(*entity);
            out.text(0, "INSERT");
            out.hex(5, reference.handle().value);
            // Every reference belongs to the group, so each names it as a reactor. The texts are
            // in no group and have no such block.
            out.text(102, "{ACAD_REACTORS");
            out.hex(330, group);
            out.text(102, "}");
            out.hex(330, model);
            out.text(100, "AcDbEntity");
            out.text(8, reference.layer()->name());
            out.text(100, "AcDbBlockReference");
            out.text(2, reference.block().name());
            out.real(10, reference.position.x);
            out.real(20, reference.position.y);
            out.real(30, reference.position.z);
        } else {
            // The cast is unchecked: build() puts only references and texts into model space, so
            // whatever is not a reference is a text. Another entity type added there would need
            // its own branch.
            auto const& text = static_cast<db::Text const&>(*entity);
            out.text(0, "TEXT");
            out.hex(5, text.handle().value);
            out.hex(330, model);
            out.text(100, "AcDbEntity");
            out.text(8, text.layer()->name());
            out.text(100, "AcDbText");
            out.real(10, text.insertion.x);
            out.real(20, text.insertion.y);
            out.real(30, text.insertion.z);
            out.real(40, text.height);
            out.text(1, text.contents);
            out.text(7, text.style->name());
            // DXF repeats this subclass marker at the end of a TEXT, so the second one is no
            // duplicate to remove.
            out.text(100, "AcDbText");
        }
    }
    out.text(0, "ENDSEC");
    out.text(0, "GROUP");
    out.hex(5, group);
    out.text(102, "{ACAD_REACTORS");
    out.hex(330, drawing.group->owner().value);
    out.text(102, "}");
    out.hex(330, drawing.group->owner().value);
    out.text(100, "AcDbGroup");
    out.text(300, "");
    out.integer(70, 0);
    out.integer(71, 1);
    // One handle per member, a million further tags that belong to the measured work as much as
    // the entities do.
    for (db::Entity const* member : drawing.group->members())
        out.hex(340, member->handle().value);
    // Has to be read while the writer still exists; its destructor then writes out what this count
    // already includes.
    bytes = out.bytes();
}

// One writer, for bench/run: the drawing is built before the clock starts.
int measure_one(std::string_view writer, std::string const& path)
{
    bench::ReferenceDrawing const drawing = build();
    std::size_t bytes = 0;
    double time = 0;
    if (writer == "tight") {
        time = seconds([&] { write_tight(drawing, path.c_str(), bytes); });
    } else if (writer == "tessora") {
        // Kept outside the lambda so that the result survives the timing and is checked after the
        // clock has stopped.
        base::ErrorOr<void> saved;
        time = seconds([&] { saved = dxf::save_drawing(*drawing.database, path); });
        must(std::move(saved));
        bytes = std::filesystem::file_size(path);
    } else {
        bench::fail("usage: dxf_save_bench [--one tight|tessora FILE]");
    }
    bench::print_measurement(time, static_cast<long>(bytes));
    return 0;
}

}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--one")
        return measure_one(argv[2], argv[3]);
    bench::ReferenceDrawing const drawing = build();
    auto const folder = std::filesystem::temp_directory_path();
    std::string const ours = (folder / "tessora-save-bench.dxf").string();
    std::string const tight = (folder / "tessora-save-bench-tight.dxf").string();
    std::printf("drawing: %ld block references in one group, %ld texts, %zu objects\n", reference_count, text_count, drawing.database->object_count());

    auto report = [](char const* what, double time, std::size_t bytes) {
        std::printf("%-36s %7.3f s  %7.1f MB  %7.1f MB/s\n", what, time, double(bytes) / 1e6, double(bytes) / 1e6 / time);
    };

    std::size_t tight_bytes = 0;
    double const tight_time = seconds([&] { write_tight(drawing, tight.c_str(), tight_bytes); });
    base::ErrorOr<void> saved;
    double const save_time = seconds([&] { saved = dxf::save_drawing(*drawing.database, ours); });
    must(std::move(saved));
    std::size_t const saved_bytes = std::filesystem::file_size(ours);
    report("tight writer (entities and group)", tight_time, tight_bytes);
    report("tessora dxf::save_drawing", save_time, saved_bytes);
    // Compared per byte because the two files differ in size. For example, 0.9 s for 300 MB is 3
    // ns per byte and 0.5 s for 250 MB is 2 ns, which prints 1.50.
    std::printf("save against the tight writer: %.2f x its time per byte (target at most 1.5)\n",
        (save_time / double(saved_bytes)) / (tight_time / double(tight_bytes)));

    // The optional lets the load result be built inside the timed call yet outlive it, so freeing
    // the database is not part of the load time.
    std::optional<base::ErrorOr<dxf::LoadResult>> loaded;
    double const load_time = seconds([&] { loaded.emplace(dxf::load_file(ours)); });
    dxf::LoadResult const reloaded = must(std::move(*loaded));
    report("tessora dxf::load_file (reload)", load_time, saved_bytes);
    std::printf("objects after reload: %zu\n", reloaded.database->object_count());
    std::filesystem::remove(ours);
    std::filesystem::remove(tight);
    return 0;
}
