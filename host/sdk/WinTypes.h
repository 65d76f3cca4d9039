// The window system's handle types as the facade passes them; opaque to modules.
#pragma once

// A module's instance, as its process attach received it.
using HINSTANCE = void*;
// A window of the host; null stands for none (a box without an owner).
using HWND = struct HWND__*;
using UINT = unsigned int;
