// Loading a drawing of a million block references: our loader against a bare tag splitter
// (the ceiling: split lines, parse numbers, build nothing) and against dxflib's parse.
// Usage: dxf_load_bench, or dxf_load_bench --one tight|dxflib|tessora DRAWING for one reader on a
// given drawing, printed as one "measurement" line for bench/run.
#include "bench/BenchSupport.h"
#include "host/dxf/Loader.h"
#include "host/dxf/FileContents.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int reference_count = 1'000'000;

// An R2000 drawing as the writing programs lay it out: one block, a million INSERTs of it.
std::string million_references()
{
    std::string text;
    // An INSERT below takes at most about 141 bytes, so this reservation holds the whole text and
    // appending never has to move it.
    text.reserve(std::size_t { 160 } * reference_count);
    // A tag is two CRLF lines, the group code padded to three columns: 5 becomes two spaces and a
    // 5, while 330 gets no padding. The min stops a longer code from making the pad count
    // negative, which would turn into a huge unsigned length.
    auto tag = [&](int code, std::string_view value) {
        char digits[8];
        auto const end = std::to_chars(digits, digits + sizeof digits, code).ptr;
        text.append(3 - std::min<std::ptrdiff_t>(3, end - digits), ' ');
        text.append(digits, end);
        text += "\r\n";
        text += value;
        text += "\r\n";
    };
    auto number = [&](int code, double value) {
        char digits[32];
        tag(code, std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
    };
    // Handles come out as bare lower-case hex digits, so 0x1F is written 1f, while the INSERTs
    // name the same owner as 1F. A reader has to compare handles as numbers, not as text.
    auto hex = [&](int code, unsigned value) {
        char digits[16];
        tag(code, std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value, 16).ptr));
    };
    tag(0, "SECTION"), tag(2, "HEADER"), tag(9, "$ACADVER"), tag(1, "AC1015"), tag(9, "$DWGCODEPAGE"), tag(3, "ANSI_936");
    // The INSERTs take handles 0x100 up to 0x100 + reference_count - 1, so the seed is the first
    // free one. The fixed handles of tables and block parts all stay below 0x100 and cannot
    // collide with them.
    tag(9, "$HANDSEED"), hex(5, 0x100 + reference_count), tag(0, "ENDSEC");
    tag(0, "SECTION"), tag(2, "TABLES");
    tag(0, "TABLE"), tag(2, "LAYER"), hex(5, 2), tag(330, "0"), tag(100, "AcDbSymbolTable"), tag(70, "1");
    tag(0, "LAYER"), hex(5, 0x10), hex(330, 2), tag(100, "AcDbSymbolTableRecord"), tag(100, "AcDbLayerTableRecord"), tag(2, "0"), tag(70, "0"), tag(62, "7"), tag(6, "Continuous");
    tag(0, "ENDTAB");
    tag(0, "TABLE"), tag(2, "BLOCK_RECORD"), hex(5, 1), tag(330, "0"), tag(100, "AcDbSymbolTable"), tag(70, "2");
    // The commas make the whole record one statement, which is the loop's body. Splitting it with
    // semicolons would need braces, or only the first tag would repeat.
    for (auto [handle, name] : { std::pair { 0x1Fu, "*Model_Space" }, std::pair { 0x20u, "TREE" } })
        tag(0, "BLOCK_RECORD"), hex(5, handle), hex(330, 1), tag(100, "AcDbSymbolTableRecord"), tag(100, "AcDbBlockTableRecord"), tag(2, name);
    tag(0, "ENDTAB"), tag(0, "ENDSEC");
    tag(0, "SECTION"), tag(2, "BLOCKS");
    tag(0, "BLOCK"), hex(5, 0x30), hex(330, 0x20), tag(100, "AcDbEntity"), tag(8, "0"), tag(100, "AcDbBlockBegin"), tag(2, "TREE"), tag(70, "0"),
        number(10, 0), number(20, 0), number(30, 0), tag(3, "TREE");
    tag(0, "CIRCLE"), hex(5, 0x31), hex(330, 0x20), tag(100, "AcDbEntity"), tag(8, "0"), tag(100, "AcDbCircle"), number(10, 0), number(20, 0), number(30, 0), number(40, 1.5);
    tag(0, "ENDBLK"), hex(5, 0x32), hex(330, 0x20), tag(100, "AcDbEntity"), tag(8, "0"), tag(100, "AcDbBlockEnd");
    tag(0, "ENDSEC");
    tag(0, "SECTION"), tag(2, "ENTITIES");
    for (int i = 0; i < reference_count; ++i) {
        tag(0, "INSERT"), hex(5, 0x100 + static_cast<unsigned>(i)), tag(330, "1F"), tag(100, "AcDbEntity"), tag(8, "0"), tag(100, "AcDbBlockReference");
        // A thousand references to a row, the row number coming from integer division: i = 2345
        // gives x = 345 * 12.5 = 4312.5, y = 2 * 7.25 = 14.5 and a rotation of 185 degrees.
        tag(2, "TREE"), number(10, (i % 1000) * 12.5), number(20, (i / 1000) * 7.25), number(30, 0), number(50, i % 360);
    }
    tag(0, "ENDSEC"), tag(0, "EOF");
    return text;
}

// The ceiling: lines split in place, group codes and number values parsed, nothing built.
std::size_t tight_read(std::string_view bytes)
{
    std::size_t parsed = 0;
    double sum = 0;
    // Takes the next line off the front of bytes without copying, so the result points into the
    // caller's buffer. A last line without a newline runs to the end, where min keeps the prefix
    // within the view; once nothing is left the line is empty.
    auto next_line = [&]() {
        auto const* end = static_cast<char const*>(std::memchr(bytes.data(), '\n', bytes.size()));
        std::size_t const length = end ? static_cast<std::size_t>(end - bytes.data()) : bytes.size();
        std::string_view line = bytes.substr(0, length);
        bytes.remove_prefix(std::min(bytes.size(), length + 1));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    };
    while (!bytes.empty()) {
        std::string_view code_line = next_line();
        // from_chars does not skip leading spaces, so the padding of short group codes has to go
        // first.
        while (!code_line.empty() && code_line.front() == ' ')
            code_line.remove_prefix(1);
        int code = 0;
        // A line that is no number leaves code at 0, which is outside the numeric range below; the
        // pair is then only counted.
        std::from_chars(code_line.data(), code_line.data() + code_line.size(), code);
        std::string_view const value = next_line();
        // Together the two ranges cover codes 10 to 99, all parsed as double. A value that
        // from_chars cannot read adds 0.
        if ((code >= 10 && code < 60) || (code >= 60 && code < 100)) {
            double number = 0;
            std::from_chars(value.data(), value.data() + value.size(), number);
            sum += number;
        }
        ++parsed;
    }
    // Using sum in the result keeps the number parsing from being optimised away. For the
    // generated drawing the sum is positive, so the result is the plain tag count.
    return parsed + (sum > 0 ? 0 : 1);
}

// Each reader reads the file from disk; the time is the reader's, and a loaded database is freed
// after the clock stops.
double time_tight_read(std::string const& path, std::size_t& tags)
{
    // The file contents are a temporary that lives until the end of this statement, so the view
    // from bytes() stays valid while tight_read walks it. Reading from disk is part of the
    // measured time.
    return bench::seconds([&] { tags = tight_read(bench::must(dxf::FileContents::read(path)).bytes()); });
}

double time_dxflib_parse(std::string const& path)
{
    return bench::seconds([&] {
        // The adapter's callbacks do nothing, so this times dxflib's reading and parsing without
        // any cost for storing entities.
        DL_CreationAdapter ignore_everything;
        DL_Dxf dxf;
        if (!dxf.in(path, &ignore_everything))
            bench::fail("dxflib cannot open the drawing");
    });
}

double time_load(std::string const& path, std::size_t& objects)
{
    // Declared outside the timed lambda so that the result outlives it. The error check and the
    // object count also come after the clock has stopped, and the database is freed at the end of
    // the statement that counts.
    std::optional<base::ErrorOr<dxf::LoadResult>> loaded;
    double const time = bench::seconds([&] { loaded.emplace(dxf::load_file(path)); });
    objects = bench::must(std::move(*loaded)).database->object_count();
    return time;
}

// One reader on a given drawing, for bench/run.
int measure_one(std::string_view reader, std::string const& path)
{
    std::size_t count = 0;
    double time = 0;
    if (reader == "tight")
        time = time_tight_read(path, count);
    else if (reader == "dxflib")
        time = time_dxflib_parse(path);
    else if (reader == "tessora")
        time = time_load(path, count);
    else
        bench::fail("usage: dxf_load_bench [--one tight|dxflib|tessora DRAWING]");
    // The size comes from the file itself, so the bytes are comparable between readers whatever
    // each one counts.
    bench::print_measurement(time, static_cast<long>(std::filesystem::file_size(path)));
    return 0;
}

}

int main(int argc, char** argv)
{
    // Only exactly three arguments starting with --one select the single measurement; anything
    // else runs the full comparison on a generated drawing.
    if (argc == 4 && std::string_view(argv[1]) == "--one")
        return measure_one(argv[2], argv[3]);
    auto const path = std::filesystem::temp_directory_path() / "tessora-million-references.dxf";
    std::string const text = million_references();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the first reader opens it.
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    double const megabytes = static_cast<double>(text.size()) / 1e6;
    std::printf("drawing: %d INSERTs, %.1f MB\n", reference_count, megabytes);

    auto report = [&](char const* what, double time) { std::printf("%-34s %7.3f s  %7.1f MB/s\n", what, time, megabytes / time); };
    std::size_t tags = 0;
    std::size_t objects = 0;
    report("tight reader (split, numbers)", time_tight_read(path.string(), tags));
    report("dxflib DL_Dxf::in (no callbacks)", time_dxflib_parse(path.string()));
    report("tessora dxf::load_file (database)", time_load(path.string(), objects));
    std::printf("tags: %zu, objects in the database: %zu\n", tags, objects);
    std::filesystem::remove(path);
    return 0;
}
