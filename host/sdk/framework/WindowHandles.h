// Handles of windows as the framework passes them: each stands for the core window itself.
#pragma once

#include "host/sdk/framework/AfxTypes.h"
#include "host/win/Window.h"

namespace sdk {

inline win::Window* core_window(HWND handle) { return reinterpret_cast<win::Window*>(handle); }
inline HWND window_handle(win::Window* window) { return reinterpret_cast<HWND>(window); }
inline CRect framework_rect(win::IntRect r) { return { r.left, r.top, r.right, r.bottom }; }
inline win::IntRect core_rect(RECT const& r) { return { r.left, r.top, r.right, r.bottom }; }

}
