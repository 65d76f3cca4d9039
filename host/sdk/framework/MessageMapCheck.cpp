// The check of a dialog class's message map against its template.
#include "host/sdk/framework/CDialog.h"

#include "host/kit/DialogResources.h"
#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"

#include <algorithm>

// Collects one message for each command entry whose control id is absent from the dialog's
// template; an empty result means that every such id was found. When no host runs or the template
// cannot be found, that single problem is returned and no map is walked.
std::vector<std::string> AfxMissingDialogItems(CDialog const& dialog)
{
    std::string const name = "dialog " + std::to_string(dialog.GetTemplateId());
    auto* services = sdk::RuntimeServices::running();
    if (!services)
        return { name + ": no host runs" };
    auto const found = kit::find_dialog_template(services->runtime().resources(), int(dialog.GetTemplateId()));
    if (found.is_error())
        return { name + ": " + found.error().message() };
    auto const& items = found.value()->items;
    std::vector<std::string> problems;
    // Map addresses can be compared because each class returns its own static map. The walk ends
    // before CDialog's map, so entries of CDialog and its bases are not checked.
    for (AFX_MSGMAP const* map = dialog.GetMessageMap(); map && map != CDialog::GetThisMessageMap(); map = map->pfnGetBaseMap()) {
        for (AFX_MSGMAP_ENTRY const* entry = map->lpEntries; !std::holds_alternative<std::monostate>(entry->pfn); ++entry) {
            // Other messages carry id 0 in their entries and would otherwise be reported as naming
            // control 0.
            bool const names_control = entry->nMessage == WM_COMMAND;
            bool const exists = std::any_of(items.begin(), items.end(), [&](win::DialogItem const& item) { return item.id == int(entry->nID); });
            if (names_control && !exists)
                problems.push_back(name + ": the message map names control " + std::to_string(entry->nID) + ", which the template lacks");
        }
    }
    return problems;
}
