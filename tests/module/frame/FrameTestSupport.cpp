// The frame tests' installation folders and their reading of the frame dialog.
#include "tests/module/frame/FrameTestSupport.h"

#include "host/sdk/HostRegistry.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/Button.h"
#include "host/win/Canvas.h"
#include "host/win/Dialog.h"
#include "host/win/ListControl.h"
#include "host/win/Static.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace module_test {

namespace {

// The outline colour picture() probes for, at one pixel per orientation bitmap.
constexpr win::Color kMagenta { 255, 0, 255 };

// Brackets carry the enabled state into the text, so a control that is wrongly greyed changes the
// compared line: "[A1]" against "(A1)".
std::string enabled_or_not(win::Window const& control, std::string const& text)
{
    return control.is_enabled() ? "[" + text + "]" : "(" + text + ")";
}

std::string selected(win::Dialog const& dialog, int id)
{
    // The cast yields null both for a missing control and for one of another class; either reads
    // "no list".
    auto const* list = dynamic_cast<win::ListControl const*>(dialog.child_by_id(id));
    return list ? enabled_or_not(*list, list->item_text(list->current_selection())) : "no list";
}

// A missing button, or a check state other than 1, counts as unchecked.
bool checked(win::Dialog const& dialog, int id)
{
    auto const* button = dynamic_cast<win::Button const*>(dialog.child_by_id(id));
    return button && button->check() == 1;
}

// The orientation pictures differ in where their outlines begin.
std::string picture(win::Dialog const& dialog)
{
    auto const* control = dynamic_cast<win::Static const*>(dialog.child_by_id(213));
    if (!control || !control->bitmap())
        return "none";
    win::Canvas const& bitmap = *control->bitmap();
    // The probes run in order, so a bitmap magenta at both points would read "205".
    if (bitmap.pixel(14, 11) == kMagenta)
        return "205";
    if (bitmap.pixel(39, 3) == kMagenta)
        return "207";
    return "unknown";
}

// Builds the one-line form that the tests compare as a whole, so changing a word or a space here
// changes their expected text. The dialog must hold controls 206, 207 and 215 to 217, which are
// used without a null test.
std::string described(win::Dialog const& dialog)
{
    auto text = [&](int id) { return dialog.child_by_id(id)->text(); };
    auto const* length = dialog.child_by_id(206);
    std::string line = checked(dialog, 204) ? "standard " : checked(dialog, 205) ? "custom " : "no size mode ";
    // The brackets around the size follow control 206 alone; 207 gives only its text.
    line += selected(dialog, 208) + " " + enabled_or_not(*length, text(206) + " x " + text(207));
    line += checked(dialog, 211) ? " | landscape " : checked(dialog, 212) ? " | portrait " : " | no orientation ";
    line += picture(dialog);
    line += std::string(" | title ") + (checked(dialog, 209) ? "on " : "off ") + selected(dialog, 228);
    line += std::string(" | countersign ") + (checked(dialog, 210) ? "on " : "off ") + selected(dialog, 229);
    line += " | " + text(215) + ", " + text(216) + ", " + text(217);
    for (int id : { 215, 216, 217 }) {
        if (dialog.child_by_id(id)->has_focus())
            line += " | focus " + std::to_string(id);
    }
    return line;
}

}

// The assertion needs a void function: on failure it returns from here only, and the calling test
// goes on unless it checks for fatal failures.
void record_installation(ModuleHost& host, Installation installation)
{
    std::string folder;
    switch (installation) {
    case Installation::Data:
        folder = test_tools::source_path("data");
        break;
    case Installation::EmptyFolder:
        folder = host.home() + "/empty-installation";
        // Missing parents are created too, so this call also makes the installation folder itself.
        std::filesystem::create_directories(folder + "/图框/图签栏");
        std::filesystem::create_directories(folder + "/图框/会签栏");
        break;
    case Installation::None:
        // Nothing is erased here: a path recorded earlier would stay.
        return;
    }
    ASSERT_TRUE(acrxRegistrySetValue(AcRxRegistryRoot::Machine, "SOFTWARE\\KORVALEN\\TOVIX\\V5", "installPath", folder.c_str()));
}

ShownFrameDialog::ShownFrameDialog()
{
    // The handler keeps this object's address, which is why the class cannot be copied and the
    // destructor takes the handler out.
    sdk::FrameworkServices::running()->set_on_dialog_shown([this](win::Dialog& dialog) {
        if (dialog.template_id() != 208)
            return;
        std::string now = described(dialog);
        // Only a repeat of the last line is dropped; a dialog going from A to B and back to A
        // gives three entries.
        if (shown.empty() || shown.back() != now)
            shown.push_back(std::move(now));
    });
}

ShownFrameDialog::~ShownFrameDialog()
{
    // Clears the handler outright instead of restoring an earlier one, so these observers cannot
    // be nested.
    sdk::FrameworkServices::running()->set_on_dialog_shown({});
}

}
