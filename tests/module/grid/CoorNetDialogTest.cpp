// DRAWCOORNET's dialog through scripts: what it shows when it opens, what choosing a system does
// at once, and what OK hands the generators (seen in what they draw): the spacing, the corners in
// any order, the frame and what forgets it, and the world grid's label base.
#include "module/grid/WorldGridBase.h"

#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/Resbuf.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/Dialog.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/grid/GridEntities.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace module_test;
using db::testing::DrawingBuilder;
using grid_test::group_members;
using Members = std::vector<std::string>;

namespace {

// The dialog as it first waited for the user.
struct OpenedView {
    std::vector<std::string> systems;
    // Starts at -2 because -1 is a real answer here: a list with nothing selected.
    int selected { -2 };
    std::string baseX, baseY, spacing;
    std::vector<std::string> corners;
    // -1 is neither checked nor unchecked, so a state that was never read matches no expectation.
    int crossChecked { -1 }, lineChecked { -1 };
    // Starts as the opposite of what the opening test expects, so that test cannot pass on the
    // default.
    bool frameEnabled { true };
};

// Registers a handler that fills view once. The object has to exist before the host runs, and it
// must outlive the run because the handler holds its address.
class FirstView {
public:
    FirstView()
    {
        sdk::FrameworkServices::running()->set_on_dialog_shown([this](win::Dialog& dialog) {
            // Once view is set, later steps are ignored, so what the script does afterwards cannot
            // alter the opening state.
            if (dialog.template_id() != 209 || view)
                return;
            OpenedView shown;
            // The reference cast is unchecked: 221 has to be a combo box, as 211 and 212 below
            // have to be buttons.
            auto const& list = static_cast<win::ComboBox const&>(*dialog.child_by_id(221));
            for (int i = 0; i < list.items().count(); ++i)
                shown.systems.push_back(list.item_text(i));
            shown.selected = list.current_selection();
            shown.baseX = dialog.child_by_id(222)->text();
            shown.baseY = dialog.child_by_id(223)->text();
            shown.spacing = dialog.child_by_id(213)->text();
            // The ids run x1, y1, x2, y2, the order in which corners() types them.
            for (int id = 214; id <= 217; ++id)
                shown.corners.push_back(dialog.child_by_id(id)->text());
            shown.crossChecked = static_cast<win::Button const&>(*dialog.child_by_id(211)).check();
            shown.lineChecked = static_cast<win::Button const&>(*dialog.child_by_id(212)).check();
            shown.frameEnabled = dialog.child_by_id(224)->is_enabled();
            view = shown;
        });
    }
    ~FirstView() { sdk::FrameworkServices::running()->set_on_dialog_shown({}); }

    // Stays empty if dialog 209 never appeared; tests assert it before reading through it.
    std::optional<OpenedView> view;
};

// The base fields each time the dialog waits for the user and they changed.
class BaseFields {
public:
    BaseFields()
    {
        sdk::FrameworkServices::running()->set_on_dialog_shown([this](win::Dialog& dialog) {
            std::string const now = dialog.child_by_id(222)->text() + " / " + dialog.child_by_id(223)->text();
            // Steps that leave both fields alone add nothing, so the list holds the changes in
            // order, starting with the opening values.
            if (dialog.template_id() == 209 && (shown.empty() || shown.back() != now))
                shown.push_back(now);
        });
    }
    ~BaseFields() { sdk::FrameworkServices::running()->set_on_dialog_shown({}); }

    std::vector<std::string> shown;
};

// The name of the current system as the drawing reports it; the tests expect an empty string when
// X-Y is in force.
std::string ucs_name()
{
    resbuf value;
    acedGetVar("UCSNAME", &value);
    return value.resval.rstring;
}

// Script lines that type the two corners into fields 214 to 217. The closing newline lets further
// actions be appended directly: corners("0", "0", "120", "80") + "@click 1\n".
std::string corners(char const* x1, char const* y1, char const* x2, char const* y2)
{
    return std::string("@text 214 ") + x1 + "\n@text 215 " + y1 + "\n@text 216 " + x2 + "\n@text 217 " + y2 + "\n";
}

// Two site systems whose origins differ from each other and from zero, so the base fields alone
// tell which one was chosen.
std::unique_ptr<db::Database> with_systems()
{
    return DrawingBuilder {}.ucs("A1-B1", { 100, 200 }, 0).ucs("A2-B2", { 1000, 2000 }, std::numbers::pi / 2).build();
}

}

// Each script leaves with Esc straight away, so the captured view is untouched by user input, and
// the last check can demand that a cancelled dialog leaves no group behind.
TEST(CoorNetDialog, OpensAsACrossGridWithTheCurrentSystemSelected)
{
    struct Case {
        char const* name;
        // A factory and not a drawing: a host takes ownership of its database, and a unique_ptr
        // could not be moved out of the const table.
        std::function<std::unique_ptr<db::Database>()> drawing;
        bool storedBase;
        std::vector<std::string> systems;
        int selected;
        char const* baseX;
        char const* baseY;
    };
    // Returns a factory that makes the named system current. Name and frame are both set in the
    // header, with the frame copied from the table entry so that the two agree. The name must be
    // in the table, since the lookup result is used directly.
    auto current = [](char const* name) {
        return [name] {
            auto drawing = with_systems();
            drawing->header().ucs = { name, drawing->ucs_table().find(name)->frame };
            return drawing;
        };
    };
    // The stored base appears as the raw text, even "abc", while a missing one shows as "0.000".
    // In the last case a base is stored as well, yet the fields show the origin of A2-B2.
    Case const cases[] = {
        { "no systems, no base", [] { return DrawingBuilder {}.build(); }, false, { "X-Y" }, 0, "0.000", "0.000" },
        { "no systems, a stored base", [] { return DrawingBuilder {}.build(); }, true, { "X-Y" }, 0, "500", "abc" },
        { "a site system current", current("A2-B2"), true, { "A1-B1", "A2-B2", "X-Y" }, 1, "1000.000", "2000.000" },
    };
    for (Case const& c : cases) {
        ModuleHost host("DRAWCOORNET\n@dialog 209\n@esc\n", c.drawing());
        // Written before run(), because the dialog reads the stored base when it opens.
        if (c.storedBase)
            WriteWorldGridBase("500", "abc");
        FirstView first;
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(first.view) << c.name;
        OpenedView const& view = *first.view;
        EXPECT_EQ(view.systems, c.systems) << c.name;
        EXPECT_EQ(view.selected, c.selected) << c.name;
        EXPECT_EQ(view.baseX, c.baseX) << c.name;
        EXPECT_EQ(view.baseY, c.baseY) << c.name;
        EXPECT_EQ(view.spacing, "50.0") << c.name;
        EXPECT_EQ(view.corners, (std::vector<std::string> { "", "", "", "" })) << c.name;
        EXPECT_EQ(view.crossChecked, 1) << c.name;
        EXPECT_EQ(view.lineChecked, 0) << c.name;
        EXPECT_FALSE(view.frameEnabled) << c.name;
        EXPECT_NE(host.output().find("绘制坐标网:"), std::string::npos) << c.name;
        EXPECT_TRUE(host.drawing().group_dictionary().entries().empty()) << c.name;
    }
}

// With the default spacing of 50, the range 0 to 120 by 0 to 80 gives crosses at x 50 and 100 on y
// 50. The B labels carry x and sit 5 below the cross; the A label carries y and sits 5 to its
// left.
TEST(CoorNetDialog, AUcsThatIsNoListedSystemSelectsNothingAndDrawsOnTheCurrentLayer)
{
    // A drawing whose header names a UCS it does not hold, as another program may write one.
    auto drawing = DrawingBuilder {}.layer("道路").build();
    drawing->header().ucs.name = "GONE";
    ModuleHost host("DRAWCOORNET\n@dialog 209\n" + corners("0", "0", "120", "80") + "@click 1\n", std::move(drawing));
    FirstView first;
    ASSERT_TRUE(host.run()) << host.failure();
    ASSERT_TRUE(first.view);
    EXPECT_EQ(first.view->systems, (std::vector<std::string> { "X-Y" }));
    EXPECT_EQ(first.view->selected, -1);
    // "0.0" and not "0.000": with nothing selected the fields differ from those of a selected X-Y
    // without a stored base.
    EXPECT_EQ(first.view->baseX, "0.0");
    EXPECT_EQ(first.view->baseY, "0.0");
    // No system: a site grid in colour 7 on the layer that was current, which stays current.
    EXPECT_EQ(group_members(host.drawing(), "CoorNet"),
        (Members { "TEXT B50 at 50,45 turn 1.570796 h5 c7 0", "TEXT A50 at 45,50 turn 0 h5 c7 0", "INSERT CoorNet at 50,50 c7 0",
            "TEXT B100 at 100,45 turn 1.570796 h5 c7 0", "INSERT CoorNet at 100,50 c7 0" }));
    EXPECT_EQ(host.drawing().current_layer().name(), "0");
    // The missing system has an empty name, which must not end up as a layer.
    EXPECT_EQ(host.drawing().layers().find(""), nullptr);
}

// The choice takes effect before OK, so Cancel does not undo it. The stored base, by contrast,
// changes only through OK, and only while X-Y is selected.
TEST(CoorNetDialog, ChoosingASystemMakesItCurrentAtOnceAndShowsItsOrigin)
{
    struct Case {
        char const* name;
        std::string actions;
        std::vector<std::string> shown;
        char const* current;
        // What ReadWorldGridBase gives after the run; every case starts from 500 and 20.
        std::pair<std::string, std::string> storedBase;
    };
    // Returning to X-Y fills in zeros, not the stored 500 and 20, and OK then stores those zeros.
    // Each @text is a step of its own, so a typed base passes through "1500 / 20" before it
    // reaches "1500 / 2500.5".
    Case const cases[] = {
        { "A2-B2, then Cancel", "@choose 221 A2-B2\n@click 2\n", { "500 / 20", "1000.000 / 2000.000" }, "A2-B2", { "500", "20" } },
        { "back to X-Y: 0.000, which OK stores", "@choose 221 A1-B1\n@choose 221 X-Y\n@click 1\n", { "500 / 20", "100.000 / 200.000", "0.000 / 0.000" }, "", { "0.000", "0.000" } },
        { "a typed base", "@text 222 1500\n@text 223 2500.5\n@click 1\n", { "500 / 20", "1500 / 20", "1500 / 2500.5" }, "", { "1500", "2500.5" } },
        // The base fields of a site system are neither stored nor used.
        { "A1-B1 with a typed base", "@choose 221 A1-B1\n@text 222 7\n@click 1\n", { "500 / 20", "100.000 / 200.000", "7 / 200.000" }, "A1-B1", { "500", "20" } },
    };
    for (Case const& c : cases) {
        ModuleHost host("DRAWCOORNET\n@dialog 209\n" + c.actions, with_systems());
        WriteWorldGridBase("500", "20");
        BaseFields fields;
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(fields.shown, c.shown) << c.name;
        // Read while the host still exists, since the variable belongs to its drawing.
        EXPECT_EQ(ucs_name(), c.current) << c.name;
        CString x, y;
        ReadWorldGridBase(x, y);
        EXPECT_EQ(std::pair(x.Text(), y.Text()), c.storedBase) << c.name;
    }
}

// The generators are seen only through the crosses they insert. Corners 130,80 and -10,20 become
// the range -10 to 130 by 20 to 80, whose multiples of 50 are x 0, 50 and 100 on y 50.
TEST(CoorNetDialog, OkHandsOverTheSpacingAndTheRangeWithTheSmallerCornerFirst)
{
    struct Case {
        char const* name;
        std::string actions;
        Members crosses;
    };
    // Starting a range at 0 puts no cross on 0 itself: 0 to 60 by 0 to 30 at spacing 25 gives x 25
    // and 50 on y 25. A button 220 pick takes two points, 218 and 219 one each. A spacing of 0 or
    // of letters must end in an empty grid while the command still finishes normally.
    Case const cases[] = {
        { "corners typed the wrong way round", corners("130", "80", "-10", "20"), { "INSERT CoorNet at 0,50 c31 X-Y", "INSERT CoorNet at 50,50 c31 X-Y", "INSERT CoorNet at 100,50 c31 X-Y" } },
        { "an empty spacing is 50", corners("0", "0", "60", "60") + "@text 213\n", { "INSERT CoorNet at 50,50 c31 X-Y" } },
        { "a negative spacing counts by its size", corners("0", "0", "60", "30") + "@text 213 -25\n", { "INSERT CoorNet at 25,25 c31 X-Y", "INSERT CoorNet at 50,25 c31 X-Y" } },
        { "a spacing of 0", corners("0", "0", "60", "60") + "@text 213 0\n", {} },
        { "a spacing of letters", corners("0", "0", "60", "60") + "@text 213 abc\n", {} },
        { "no corners", "", {} },
        { "picked corners, the opposite first", "@click 220\n90,70\n-20,10\n", { "INSERT CoorNet at 0,50 c31 X-Y", "INSERT CoorNet at 50,50 c31 X-Y" } },
        { "single picks", "@click 218\n10,10\n@click 219\n70,70\n", { "INSERT CoorNet at 50,50 c31 X-Y" } },
        { "a cancelled pick changes nothing", corners("0", "0", "60", "60") + "@click 220\n10,10\n@esc\n@click 218\n@esc\n", { "INSERT CoorNet at 50,50 c31 X-Y" } },
    };
    for (Case const& c : cases) {
        ModuleHost host("DRAWCOORNET\n@dialog 209\n" + c.actions + "@click 1\n", DrawingBuilder {}.build());
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        Members crosses;
        // Labels are left out, so the cases need to list only the crosses, in group order.
        for (std::string const& member : group_members(host.drawing(), "CoorNet"))
            if (member.starts_with("INSERT"))
                crosses.push_back(member);
        EXPECT_EQ(crosses, c.crosses) << c.name;
    }
}

// A refused pick keeps the prompt open, so one script can try several entities in a row before the
// frame or Esc ends it.
TEST(CoorNetDialog, TheFramePickTakesOnlyAPolylineOfThreeVerticesOrMore)
{
    // Entities in drawing order: a line, a circle, a polyline of two vertices, the frame.
    auto drawing = [] {
        // The entities lie apart so that each pick point touches just one: 150,-50 is on the line,
        // 520,500 on the circle (500 + 20), 150,300 on the two-vertex polyline and 200,50 on the
        // right side of the closed frame.
        return DrawingBuilder {}
            .line({ 0, -50 }, { 300, -50 })
            .circle({ 500, 500 }, 20)
            .polyline({ { 0, 300 }, { 300, 300 } })
            .polyline({ { 0, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } }, true)
            .build();
    };
    struct Case {
        char const* name;
        std::string actions;
        bool framed;
    };
    std::string const refusals = "@pick 150,-50\n@pick 520,500\n@pick 150,300\n";
    // Every case clicks 212 before 224, because the frame button is disabled while the dialog is
    // still set to crosses. The three forgetting cases first pick the frame successfully and then
    // take one step that must drop it.
    Case const cases[] = {
        { "refusals, then the frame", "@click 212\n@click 224\n" + refusals + "@pick 200,50\n", true },
        { "Esc forgets an earlier frame", "@click 212\n@click 224\n@pick 200,50\n@click 224\n@pick 150,-50\n@esc\n", false },
        { "the grid kind forgets the frame", "@click 212\n@click 224\n@pick 200,50\n@click 212\n", false },
        { "picked corners forget the frame", "@click 212\n@click 224\n@pick 200,50\n@click 218\n0,0\n", false },
    };
    for (Case const& c : cases) {
        ModuleHost host("DRAWCOORNET\n@dialog 209\n" + c.actions + "@click 1\n", drawing());
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        Members const members = group_members(host.drawing(), "CoorNet");
        // No corners are typed in these cases, so whether anything is drawn shows whether the
        // frame was still held when OK was clicked.
        if (c.framed) {
            EXPECT_EQ(members.size(), 8u) << c.name;
            EXPECT_NE(host.output().find("选择范围线:"), std::string::npos) << c.name;
        } else {
            // Without the frame the corners are (0, 0), read from the fields the frame set to "0.0".
            EXPECT_TRUE(members.empty()) << c.name;
        }
    }
}
