// Files the writer makes: complete for ezdxf and LibreCAD, layer states as the release stores them, erased objects left out.
#include "host/dxf/Writer.h"

#include "host/db/Line.h"
#include "host/db/Text.h"
#include "host/db/Xrecord.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/tools/DxfChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <string>
#include <utility>
#include <vector>

using db::testing::DrawingBuilder;

namespace {

using Tags = std::vector<std::pair<int, std::string>>;

// The file's tags, values as written.
Tags split_tags(std::string const& file)
{
    // The file is read as alternating lines, a group code and then its value, and the lambda moves
    // position over one line at a time.
    Tags tags;
    std::size_t position = 0;
    auto next_line = [&] {
        // Relies on CR LF after each line, the last one included. Without it end would be npos,
        // and adding 2 would wrap position back to 1.
        std::size_t const end = file.find("\r\n", position);
        std::string line = file.substr(position, end - position);
        position = end + 2;
        return line;
    };
    while (position < file.size()) {
        // The code is read in a statement of its own because the order in which function arguments
        // are evaluated is not fixed. stoi skips the spaces that pad short codes.
        int const code = std::stoi(next_line());
        tags.emplace_back(code, next_line());
    }
    return tags;
}

// The tags of the record that starts "0 type" and is named (group 2) name, up to the next group 0.
Tags record(Tags const& tags, std::string const& type, std::string const& utf8_name)
{
    // The tags hold bytes of the code page, so the UTF-8 name has to be encoded before it can
    // match.
    std::string const name = base::CodePage::create("ANSI_936").release_value().encode(utf8_name);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i] != std::pair<int, std::string>(0, type))
            continue;
        std::size_t end = i + 1;
        while (end < tags.size() && tags[end].first != 0)
            ++end;
        Tags const body(tags.begin() + static_cast<std::ptrdiff_t>(i), tags.begin() + static_cast<std::ptrdiff_t>(end));
        // A record of the right type with another name is passed over and the search goes on. If
        // none matches, the result is empty and value_of then answers "(none)".
        for (auto const& tag : body)
            if (tag == std::pair<int, std::string>(2, name))
                return body;
    }
    return {};
}

// Gives the first value with the code. "(none)" equals no expected number, so a missing tag fails
// the comparison with a readable message.
std::string value_of(Tags const& tags, int code)
{
    for (auto const& [c, value] : tags)
        if (c == code)
            return value;
    return "(none)";
}

// While it lives, files cannot grow past the limit: a write beyond fails as on a full disk.
class FileSizeLimit {
public:
    // Takes a limit in bytes and applies it to the whole process, not to one file. Keep the
    // object's scope down to the save being tested.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG instead,
        // so it must be ignored before the limit takes effect.
        m_saved_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        rlimit const limit { bytes, m_saved.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        // Comes after the limit is restored, so that the default action is not back in force while
        // the low limit still holds.
        std::signal(SIGXFSZ, m_saved_handler);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another object's life.
    FileSizeLimit(FileSizeLimit const&) = delete;
    FileSizeLimit& operator=(FileSizeLimit const&) = delete;

private:
    rlimit m_saved {};
    void (*m_saved_handler)(int) { nullptr };
};

std::string written(db::Database const& database)
{
    auto bytes = dxf::write_drawing_to_string(database);
    EXPECT_FALSE(bytes.is_error()) << bytes.error().message();
    // After a failed write the caller gets an empty string: the failure is recorded, and the
    // checks that follow find no tags.
    return bytes.is_error() ? std::string() : bytes.release_value();
}

std::string save_for_checks(db::Database const& database, std::string const& name)
{
    std::string const path = test_tools::test_output_folder("dxf-writer") + "/" + name;
    auto saved = dxf::save_drawing(database, path);
    EXPECT_FALSE(saved.is_error()) << saved.error().message();
    return path;
}

// A site plan of the kinds of content the add-on leaves: layers, a frame, Chinese labels, a block, a group.
std::unique_ptr<db::Database> site_plan()
{
    DrawingBuilder builder;
    builder.layer("图框", 7).polyline({ { 0, 0 }, { 420, 0 }, { 420, 297 }, { 0, 297 } }, true);
    // The lines up to end_block() belong to the block, and the inserts below refer to it by name,
    // so it has to be defined first.
    builder.block("十字").line({ -5, 0 }, { 5, 0 }).line({ 0, -5 }, { 0, 5 }).end_block();
    builder.layer("施工坐标", 3).group("CoorNet");
    // Five pairs, 60 units apart: the last insert is at x = 290, with its label "X=3740" two units
    // to the right. They are added before end_group(), which makes them the group's members.
    for (int i = 0; i < 5; ++i)
        builder.insert("十字", { 50.0 + 60 * i, 100 }).text({ 52.0 + 60 * i, 102 }, 3.5, "X=" + std::to_string(3500 + 60 * i));
    builder.end_group();
    builder.layer("0").text({ 200, 20 }, 5, "总平面图 比例 1:500").circle({ 300, 200 }, 20);
    // Shares its name with a layer above. The two live in separate tables, so the file must hold
    // both.
    builder.ucs("施工坐标", { 100, 50 }, base::pi / 6);
    builder.xrecord("系统初始化", "比例字高", { db::TypedValue::integer(70, 500).value(), db::TypedValue::integer(70, 3).value() });
    return builder.build();
}

}

TEST(Writer, ADrawingBuiltByCodeOpensCompleteInEzdxfAndLibreCad)
{
    auto const database = site_plan();
    // Taken before the save so that the last expectation can show the drawing's own seed did not
    // move.
    db::Handle const seed_before = database->handle_seed();
    std::string const path = save_for_checks(*database, "site-plan.dxf");

    auto const ezdxf = test_tools::ezdxf_check(path);
    EXPECT_TRUE(ezdxf.clean()) << ezdxf.output;
    auto const librecad = test_tools::librecad_check(path, test_tools::test_output_folder("dxf-writer/librecad"));
    EXPECT_TRUE(librecad.clean()) << librecad.output;
    // What the writer adds is the file's, not the drawing's.
    EXPECT_EQ(database->handle_seed(), seed_before);
}

TEST(Writer, LayerStatesAreTheColourSignAndTheFlagBits)
{
    struct Case {
        char const* name;
        bool on;
        bool frozen;
        bool locked;
        char const* colour;
        char const* flags;
    };
    // Off is the minus sign on the colour; frozen adds 1 to the flags and locked adds 4. The last
    // layer has all three and so gives -5 and 1 + 4 = 5.
    Case const cases[] = {
        { "普通", true, false, false, "5", "0" },
        { "关闭层", false, false, false, "-5", "0" },
        { "冻结层", true, true, false, "5", "1" },
        { "锁定层", true, false, true, "5", "4" },
        { "全部", false, true, true, "-5", "5" },
    };
    DrawingBuilder builder;
    for (auto const& c : cases) {
        builder.layer(c.name, 5);
        db::LayerRecord& layer = *builder.database().layers().find(c.name);
        layer.set_on(c.on);
        layer.set_locked(c.locked);
        // Freezing goes through the database and can be refused, unlike the two setters above, so
        // its result is asserted.
        ASSERT_FALSE(builder.database().set_frozen(layer, c.frozen).is_error());
    }
    auto const tags = split_tags(written(builder.database()));
    for (auto const& c : cases) {
        auto const layer = record(tags, "LAYER", c.name);
        EXPECT_EQ(value_of(layer, 62), c.colour) << c.name;
        EXPECT_EQ(value_of(layer, 70), c.flags) << c.name;
    }
}

TEST(Writer, ErasedObjectsAndTheLinksToThemAreLeftOut)
{
    DrawingBuilder builder;
    // Two lines in the group and two records in the dictionary: one of each pair is erased, so the
    // file must drop the link to it and keep its neighbour.
    builder.group("G").line({ 0, 0 }, { 1, 0 }).line({ 0, 1 }, { 1, 1 }).end_group();
    builder.xrecord("记录", "甲", { db::TypedValue::integer(70, 1).value() });
    builder.xrecord("记录", "乙", { db::TypedValue::integer(70, 2).value() });
    db::Database& database = builder.database();
    // The references to the erased line and record are used again below for their handles, so
    // erase() has to leave the objects in memory.
    auto& erased_line = **database.model_space().entities().begin();
    auto& records = *database.lookup_as<db::Dictionary>(database.named_objects(), "记录");
    auto& erased_record = *database.lookup_as<db::Xrecord>(records, "甲");
    ASSERT_FALSE(database.erase(erased_line).is_error());
    ASSERT_FALSE(database.erase(erased_record).is_error());

    std::string const path = save_for_checks(database, "erased.dxf");
    std::ifstream in(path, std::ios::binary);
    std::string const file((std::istreambuf_iterator<char>(in)), {});
    // Looks for the handle as a complete line, which catches the object itself as well as a link
    // to it. The line ends on both sides keep 4A from matching inside 14A.
    for (db::Handle const gone : { erased_line.handle(), erased_record.handle() })
        EXPECT_EQ(file.find("\r\n" + gone.to_hex() + "\r\n"), std::string::npos) << gone.to_hex();
    EXPECT_NE(file.find("\xD2\xD2"), std::string::npos); // the other record, 乙, stays
    auto const ezdxf = test_tools::ezdxf_check(path);
    EXPECT_TRUE(ezdxf.clean()) << ezdxf.output;
}

TEST(Writer, AnglesGoOutInTheDegreesTheyCameIn)
{
    DrawingBuilder builder;
    for (double const degrees : { 30.0, 45.0, 0.9, 1.8, 359.9 }) {
        auto text = std::make_unique<db::Text>(base::Point3 {}, 2.5, "a");
        // The database holds radians and the file degrees. Values such as 0.9 and 359.9 have no
        // exact binary form, so the conversion there and back could show up as extra digits.
        text->rotation = degrees * (base::pi / 180);
        builder.database().append(builder.database().model_space(), std::move(text));
    }
    Tags angles;
    auto const tags = split_tags(written(builder.database()));
    // Starts at the entities because group 50 also occurs in the tables before them, for example
    // as the oblique angle of a text style.
    auto const entities = std::find(tags.begin(), tags.end(), std::pair<int, std::string>(2, "ENTITIES"));
    std::copy_if(entities, tags.end(), std::back_inserter(angles), [](auto const& tag) { return tag.first == 50; });
    EXPECT_EQ(angles, (Tags { { 50, "30.0" }, { 50, "45.0" }, { 50, "0.9" }, { 50, "1.8" }, { 50, "359.9" } }));
}

TEST(Writer, AFailedSaveSaysWhyAndLeavesTheOldFileAsItWas)
{
    auto const database = site_plan();
    TemporaryFolder folder;
    std::string const target = folder.file("plan.dxf");
    {
        std::ofstream old(target, std::ios::binary);
        old << "old drawing";
    }
    // A folder that bears the target's name: the drawing cannot take its place, and the folder has
    // to survive the attempt.
    std::filesystem::create_directory(folder.file("a folder.dxf"));

    struct Case {
        char const* what;
        std::string path;
        char const* reason;
    };
    Case const cases[] = {
        { "no such folder", folder.file("missing/plan.dxf"), "No such file or directory" },
        { "a folder in the way", folder.file("a folder.dxf"), "Is a directory" },
    };
    for (auto const& c : cases) {
        auto const saved = dxf::save_drawing(*database, c.path);
        ASSERT_TRUE(saved.is_error()) << c.what;
        // The message must give both the path asked for and the system's reason, so that a user
        // can tell a wrong folder from a blocked name.
        EXPECT_NE(saved.error().message().find(c.path), std::string::npos) << saved.error().message();
        EXPECT_NE(saved.error().message().find(c.reason), std::string::npos) << saved.error().message();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("a folder.dxf")));

    // No room: the system refuses to let the file grow past a limit halfway through the drawing.
    {
        // The plan needs more than 8 KiB, so the write fails part of the way through. The limit is
        // lifted at the end of this scope, before the results are read.
        FileSizeLimit const limit(8 * 1024);
        auto const saved = dxf::save_drawing(*database, target);
        ASSERT_TRUE(saved.is_error());
        EXPECT_NE(saved.error().message().find("File too large"), std::string::npos) << saved.error().message();
    }
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "old drawing");
    // The two entries are plan.dxf and "a folder.dxf". A third would be a leftover of one of the
    // three failed saves, or a "missing" folder made along the way.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "a temporary file was left behind";
}

// The independent check must catch what ezdxf itself repairs or passes over in silence.
TEST(EzdxfCheck, FindsWhatAFileLacksOrLinksWrongly)
{
    std::string const clean = written(*site_plan());
    auto const tags = split_tags(clean);
    // Takes the value of the tag right after the first "0 type", where the writer puts the handle.
    // For an absent type it gives an empty string, so the text to replace is not found and the
    // case fails instead of passing unnoticed.
    auto const handle_after = [&](std::string const& type) {
        auto const at = std::find(tags.begin(), tags.end(), std::pair<int, std::string>(0, type));
        return at == tags.end() ? std::string() : (at + 1)->second;
    };
    std::string const group = handle_after("GROUP");
    // The first DICTIONARY in the file is taken as the root, the owner that the last case removes
    // from an object's reactors.
    std::string const root = handle_after("DICTIONARY");
    auto const seed = std::find(tags.begin(), tags.end(), std::pair<int, std::string>(9, "$HANDSEED"));
    ASSERT_NE(seed, tags.end());
    std::string const seed_tag = "$HANDSEED\r\n  5\r\n" + (seed + 1)->second + "\r\n";

    struct Case {
        char const* fault;
        std::string from;
        std::string to;
        char const* finding;
    };
    // Each replacement covers complete lines and leaves codes and values paired, so the file still
    // splits into tags and the check has to find the fault in their meaning. An empty replacement
    // removes the tags.
    Case const cases[] = {
        { "a dimension style's handle in group 5", "DIMSTYLE\r\n105\r\n", "DIMSTYLE\r\n  5\r\n", "handle in group 5" },
        { "a group member without its reactor", "102\r\n{ACAD_REACTORS\r\n330\r\n" + group + "\r\n102\r\n}\r\n", "", "without a reactor to it" },
        { "the handle seed below a handle", seed_tag, "$HANDSEED\r\n  5\r\n1\r\n", "is not above the highest handle" },
        { "no group dictionary", "  3\r\nACAD_GROUP\r\n", "  3\r\nNOT_GROUPS\r\n", "ezdxf created DICTIONARY" },
        { "an object without its owner among its reactors", "102\r\n{ACAD_REACTORS\r\n330\r\n" + root + "\r\n102\r\n}\r\n", "", "is not among its reactors" },
    };
    TemporaryFolder folder;
    for (auto const& c : cases) {
        // A fresh copy for each case keeps it to a single fault.
        std::string broken = clean;
        auto const at = broken.find(c.from);
        // If the writer's layout changes and the text no longer occurs, the test stops here rather
        // than checking a file that was never broken.
        ASSERT_NE(at, std::string::npos) << c.fault;
        broken.replace(at, c.from.size(), c.to);
        std::string const path = folder.file("broken.dxf");
        // The temporary stream is destroyed at the end of the statement, so the file is closed and
        // complete before ezdxf opens it.
        std::ofstream(path, std::ios::binary) << broken;
        auto const check = test_tools::ezdxf_check(path);
        EXPECT_FALSE(check.clean()) << c.fault;
        // Being rejected is not enough: the output must name this fault, or a case could pass
        // because of some other finding.
        EXPECT_NE(check.output.find(c.finding), std::string::npos) << c.fault << ":\n" << check.output;
    }
}
