// Text views of list boxes, combo boxes and edits in the shown dialogs.
#include "tests/module/layers/DialogViews.h"

#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/ComboBox.h"
#include "host/win/ListBox.h"
#include "host/win/WindowSystem.h"

namespace module_test {

namespace {

std::string entries(win::ListControl const& list)
{
    // The cast gives null for a list control that is not a ListBox, such as a combo box, and its
    // entries are then written without check marks.
    auto const* box = dynamic_cast<win::ListBox const*>(&list);
    std::string text;
    for (int i = 0; i < list.items().count(); ++i) {
        if (i > 0)
            text += ' ';
        if (box && box->has_checks())
            text += box->check(i) == 1 ? "[x] " : "[ ] ";
        text += list.item_text(i);
        if (list.current_selection() == i)
            text += '*';
    }
    return text;
}

}

std::string control_view(win::Dialog const& dialog, int id)
{
    // An id the dialog does not have becomes "?", so the test fails on a readable view.
    auto control = dialog.control(id);
    if (control.is_error())
        return "?";
    win::Window const* window = control.value();
    // The combo box must be tried first: it is a ListControl as well, and the next branch would
    // return its entries without the text.
    if (auto const* combo = dynamic_cast<win::ComboBox const*>(window))
        return combo->text() + "|" + entries(*combo);
    if (auto const* list = dynamic_cast<win::ListControl const*>(window))
        return entries(*list);
    return window->text();
}

DialogViews::DialogViews(int template_id, std::vector<int> control_ids)
{
    // The callback holds this, so the object may not be copied and its destructor takes the
    // callback out again. The services must already be running, which is why tests create the
    // ModuleHost first.
    sdk::FrameworkServices::running()->set_on_dialog_shown([this, template_id, ids = std::move(control_ids)](win::Dialog& dialog) {
        if (dialog.template_id() != template_id)
            return;
        std::string view;
        for (std::size_t i = 0; i < ids.size(); ++i)
            view += (i == 0 ? "" : " / ") + control_view(dialog, ids[i]);
        if (m_seen.empty() || m_seen.back() != view)
            m_seen.push_back(view);
        // The focus is taken at every showing of the template, even when the view was a repeat and
        // was not stored.
        win::Window const* focus = dialog.system().focus();
        m_focus_id = focus ? focus->id() : 0;
    });
}

DialogViews::~DialogViews() { sdk::FrameworkServices::running()->set_on_dialog_shown({}); }

}
