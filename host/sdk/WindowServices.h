// Publishes the window system and the host's main frame to the facade while the host runs, for
// message boxes and dialogs of modules. For the program and test fixtures, not for modules.
#pragma once

#include "host/sdk/AcRxObject.h"

namespace win {
class Window;
class WindowSystem;
}

namespace sdk {

class WindowServices : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(WindowServices)

    WindowServices(win::WindowSystem& windows, win::Window& main_frame);
    ~WindowServices() override;
    WindowServices(WindowServices const&) = delete;
    WindowServices& operator=(WindowServices const&) = delete;

    // Null when no host runs.
    static WindowServices* running();

    win::WindowSystem& windows() { return m_windows; }
    win::Window& main_frame() { return m_main_frame; }

private:
    win::WindowSystem& m_windows;
    win::Window& m_main_frame;
};

}
