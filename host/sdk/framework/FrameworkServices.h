// The window framework's state while the host runs: which framework object stands for which
// window, the wrappers made for windows nobody attached, icon handles, the modules' bitmaps,
// and the pictures taken of shown dialogs. For the program and test fixtures, not for modules.
#pragma once

#include "host/sdk/AcRxObject.h"
#include "host/sdk/framework/CGdiObjects.h"
#include "host/win/Dialog.h"

#include <functional>
#include <memory>
#include <unordered_map>

class CWnd;

namespace sdk {

class FrameworkServices : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(FrameworkServices)

    // Called when a dialog or message box shows and after each user action in a dialog (the
    // --dialog-png pictures).
    using DialogShown = std::function<void(win::Dialog&)>;

    FrameworkServices();
    ~FrameworkServices() override;
    FrameworkServices(FrameworkServices const&) = delete;
    FrameworkServices& operator=(FrameworkServices const&) = delete;

    // Null when no host runs.
    static FrameworkServices* running();

    DialogShown const& on_dialog_shown() const { return m_on_dialog_shown; }
    void set_on_dialog_shown(DialogShown on_shown) { m_on_dialog_shown = std::move(on_shown); }

    void attach(win::Window&, CWnd&);
    void detach(win::Window&);
    CWnd* attached(win::Window const*) const;
    // The attached object, or a wrapper the framework keeps for the window; null for null.
    CWnd* wrapper(win::Window*);

    // Icons travel through modules as raw handles; the framework keeps them alive.
    void const* icon_handle(win::Icon);
    win::Icon icon(void const* handle) const;

    // The window system's stock fonts, as GetStockObject hands them out.
    CFont& stock_gui_font() { return m_stock_gui_font; }

    // Module bitmaps converted to the window layer's type, kept while the host runs.
    win::Dib const& keep_bitmap(void* instance, int id, win::Dib);

private:
    using ResourceKey = std::pair<void*, int>;
    struct ResourceKeyHash {
        std::size_t operator()(ResourceKey const& key) const { return std::hash<void*> {}(key.first) ^ (std::size_t(key.second) << 1); }
    };

    DialogShown m_on_dialog_shown;
    std::unordered_map<ResourceKey, std::unique_ptr<win::Dib>, ResourceKeyHash> m_bitmaps;
    std::unordered_map<win::Window const*, CWnd*> m_attached;
    std::unordered_map<win::Window const*, std::unique_ptr<CWnd>> m_temporary;
    std::unordered_map<void const*, win::Icon> m_icons;
    CFont m_stock_gui_font;
};

}
