// SETCOORDINATE's manager on small drawings: names and the counter through New, OK and Cancel,
// the current system, deletions and their refusals, and edits that touch one entry only.
#include "host/sdk/framework/FrameworkServices.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/coords/SiteSystems.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Runs SETCOORDINATE from scripts on prepared drawings and checks what the run left in them. A
// script opens the manager, template 205, passes through the edit dialog, template 206, for New
// and Edit, and ends by confirming or leaving the manager. Afterwards the tests read the stored
// systems, the counter and the header's current UCS, while the host is still alive. Hooks on
// dialogs or commands are set between making the host and running it.
constexpr double degree = std::numbers::pi / 180;

// New in the manager, with the edit dialog's base point typed, confirmed.
std::string confirmed_new(char const* x = "1", char const* y = "2")
{
    // Starts with the manager open and ends with it open again, so fragments can be joined: two of
    // them in a row create two systems before the final click.
    return std::string("@click 219\n@dialog 206\n@text 225 ") + x + "\n@text 226 " + y + "\n@click 1\n@dialog 205\n";
}

std::vector<std::string> names(std::vector<SiteSystem> const& systems)
{
    std::vector<std::string> result;
    for (auto const& system : systems)
        result.push_back(system.name);
    return result;
}

// Four stored systems, A1-B1 current.
std::unique_ptr<db::Database> four_systems()
{
    // Angles go in as radians, hence the factor. The counter of 5 lies past the last name, A4-B4,
    // so an unchanged 5 afterwards shows that no number was used.
    auto drawing = DrawingBuilder {}
                       .ucs("A1-B1", { 10, 10 }, 10 * degree)
                       .ucs("A2-B2", { 20, 20 }, 20 * degree)
                       .ucs("A3-B3", { 30, 30 }, 30 * degree)
                       .ucs("A4-B4", { 40, 40 }, 40 * degree)
                       .xrecord("jy_zbx_dict", "jy_zbx_num_xrec", { db::TypedValue::integer(70, 5).value() })
                       .build();
    drawing->header().ucs = { "A1-B1", drawing->ucs_table().find("A1-B1")->frame };
    return drawing;
}

}

TEST(SetCoordinate, NewSystemsAreNamedFromTheCounterWhichOkStores)
{
    struct Case {
        char const* name;
        std::optional<int> counter; // before
        std::string actions;        // after "@dialog 205"
        std::vector<std::string> stored;
        std::optional<int> counter_after;
    };
    // A number is used up by a confirmed New and stored by OK: cancelling the edit dialog at 3
    // still gives A3-B3 next and stores 4. Leaving the manager stores nothing, so a missing record
    // stays missing, while OK without a new system writes 0. At the top of the range 32767 + 1 is
    // stored as -32768, and a run that starts there goes on to -32767.
    Case const cases[] = {
        { "first system of a drawing", std::nullopt, confirmed_new() + "@click 1\n", { "A0-B0" }, 1 },
        { "two in a row", std::nullopt, confirmed_new() + confirmed_new() + "@click 1\n", { "A0-B0", "A1-B1" }, 2 },
        { "edit dialog cancelled", 3, "@click 219\n@dialog 206\n@click 2\n@dialog 205\n" + confirmed_new() + "@click 1\n", { "A3-B3" }, 4 },
        { "manager cancelled", std::nullopt, confirmed_new() + "@click 2\n", {}, std::nullopt },
        { "manager escaped", 7, confirmed_new() + "@esc\n", {}, 7 },
        { "no system, OK", std::nullopt, "@click 1\n", {}, 0 },
        { "the last positive counter", 32767, confirmed_new() + "@click 1\n", { "A32767-B32767" }, -32768 },
        { "after the wrap", -32768, confirmed_new() + "@click 1\n", { "A-32768-B-32768" }, -32767 },
    };
    for (Case const& c : cases) {
        DrawingBuilder builder;
        if (c.counter)
            builder.xrecord("jy_zbx_dict", "jy_zbx_num_xrec", { db::TypedValue::integer(70, *c.counter).value() });
        ModuleHost host("SETCOORDINATE\n@dialog 205\n" + c.actions, builder.build());
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(names(site_systems()), c.stored) << c.name;
        EXPECT_EQ(stored_counter(), c.counter_after) << c.name;
        EXPECT_NE(host.output().find("设置坐标:"), std::string::npos) << c.name;
    }
}

TEST(SetCoordinate, ANewNameSkipsSystemsThatCameFromElsewhere)
{
    // No counter record, but systems named as the counter would name them.
    auto drawing = DrawingBuilder {}.ucs("a0-b0", { 5, 5 }, 15 * degree).ucs("A1-B1", { 6, 6 }).build();
    // The missing record counts as 0. A0-B0 is taken by a0-b0, since case is ignored, and A1-B1 is
    // taken as well, so New proposes A2-B2 and OK stores 2 + 1 = 3.
    ModuleHost host("SETCOORDINATE\n@dialog 205\n" + confirmed_new("100", "200") + "@click 1\n", std::move(drawing));
    EditViews views;
    ASSERT_TRUE(host.run()) << host.failure();
    ASSERT_FALSE(views.seen.empty());
    EXPECT_EQ(views.seen[0].title, "新建A2-B2用户坐标系");
    auto const systems = site_systems();
    ASSERT_EQ(names(systems), (std::vector<std::string> { "a0-b0", "A1-B1", "A2-B2" }));
    EXPECT_EQ(std::tuple(systems[0].x, systems[0].y), std::tuple(5.0, 5.0)) << "the system from elsewhere is kept";
    EXPECT_NEAR(systems[0].degrees, 15, 1e-9);
    EXPECT_EQ(stored_counter(), 3);
}

TEST(SetCoordinate, CurrentMarksASystemThatOkMakesTheCurrentUcs)
{
    struct Case {
        char const* chosen;
        char const* ucs_name; // the drawing's current UCS afterwards, "" for the world
    };
    // X-Y stands for the world, which the header records as an empty name. Neither choice creates
    // a system, so the counter stays at 5.
    Case const cases[] = { { "X-Y", "" }, { "A3-B3", "A3-B3" } };
    for (Case const& c : cases) {
        ModuleHost host(std::string("SETCOORDINATE\n@dialog 205\n@choose 218 ") + c.chosen + "\n@click 221\n@click 1\n", four_systems());
        ASSERT_TRUE(host.run()) << host.failure();
        EXPECT_EQ(host.drawing().header().ucs.name, c.ucs_name);
        EXPECT_EQ(names(site_systems()), (std::vector<std::string> { "A1-B1", "A2-B2", "A3-B3", "A4-B4" }));
        EXPECT_EQ(stored_counter(), 5);
    }
    // Marking a system current takes effect on OK; after Cancel the header still names A1-B1.
    ModuleHost cancelled("SETCOORDINATE\n@dialog 205\n@choose 218 X-Y\n@click 221\n@click 2\n", four_systems());
    ASSERT_TRUE(cancelled.run()) << cancelled.failure();
    EXPECT_EQ(cancelled.drawing().header().ucs.name, "A1-B1");
}

TEST(SetCoordinate, TheCurrentSystemCannotBeDeletedInAnyLetterCase)
{
    // The second pass gives the header a1-b1 while the table keeps A1-B1, so the refusal cannot
    // rest on an exact comparison of names. The @answer closes the refusal message, and the
    // manager stays open for the final OK.
    for (char const* current : { "A1-B1", "a1-b1" }) {
        auto drawing = four_systems();
        drawing->header().ucs.name = current;
        ModuleHost host("SETCOORDINATE\n@dialog 205\n@choose 218 A1-B1\n@click 220\n@answer ok\n@click 1\n", std::move(drawing));
        ASSERT_TRUE(host.run()) << host.failure();
        EXPECT_NE(host.output().find("当前坐标系不能被删除!"), std::string::npos) << host.output();
        EXPECT_EQ(names(site_systems()), (std::vector<std::string> { "A1-B1", "A2-B2", "A3-B3", "A4-B4" }));
    }
}

TEST(SetCoordinate, DeletionsAskFirstAndHappenAfterTheSwitchToTheNewCurrentSystem)
{
    // The old current system, deleted after X-Y is marked current.
    int ucs_runs = 0;
    bool deleted_before_switch = false;
    ModuleHost host("SETCOORDINATE\n@dialog 205\n@choose 218 X-Y\n@click 221\n@choose 218 A1-B1\n@click 220\n@answer yes\n@click 1\n", four_systems());
    // Fetched before the replacement below is registered, so that the counting version can pass
    // the call on to the host's own UCS.
    auto const host_ucs = host.commands().lookup("UCS");
    ASSERT_FALSE(host.commands().add({ "SETCOORDINATE_TEST", "UCS", "UCS", 0, [&] {
        ++ucs_runs;
        // Looks at the table at the moment UCS is called; |= keeps a true result from an earlier
        // call.
        deleted_before_switch |= host.drawing().ucs_table().find("A1-B1") == nullptr;
        host_ucs->function();
    } }).is_error());
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_NE(host.output().find("确定要删除A1-B1坐标系?"), std::string::npos) << host.output();
    EXPECT_EQ(ucs_runs, 1);
    EXPECT_FALSE(deleted_before_switch);
    EXPECT_EQ(host.drawing().header().ucs.name, "");
    EXPECT_EQ(names(site_systems()), (std::vector<std::string> { "A2-B2", "A3-B3", "A4-B4" }));
}

TEST(SetCoordinate, ADeletionAnsweredNoChangesNothing)
{
    ModuleHost declined("SETCOORDINATE\n@dialog 205\n@choose 218 A2-B2\n@click 220\n@answer no\n@click 1\n", four_systems());
    ASSERT_TRUE(declined.run()) << declined.failure();
    EXPECT_EQ(names(site_systems()), (std::vector<std::string> { "A1-B1", "A2-B2", "A3-B3", "A4-B4" }));
}

TEST(SetCoordinate, EditChangesOnlyItsEntryAndADeletionRemovesOneEntryOfEachList)
{
    // Edits the third system and deletes the fourth in one run. A deletion that took name, origin
    // and angle from different positions would shift the values of the remaining rows.
    ModuleHost host("SETCOORDINATE\n@dialog 205\n@choose 218 A3-B3\n@click 222\n@dialog 206\n@text 225 300\n@text 226 301\n@text 230 33\n@click 1\n"
                    "@dialog 205\n@choose 218 A4-B4\n@click 220\n@answer yes\n@click 1\n",
        four_systems());
    ASSERT_TRUE(host.run()) << host.failure();
    auto const systems = site_systems();
    ASSERT_EQ(names(systems), (std::vector<std::string> { "A1-B1", "A2-B2", "A3-B3" }));
    // The typed 33 degrees are against the current A1-B1, turned by 10.
    double const expected[][3] = { { 10, 10, 10 }, { 20, 20, 20 }, { 300, 301, 43 } };
    for (std::size_t i = 0; i < systems.size(); ++i) {
        EXPECT_NEAR(systems[i].x, expected[i][0], 1e-9) << systems[i].name;
        EXPECT_NEAR(systems[i].y, expected[i][1], 1e-9) << systems[i].name;
        EXPECT_NEAR(systems[i].degrees, expected[i][2], 1e-5) << systems[i].name;
    }
}

TEST(SetCoordinate, DeleteAndEditFollowTheSelection)
{
    struct Case {
        char const* actions;
        bool enabled;
    };
    // Delete and Edit are off without a selection and for X-Y, and off again after a deletion. A
    // confirmed New turns both on without a further choice in the list.
    Case const cases[] = {
        { "", false },
        { "@choose 218 A2-B2\n", true },
        { "@choose 218 A2-B2\n@choose 218 X-Y\n", false },
        { "@choose 218 A2-B2\n@click 220\n@answer yes\n", false },
        { "@click 219\n@dialog 206\n@text 225 1\n@text 226 2\n@click 1\n@dialog 205\n", true },
    };
    for (Case const& c : cases) {
        // Overwritten each time the manager is shown, so the value compared is the last state
        // before @esc. It stays empty, and the comparison fails, if the manager does not appear.
        std::optional<bool> enabled;
        ModuleHost host(std::string("SETCOORDINATE\n@dialog 205\n") + c.actions + "@esc\n", four_systems());
        sdk::FrameworkServices::running()->set_on_dialog_shown([&](win::Dialog& dialog) {
            if (dialog.template_id() == 205)
                enabled = dialog.child_by_id(220)->is_enabled() && dialog.child_by_id(222)->is_enabled();
        });
        ASSERT_TRUE(host.run()) << host.failure();
        // The hook refers to this pass's enabled, so it is taken out before that variable goes.
        sdk::FrameworkServices::running()->set_on_dialog_shown({});
        EXPECT_EQ(enabled, c.enabled) << c.actions;
    }
}
