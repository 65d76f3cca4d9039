// Drawings through the host: load, save as R2000, and what ezdxf reads is the same drawing, complete.
#include "host/dxf/Loader.h"
#include "host/dxf/Writer.h"

#include "host/db/Text.h"
#include "host/db/Xrecord.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/tools/DxfChecks.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string fixture(std::string const& name) { return test_tools::source_path("tests/fixtures/dxf/" + name); }

std::string read_file(std::string const& path)
{
    // Binary mode keeps CR LF pairs as they are, so two files compared through this function are
    // compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

dxf::LoadResult load(std::string const& path)
{
    // A non-void function cannot use ASSERT, so a failed load is recorded with EXPECT and the
    // callers assert on the database themselves.
    auto loaded = dxf::load_file(path);
    EXPECT_FALSE(loaded.is_error()) << loaded.error().message();
    return loaded.release_value();
}

std::string save(dxf::LoadResult const& drawing, std::string const& name)
{
    // The drawing's classes travel beside its database in LoadResult and have to be handed to the
    // writer separately.
    std::string const path = test_tools::test_output_folder("dxf-round-trip") + "/" + name;
    auto saved = dxf::save_drawing(*drawing.database, path, drawing.classes);
    EXPECT_FALSE(saved.is_error()) << saved.error().message();
    return path;
}

// Holds no state. It ties the parameterised test to the list of fixtures, and the parameter is the
// file name under tests/fixtures/dxf.
class FixtureRoundTrip : public testing::TestWithParam<char const*> { };

}

TEST_P(FixtureRoundTrip, KeepsTheDrawingAndMakesAFileEzdxfFindsComplete)
{
    std::string const original = fixture(GetParam());
    auto const loaded = load(original);
    ASSERT_TRUE(loaded.database);
    std::string const saved = save(loaded, GetParam());

    // The two checks cover different losses: the first looks at the saved file alone, the second
    // sets it against the original. A file can be complete in itself and still lack an entity the
    // original had.
    auto const check = test_tools::ezdxf_check(saved);
    EXPECT_TRUE(check.clean()) << check.output;
    auto const comparison = test_tools::dxf_compare(original, saved);
    EXPECT_TRUE(comparison.clean()) << comparison.output;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRoundTrip,
    testing::Values("release-AC1009.dxf", "release-AC1012.dxf", "release-AC1014.dxf", "release-AC1015.dxf",
        "release-AC1018.dxf", "release-AC1021.dxf", "release-AC1024.dxf", "release-AC1027.dxf", "release-AC1032.dxf",
        "binary-AC1009.dxf", "binary-AC1032.dxf", "gbk-AC1015.dxf", "r12-no-handles.dxf", "dos932-AC1015.dxf", "thai-AC1015.dxf"),
    [](auto const& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "release-AC1009.dxf"
        // becomes "release_AC1009_dxf". Names must stay unique after this, so two fixtures may not
        // differ in punctuation alone.
        std::string name = info.param;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The add-on's records, as its commands leave them: settings, the naming counter, the grid's label
// base and two layer states, beside named coordinate systems and texts in and beyond GBK.
TEST(RoundTrip, TheAddOnsRecordsSurviveASaveAndALoadByteForByte)
{
    using db::TypedValue;
    db::testing::DrawingBuilder builder;
    builder.xrecord("系统初始化", "比例字高", { TypedValue::integer(70, 500).value(), TypedValue::integer(70, 3).value() });
    // A negative value shows that group 70 keeps its sign through the file.
    builder.xrecord("jy_zbx_dict", "jy_zbx_num_xrec", { TypedValue::integer(70, -2).value() });
    builder.xrecord("坐标基数", "X_Y", { TypedValue::text(1, "500").value(), TypedValue::text(1, "0.000").value() });
    builder.xrecord("层显示记忆", "平面", { TypedValue::text(1, "0").value(), TypedValue::integer(70, 0).value(),
                                              TypedValue::text(1, "图框").value(), TypedValue::integer(70, 1).value() });
    builder.xrecord("层显示记忆", "全部显示", { TypedValue::text(1, "0").value(), TypedValue::integer(70, 0).value() });
    builder.ucs("A1-B1", { 100, 50 }, base::pi / 6).ucs("施工坐标", { -20, 7.5 }, 1.25);
    // The Thai letter and the emoji have no GBK code and go out as \U+ escapes. The plain
    // backslash and caret are the characters that open the writer's escapes, so they must come
    // back as themselves and not as the start of one.
    builder.layer("图框").text({ 0, 0 }, 2.5, "总平面图 ก \xF0\x9F\x98\x80 \\ ^");

    std::string const first = test_tools::test_output_folder("dxf-round-trip") + "/add-on-records.dxf";
    ASSERT_FALSE(dxf::save_drawing(builder.database(), first).is_error());
    auto const loaded = load(first);
    ASSERT_TRUE(loaded.database);
    std::string const second = save(loaded, "add-on-records-again.dxf");
    // Equal bytes show that load and save are stable, not that the first save was complete:
    // something it dropped would be absent from both files. The lookups below compare the loaded
    // values with what the builder was given for that reason.
    EXPECT_EQ(read_file(first), read_file(second));

    db::Database const& database = *loaded.database;
    auto const* states = database.lookup_as<db::Dictionary>(database.named_objects(), "层显示记忆");
    ASSERT_TRUE(states);
    auto const* plan = database.lookup_as<db::Xrecord>(*states, "平面");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->values, (db::TypedValues { TypedValue::text(1, "0").value(), TypedValue::integer(70, 0).value(),
                                 TypedValue::text(1, "图框").value(), TypedValue::integer(70, 1).value() }));
    auto const* counter = database.lookup_as<db::Dictionary>(database.named_objects(), "jy_zbx_dict");
    ASSERT_TRUE(counter);
    EXPECT_EQ(database.lookup_as<db::Xrecord>(*counter, "jy_zbx_num_xrec")->values, (db::TypedValues { TypedValue::integer(70, -2).value() }));
    // The builder added one entity, the text, so the first in model space is the one to look at.
    auto const* text = dynamic_cast<db::Text const*>(*database.model_space().entities().begin());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->contents, "总平面图 ก \xF0\x9F\x98\x80 \\ ^");
    auto const* ucs = database.ucs_table().find("施工坐标");
    ASSERT_TRUE(ucs);
    EXPECT_EQ(ucs->frame, base::Frame::planar({ -20, 7.5 }, 1.25));

    // Checking the first file is enough, since the second was just expected to hold the same
    // bytes.
    auto const check = test_tools::ezdxf_check(first);
    EXPECT_TRUE(check.clean()) << check.output;
}
