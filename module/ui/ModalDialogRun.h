// How every command runs its dialog: the module's resources current, the dialog made with its
// parent (the host's main frame unless another dialog opens it), run modally, its results taken
// on OK, destroyed, and the resources given back on every path out, an exception included.
#pragma once

#include "module/shell/ExtensionModule.h"

#include "host/sdk/AcApDocManager.h"
#include "host/sdk/framework/CDialog.h"
#include "host/sdk/kit/CAcUiDockControlBar.h"

#include <memory>

// The module's resource handle pushed on the document manager while the object lives.
class CModuleResourceScope {
public:
    CModuleResourceScope() { acDocManager->pushResourceHandle(g_extensionModule.ModuleResourceHandle()); }
    ~CModuleResourceScope() { acDocManager->popResourceHandle(); }
    CModuleResourceScope(CModuleResourceScope const&) = delete;
    CModuleResourceScope& operator=(CModuleResourceScope const&) = delete;
};

// Returns the dialog's result; prepare sees the dialog before it is shown, takeResults when it
// ended with OK.
template<typename TDialog, typename Prepare, typename TakeResults>
INT_PTR ModalDialogRunPrepared(Prepare&& prepare, TakeResults&& takeResults, CWnd* parent = nullptr)
{
    CModuleResourceScope const resources;
    auto dialog = std::make_unique<TDialog>(parent ? parent : acedGetAcadFrame());
    prepare(*dialog);
    INT_PTR const result = dialog->DoModal();
    if (result == IDOK)
        takeResults(*dialog);
    return result;
}

template<typename TDialog, typename TakeResults>
INT_PTR ModalDialogRun(TakeResults&& takeResults, CWnd* parent = nullptr)
{
    return ModalDialogRunPrepared<TDialog>([](TDialog&) { }, takeResults, parent);
}

template<typename TDialog>
INT_PTR ModalDialogRun(CWnd* parent = nullptr)
{
    return ModalDialogRun<TDialog>([](TDialog&) { }, parent);
}
