// The frame dialog through scripts: what it shows at its first opening and after remembered
// choices, the sheet list, picking the base point and the sheet's corner, the refused base point,
// the check boxes and block lists, and what OK remembers.
#include "module/frame/DlgDrawFrame.h"
#include "module/ui/ModalDialogRun.h"

#include "host/kit/DialogDataStore.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/Canvas.h"
#include "host/win/Dialog.h"
#include "host/win/Static.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/frame/FrameContent.h"
#include "tests/module/frame/FrameTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Drives the frame dialog, template 208, from scripts and compares the states it showed with one
// text line per state. In such a line square brackets hold an enabled control's text and round
// ones a disabled control's, so here the sheet list is on and the size fields are off. Choices
// pass through a DialogDataStore over the host's user store: values written before the run are
// there when the dialog opens, and OK writes the choices back. The last tests check the
// orientation pictures pixel by pixel and the message map against the template.
constexpr char const* first_opening = "standard [A1] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0";

// Opens the store that the dialog itself uses, so a test can fill it before the run or read it
// afterwards.
kit::DialogDataStore remembered(ModuleHost& host)
{
    return kit::DialogDataStore(host.runtime().user_store());
}

}

TEST(FrameDialog, ShowsTheRememberedChoicesAndFollowsTheUsersSteps)
{
    struct Case {
        char const* name;
        // Null for cases that start without remembered values.
        std::function<void(kit::DialogDataStore&)> before; // values remembered before the run
        char const* actions;                               // after "DRAWFRAME\n@dialog 208\n"
        std::vector<std::string> shown;
        Installation installation { Installation::Data };
    };
    // A line is added when the state changes, so typing two fields gives two lines. In custom mode
    // a picked corner sets the size from its distances to the base point, without sign and cut to
    // whole numbers: from 100,100 to -320.7,50.2 they are 420.7 and 49.8, giving 420 x 49.
    // Standing, the length is the vertical distance, so 300 right and 500 up gives 500 x 300. The
    // base point is kept even if the corner is then refused. A list position that matches no
    // sheet, 39 or -1, leaves the list without a selection.
    Case const cases[] = {
        { "first opening ever", nullptr, "@esc\n", { first_opening } },
        { "portrait remembered, landscape shown", [](auto& store) { (void)store.set_number("208", "FORMAT", 1); }, "@esc\n", { first_opening } },
        { "the portrait picture follows the radio button", nullptr, "@click 212\n@click 211\n@esc\n",
            { first_opening,
                "standard [A1] (841 x 594) | portrait 207 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                first_opening } },
        { "a sheet from the list", nullptr, "@choose 208 A4+1\n@choose 208 A2+1\n@choose 208 A0+1/4\n@esc\n",
            { first_opening,
                "standard [A4+1] (594 x 210) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "standard [A2+1] (1189 x 420) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "standard [A0+1/4] (1481 x 841) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0" } },
        { "a remembered position of 39 selects nothing",
            [](auto& store) { (void)store.set_number("208", "TKSIZE", 39); (void)store.set_text("208", "LENGTH", "1000"); (void)store.set_text("208", "WIDTH", "700"); },
            "@choose 208 A3\n@esc\n",
            { "standard [] (1000 x 700) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "standard [A3] (420 x 297) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0" } },
        { "a remembered position of -1 selects nothing", [](auto& store) { (void)store.set_number("208", "TKSIZE", std::uint32_t(-1)); }, "@esc\n",
            { "standard [] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0" } },
        { "custom size: the list off, the fields on", nullptr, "@click 205\n@click 204\n@esc\n",
            { first_opening,
                "custom (A1) [841 x 594] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                first_opening } },
        { "custom portrait, corner 300 right and 500 up", nullptr, "@click 205\n@click 212\n@click 214\n0,0\n300,500\n@esc\n",
            { first_opening,
                "custom (A1) [841 x 594] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "custom (A1) [841 x 594] | portrait 207 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "custom (A1) [500 x 300] | portrait 207 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0" } },
        { "custom landscape, corner picked down and left", nullptr, "@click 205\n@click 214\n100,100\n-320.7,50.2\n@esc\n",
            { first_opening,
                "custom (A1) [841 x 594] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "custom (A1) [420 x 49] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 100, 100, 0" } },
        { "a corner refused keeps the size and takes the point", nullptr, "@click 205\n@click 214\n10,20\n@esc\n@esc\n",
            { first_opening,
                "custom (A1) [841 x 594] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "custom (A1) [841 x 594] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 10, 20, 0" } },
        { "a corner refused keeps a typed size", nullptr, "@click 205\n@text 206 1000\n@text 207 700\n@click 214\n10,20\n@esc\n@esc\n",
            { first_opening,
                "custom (A1) [841 x 594] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "custom (A1) [1000 x 594] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "custom (A1) [1000 x 700] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 0, 0",
                "custom (A1) [1000 x 700] | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 10, 20, 0" } },
        { "a picked base point in the shortest form", nullptr, "@click 214\n12.5,7,0\n@esc\n",
            { first_opening, "standard [A1] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 12.5, 7, 0" } },
        { "a pick given up changes nothing", nullptr, "@text 216 3\n@click 214\n@esc\n@esc\n",
            { first_opening,
                "standard [A1] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 3, 0 | focus 216",
                "standard [A1] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | 0, 3, 0" } },
        { "a base point that is no number: the message and the focus on it", nullptr, "@text 215 abc\n@text 217 1\n@click 1\n@answer ok\n@esc\n",
            { first_opening,
                "standard [A1] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | abc, 0, 0 | focus 215",
                "standard [A1] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | abc, 0, 1 | focus 217",
                "standard [A1] (841 x 594) | landscape 205 | title on [标准图签.dwg] | countersign on [会签栏.dwg] | abc, 0, 1 | focus 215" } },
        { "cleared check boxes disable their lists", nullptr, "@check 209 off\n@check 210 off\n@check 210 on\n@esc\n",
            { first_opening,
                "standard [A1] (841 x 594) | landscape 205 | title off (标准图签.dwg) | countersign on [会签栏.dwg] | 0, 0, 0",
                "standard [A1] (841 x 594) | landscape 205 | title off (标准图签.dwg) | countersign off (会签栏.dwg) | 0, 0, 0",
                "standard [A1] (841 x 594) | landscape 205 | title off (标准图签.dwg) | countersign on [会签栏.dwg] | 0, 0, 0" } },
        { "remembered cleared boxes", [](auto& store) { (void)store.set_number("208", "LAB1", 0); (void)store.set_number("208", "SELECT", 1); }, "@esc\n",
            { "custom (A1) [841 x 594] | landscape 205 | title off (标准图签.dwg) | countersign on [会签栏.dwg] | 0, 0, 0" } },
        { "empty block folders", nullptr, "@esc\n",
            { "standard [A1] (841 x 594) | landscape 205 | title on [] | countersign on [] | 0, 0, 0" }, Installation::EmptyFolder },
        { "no installation recorded", nullptr, "@esc\n",
            { "standard [A1] (841 x 594) | landscape 205 | title on [] | countersign on [] | 0, 0, 0" }, Installation::None },
    };
    for (Case const& c : cases) {
        ModuleHost host(std::string("DRAWFRAME\n@dialog 208\n") + c.actions, DrawingBuilder {}.build());
        record_installation(host, c.installation);
        // A case without values leaves the store as the new host has it. Otherwise they have to be
        // in place before the run, since the dialog reads them as it opens.
        if (c.before) {
            auto store = remembered(host);
            c.before(store);
        }
        ShownFrameDialog dialog;
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(dialog.shown, c.shown) << c.name;
        // All these scripts leave through @esc, so an entity found here would have been drawn by a
        // pick or a change of control.
        EXPECT_TRUE(model_space_content(host.drawing()).empty()) << c.name << ": nothing drawn without OK";
    }
}

TEST(FrameDialog, PickingAsksForThePointAndInCustomModeTheCorner)
{
    // The first pick is made in standard mode and ends with the point. Control 205 then switches
    // to custom: the next pick is given up at the base point, and the one after it gives 0,0 and
    // goes on to the corner, which @esc refuses. The last @esc closes the dialog.
    ModuleHost host("DRAWFRAME\n@dialog 208\n@click 214\n1,2\n@click 205\n@click 214\n@esc\n@click 214\n0,0\n@esc\n@esc\n", DrawingBuilder {}.build());
    ASSERT_TRUE(host.run()) << host.failure();
    std::string const& out = host.output();
    // Only the pick in custom mode that gave a point goes on to the corner.
    std::string const corner = "\n确定图框大小:";
    EXPECT_NE(out.find("\n选择绘制图框的基点: 1,2\n选择绘制图框的基点: *取消*\n选择绘制图框的基点: 0,0" + corner), std::string::npos) << out;
    // The text is known to be there from the check above, so equal first and last positions mean
    // that the corner was asked for exactly once.
    EXPECT_EQ(out.find(corner), out.rfind(corner)) << out;
}

TEST(FrameDialog, OkRemembersEveryChoiceAndARefusedBasePointNothing)
{
    // Optional members keep a value that was not stored apart from a stored 0 or empty text, and
    // the default comparison covers them all at once.
    struct Remembered {
        std::optional<std::uint32_t> select, size, orientation, title, countersign;
        std::optional<std::string> length, width, x, y, z;
        bool operator==(Remembered const&) const = default;
    };
    auto const read = [](ModuleHost& host) {
        auto const store = remembered(host);
        return Remembered { store.number("208", "SELECT"), store.number("208", "TKSIZE"), store.number("208", "FORMAT"),
            store.number("208", "LAB1"), store.number("208", "LAB2"), store.text("208", "LENGTH"), store.text("208", "WIDTH"),
            store.text("208", "POINTX"), store.text("208", "POINTY"), store.text("208", "POINTZ") };
    };
    {
        ModuleHost host("DRAWFRAME\n@dialog 208\n@choose 208 A3\n@click 212\n@check 210 off\n@text 215 12.5\n@text 217 4\n@click 1\n", DrawingBuilder {}.build());
        record_installation(host, Installation::Data);
        ASSERT_TRUE(host.run()) << host.failure();
        // Standard mode is 0, A3 is at position 3, standing is 1, the title bar is on and the
        // second bar off. The size stays 420 by 297 although the sheet stands, and the untouched y
        // is stored as 0 too.
        EXPECT_EQ(read(host), (Remembered { 0, 3, 1, 1, 0, "420", "297", "12.5", "0", "4" }));
    }
    {
        ModuleHost host("DRAWFRAME\n@dialog 208\n@text 217 z\n@click 1\n@answer ok\n@esc\n", DrawingBuilder {}.build());
        ASSERT_TRUE(host.run()) << host.failure();
        EXPECT_NE(host.output().find("请输入一个数"), std::string::npos) << host.output();
        // The z that is no number holds back all the values, not just its own, and leaving with
        // @esc stores nothing either.
        EXPECT_EQ(read(host), Remembered {});
    }
}

TEST(FrameDialog, TheOrientationPicturesAreSilverSheetsOutlinedInMagenta)
{
    struct Outline {
        int left, top, right, bottom;
    };
    std::vector<win::Icon> pictures;
    ModuleHost host("DRAWFRAME\n@dialog 208\n@click 212\n@esc\n", DrawingBuilder {}.build());
    sdk::FrameworkServices::running()->set_on_dialog_shown([&](win::Dialog& dialog) {
        auto const* picture = dynamic_cast<win::Static const*>(dialog.child_by_id(213));
        // Keeps a picture when it differs from the last one kept, so repeated showings of the same
        // orientation add nothing. A control of another class gives null and is passed over.
        if (picture && (pictures.empty() || pictures.back() != picture->bitmap()))
            pictures.push_back(picture->bitmap());
    });
    ASSERT_TRUE(host.run()) << host.failure();
    // The hook refers to pictures, so it is taken out once the run is over.
    sdk::FrameworkServices::running()->set_on_dialog_shown({});

    // Both edges belong to the outline: lying it measures 93 - 14 + 1 = 80 by 36 - 11 + 1 = 26
    // pixels, standing 70 - 39 + 1 = 32 by 44 - 3 + 1 = 42.
    Outline const outlines[] = { { 14, 11, 93, 36 }, { 39, 3, 70, 44 } }; // lying, then standing
    ASSERT_EQ(pictures.size(), std::size(outlines));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_TRUE(pictures[i]);
        win::Canvas const& picture = *pictures[i];
        ASSERT_EQ(picture.width(), 109);
        ASSERT_EQ(picture.height(), 48);
        Outline const& o = outlines[i];
        // Wrong pixels are counted, so a bad picture gives one failure and not up to 109 * 48 =
        // 5232 of them.
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                bool const inside = x >= o.left && x <= o.right && y >= o.top && y <= o.bottom;
                // inside is needed here: without it the row and column tests would match lines
                // across the whole picture.
                bool const edge = inside && (x == o.left || x == o.right || y == o.top || y == o.bottom);
                win::Color const expected = edge ? win::Color { 255, 0, 255 } : win::Color { 192, 192, 192 };
                wrong += picture.pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "picture " << i;
    }
}

TEST(FrameDialog, TheMessageMapNamesOnlyControlsOfTemplate208)
{
    ModuleHost host("", DrawingBuilder {}.build());
    // Declared before the dialog and alive until the end of the test, so it covers both the
    // construction and the check.
    CModuleResourceScope const resources;
    CDlgDrawFrame const dialog(nullptr);
    // Comparing with an empty list rather than testing a flag makes a failure print the controls
    // that the template lacks.
    EXPECT_EQ(AfxMissingDialogItems(dialog), std::vector<std::string> {});
}
