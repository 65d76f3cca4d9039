// The framework's entry in the system registry and its window-to-object maps.
#include "host/sdk/framework/FrameworkServices.h"

#include "host/sdk/AcRxDictionary.h"
#include "host/kit/MainFrame.h"
#include "host/sdk/framework/CFrameWnd.h"

namespace sdk {

namespace {

constexpr char const* services_key = "TessoraFrameworkServices";

// Wrappers route nothing: they only name a window nobody attached. The host's main frame gets
// the frame class, so that callers can use it as the frame it is. A wrapper outlives its window
// when the window goes first, so it forgets the window instead of detaching from it.
class TemporaryWnd final : public CWnd {
public:
    ~TemporaryWnd() override { m_hWnd = nullptr; }
};
class TemporaryFrame final : public CMDIFrameWnd {
public:
    ~TemporaryFrame() override { m_hWnd = nullptr; }
};

std::unique_ptr<CWnd> make_wrapper(win::Window& window)
{
    std::unique_ptr<CWnd> wrapper;
    if (dynamic_cast<kit::MainFrame*>(&window))
        wrapper = std::make_unique<TemporaryFrame>();
    else
        wrapper = std::make_unique<TemporaryWnd>();
    wrapper->m_hWnd = reinterpret_cast<HWND>(&window);
    return wrapper;
}

}

ACRX_DEFINE_MEMBERS(FrameworkServices, AcRxObject)

FrameworkServices::FrameworkServices()
{
    acrxSysRegistry()->atPut(services_key, this);
}

FrameworkServices::~FrameworkServices()
{
    acrxSysRegistry()->remove(services_key);
}

FrameworkServices* FrameworkServices::running()
{
    return cast(acrxSysRegistry()->at(services_key));
}

void FrameworkServices::attach(win::Window& window, CWnd& object)
{
    m_attached[&window] = &object;
}

void FrameworkServices::detach(win::Window& window)
{
    m_attached.erase(&window);
}

CWnd* FrameworkServices::attached(win::Window const* window) const
{
    auto const found = m_attached.find(window);
    return found == m_attached.end() ? nullptr : found->second;
}

CWnd* FrameworkServices::wrapper(win::Window* window)
{
    if (!window)
        return nullptr;
    if (CWnd* object = attached(window))
        return object;
    // A wrapper holds nothing but the window, so one left from a destroyed window is correct for
    // a new window at the same address.
    auto& temporary = m_temporary[window];
    if (!temporary)
        temporary = make_wrapper(*window);
    return temporary.get();
}

void const* FrameworkServices::icon_handle(win::Icon icon)
{
    if (!icon)
        return nullptr;
    void const* handle = icon.get();
    m_icons.emplace(handle, std::move(icon));
    return handle;
}

win::Icon FrameworkServices::icon(void const* handle) const
{
    auto const found = m_icons.find(handle);
    return found == m_icons.end() ? nullptr : found->second;
}

win::Dib const& FrameworkServices::keep_bitmap(void* instance, int id, win::Dib bitmap)
{
    auto& kept = m_bitmaps[{ instance, id }];
    kept = std::make_unique<win::Dib>(std::move(bitmap));
    return *kept;
}

}
