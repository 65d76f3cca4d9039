// The window system's message box, as modules call it.
#pragma once

#include "host/sdk/WinTypes.h"

// Button sets and icons, as the window system numbers them.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;

// Dialog command ids a box answers with.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows the box modally and returns the id of the button the user chose. A null caption gives
// the host application's title. 0 when no host runs, the button set is unknown, or the user
// cannot answer (the failure then ends the run).
int MessageBox(HWND owner, char const* text, char const* caption, UINT type);
