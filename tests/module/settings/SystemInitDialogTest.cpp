// SYSTEMINIT through scripts: what the dialog shows for the drawing's record, what OK and Cancel
// store, and the record through a DXF save and load by the program.
#include "module/settings/SystemSettings.h"

#include "helper/ArxDistionary.h"
#include "host/dxf/Loader.h"
#include "host/sdk/Resbuf.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/Dialog.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/tools/DxfChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Plays SYSTEMINIT scripts and compares two views of the settings: the texts the dialog showed,
// and the numbers in the drawing's record afterwards. ShownFields gathers the texts through a hook
// on the running host, so it is constructed after the ModuleHost and destroyed before it. The
// stored numbers are read back with ReadSystemSettings while the host still runs. The last test
// carries a record through a saved DXF file into a second host.
struct Fields {
    std::string scale;
    std::string height;
    bool operator==(Fields const&) const = default;
};

// Lets a failed comparison print the two texts instead of raw bytes.
std::ostream& operator<<(std::ostream& out, Fields const& f)
{
    return out << f.scale << " / " << f.height;
}

// The record as whole numbers, kept apart from Fields because the two can differ: "2.5" in the
// field is stored as 2.
struct Stored {
    int scale;
    int height;
    bool operator==(Stored const&) const = default;
};

std::ostream& operator<<(std::ostream& out, Stored const& s)
{
    return out << s.scale << " / " << s.height;
}

// What the settings dialog's fields showed before the user's actions, each change once.
class ShownFields {
public:
    ShownFields()
    {
        // The hook captures this object, so the destructor has to replace it with an empty one;
        // otherwise a dialog shown later would write into a destroyed object.
        sdk::FrameworkServices::running()->set_on_dialog_shown([this](win::Dialog& dialog) {
            Fields const now { dialog.child_by_id(209)->text(), dialog.child_by_id(210)->text() };
            // A state equal to the last one is dropped, so the list holds changes rather than the
            // number of times the hook ran.
            if (dialog.template_id() == 203 && (opened.empty() || opened.back() != now))
                opened.push_back(now);
        });
    }
    ~ShownFields() { sdk::FrameworkServices::running()->set_on_dialog_shown({}); }

    std::vector<Fields> opened;
};

// Turns "no record" into nullopt. The defaults that ReadSystemSettings may have filled in are
// dropped, so they cannot pass for stored values.
std::optional<Stored> stored_record()
{
    int scale = 0, height = 0;
    if (!ReadSystemSettings(scale, height))
        return std::nullopt;
    return Stored { scale, height };
}

}

TEST(SystemInitDialog, ShowsTheRecordAndStoresTheFieldsOnOk)
{
    struct Case {
        char const* name;
        std::function<ResbufChain()> record; // the drawing's record before the run, null for none
        char const* actions;                 // after the first "@dialog 203"
        std::vector<Fields> shown; // as they change
        std::optional<Stored> stored;
    };
    // Text that is no number stores 0, and a fraction loses its decimals. 50000 does not fit in 16
    // signed bits and comes back as 50000 - 65536 = -15536, which the reopened dialog shows.
    // Cancel and Escape leave a new drawing without a record, although the defaults were on
    // display.
    Case const cases[] = {
        { "new drawing", nullptr, "@click 1\n", { { "1000", "5" } }, Stored { 1000, 5 } },
        { "fraction", nullptr, "@text 210 2.5\n@click 1\n", { { "1000", "5" }, { "1000", "2.5" } }, Stored { 1000, 2 } },
        { "not a number", nullptr, "@text 209 abc\n@click 1\n", { { "1000", "5" }, { "abc", "5" } }, Stored { 0, 5 } },
        { "low 16 bits", nullptr, "@text 209 50000\n@click 1\nSYSTEMINIT\n@dialog 203\n@esc\n",
            { { "1000", "5" }, { "50000", "5" }, { "-15536", "5" } }, Stored { -15536, 5 } },
        { "one item", [] { return acutBuildList(70, 250, 0); }, "@click 1\n", { { "250", "5" } }, Stored { 250, 5 } },
        { "three items", [] { return acutBuildList(70, 200, 70, 8, 70, 9, 0); }, "@click 1\n", { { "200", "8" } }, Stored { 200, 8 } },
        { "cancel", nullptr, "@text 209 300\n@click 2\n", { { "1000", "5" }, { "300", "5" } }, std::nullopt },
        { "escape", nullptr, "@text 209 300\n@esc\n", { { "1000", "5" }, { "300", "5" } }, std::nullopt },
    };
    for (Case const& c : cases) {
        ModuleHost host(std::string("SYSTEMINIT\n@dialog 203\n") + c.actions, DrawingBuilder {}.build());
        if (c.record) {
            // The record goes into the host's drawing, so it is written after the host exists and
            // before the script opens the dialog.
            ASSERT_TRUE(ArxDistionary::Arx_AddNamedObjDict("系统初始化", "比例字高", c.record().get())) << c.name;
        }
        ShownFields shown;
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(shown.opened, c.shown) << c.name;
        EXPECT_EQ(stored_record(), c.stored) << c.name;
        EXPECT_NE(host.output().find("系统初始化:"), std::string::npos) << c.name;
    }
}

TEST(SystemInitDialog, TheRecordSurvivesADxfSaveAndLoad)
{
    TemporaryFolder folder;
    std::string const first = folder.file("first.dxf");
    std::string const second = folder.file("second.dxf");
    // The storing run is a separate process, so the values can reach the second half of the test
    // only through the file.
    auto const store = app_test::run_tessora_cad({ "--home", folder.file("home"), "-o", first },
        "SYSTEMINIT\n@dialog 203\n@text 209 500\n@text 210 3\n@click 1\n");
    ASSERT_EQ(store.status, 0) << store.err;
    auto const check = test_tools::ezdxf_check(first);
    EXPECT_TRUE(check.clean()) << check.output;

    // The saved drawing, opened again, shows what was stored.
    auto loaded = dxf::load_file(first);
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    ModuleHost host("SYSTEMINIT\n@dialog 203\n@esc\n", std::move(loaded.value().database));
    ShownFields shown;
    ASSERT_TRUE(host.run()) << host.failure();
    // One entry is enough here: the script changes nothing before Escape.
    EXPECT_EQ(shown.opened, (std::vector<Fields> { { "500", "3" } }));
    EXPECT_EQ(stored_record(), (Stored { 500, 3 }));
}
