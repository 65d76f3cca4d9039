// Making a child window of the window layer and attaching the framework's object to it before
// the object sees the creation message.
#pragma once

#include "host/sdk/framework/CWnd.h"
#include "host/sdk/framework/WindowHandles.h"
#include "host/win/WindowSystem.h"

#include <string>

template<typename CoreWindow, typename... Args>
BOOL CreateChild(CWnd& object, CWnd* parent, RECT const& rect, Args&&... args)
{
    win::Window* parent_window = parent ? parent->CoreWindow() : nullptr;
    if (!parent_window || object.m_hWnd)
        return FALSE;
    auto& window = parent_window->system().create_window<CoreWindow>(parent_window, std::forward<Args>(args)...);
    window.set_rect(sdk::core_rect(rect));
    if (!object.SubclassWindow(reinterpret_cast<HWND>(&window))) {
        window.system().destroy_window(window);
        return FALSE;
    }
    // The window system sent its creation message before the object was attached; the object's
    // map sees it now, and a refusal destroys the window again.
    if (object.SendMessage(WM_CREATE) == -1) {
        object.DestroyWindow();
        return FALSE;
    }
    return TRUE;
}
