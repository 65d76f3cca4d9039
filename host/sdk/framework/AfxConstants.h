// The window system's message, notification, style and drawing numbers, as the framework's
// callers write them; the core layers use the same values.
#pragma once

#include "host/sdk/framework/AfxTypes.h"

// Messages.
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
// A non-zero result tells the window system that the handler has erased the background itself.
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
// Goes to the parent of an owner-drawn control, not to the control; the ODT_, ODA_ and ODS_ values
// below describe the item to draw.
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_GETICON = 0x007F;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
// Carries a virtual key such as VK_RETURN, while WM_CHAR carries the translated character, so the
// two codes must not be compared with each other.
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the control's id and the high word its notification. EN_CHANGE from
// control 5 arrives as 0x03000005.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
// Takes the place of the second WM_LBUTTONDOWN of a double click, so a handler that counts presses
// has to treat both.
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
// Reaches the window that loses the capture, also when it released the capture itself; drag state
// is best ended here.
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
// Comes once for each tracking request, so a window that wants the next leave has to call
// _TrackMouseEvent again.
inline constexpr UINT WM_MOUSELEAVE = 0x02A3;
inline constexpr UINT BM_CLICK = 0x00F5;

// Command notifications.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
// Equal to CBN_SELCHANGE: a notification code has a meaning only together with the kind of control
// that sent it.
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;
inline constexpr UINT CLBN_CHKCHANGE = 40;

// Results of searches and selections of list and combo boxes.
inline constexpr int LB_ERR = -1;
// Valid indexes start at 0, so compare with this value; a plain truth test would take the first
// item for a failure and -1 for a success.
inline constexpr int CB_ERR = -1;

// Window styles.
inline constexpr DWORD WS_TABSTOP = 0x00010000;
// Starts a new group that runs to the next control with this style; automatic radio buttons clear
// each other within one group.
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_BORDER = 0x00800000;
// Contains the WS_BORDER bit, so a test for a caption must compare the whole mask: a window with
// only a border has 0x00800000 of the 0x00C00000.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
// The top bit of the 32-bit word; the unsigned DWORD keeps the value positive.
inline constexpr DWORD WS_POPUP = 0x80000000;

// Button styles.
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
// The automatic kinds change their own check state on a click; with the plain kinds the owner sets
// it.
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB;
// The kinds above are numbers, not flags, so mask with this before comparing. BS_AUTORADIOBUTTON
// (0x9), for example, contains the bit of BS_DEFPUSHBUTTON (0x1).
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_LEFT = 0x100;
inline constexpr DWORD BS_RIGHT = 0x200;
// Both BS_LEFT and BS_RIGHT together, so test for centring before testing either single bit.
inline constexpr DWORD BS_CENTER = 0x300;
inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

// Edit, static, list and combo box styles.
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD ES_READONLY = 0x800;
inline constexpr DWORD ES_NUMBER = 0x2000;
inline constexpr DWORD SS_CENTER = 0x1;
// A kind of static held in the low bits, not a flag: 0xE shares no bit with SS_CENTER but is still
// an alternative to it.
inline constexpr DWORD SS_BITMAP = 0xE;
inline constexpr DWORD SS_ETCHEDHORZ = 0x10;
inline constexpr DWORD SS_NOTIFY = 0x100;
inline constexpr DWORD SS_CENTERIMAGE = 0x200;
// Without this style a list box does not report LBN_ notifications to its parent.
inline constexpr DWORD LBS_NOTIFY = 0x1;
inline constexpr DWORD LBS_SORT = 0x2;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x10;
// Lets an owner-drawn list keep its items' text; without it such a list holds only the item data.
inline constexpr DWORD LBS_HASSTRINGS = 0x40;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD CBS_DROPDOWN = 0x2;
// Includes the CBS_DROPDOWN bit, so compare the low two bits as a number: 2 has an editable field,
// 3 only a selection.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x40;
inline constexpr DWORD CBS_SORT = 0x100;
inline constexpr DWORD CBS_HASSTRINGS = 0x200;

// Showing windows.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// Hit-test codes and icon kinds.
inline constexpr WPARAM HTCAPTION = 2;
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;

// Virtual keys and mouse-button flags.
inline constexpr WPARAM VK_TAB = 0x09;
inline constexpr WPARAM VK_RETURN = 0x0D;
inline constexpr WPARAM VK_ESCAPE = 0x1B;
// Found in the wParam of mouse messages, where it tells whether the button is held during a move.
inline constexpr UINT MK_LBUTTON = 0x0001;

// Owner-drawn item descriptions.
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 1;
inline constexpr UINT ODA_SELECT = 2;
inline constexpr UINT ODA_FOCUS = 4;
// The ODS_ states are bits that combine: a selected item with the focus has 0x11.
inline constexpr UINT ODS_SELECTED = 0x01;
inline constexpr UINT ODS_GRAYED = 0x02;
inline constexpr UINT ODS_DISABLED = 0x04;
inline constexpr UINT ODS_CHECKED = 0x08;
inline constexpr UINT ODS_FOCUS = 0x10;
inline constexpr UINT ODS_DEFAULT = 0x20;

// Text drawing.
inline constexpr UINT DT_LEFT = 0x0;
inline constexpr UINT DT_CENTER = 0x1;
inline constexpr UINT DT_RIGHT = 0x2;
// Has an effect only together with DT_SINGLELINE, as does DT_BOTTOM.
inline constexpr UINT DT_VCENTER = 0x4;
inline constexpr UINT DT_BOTTOM = 0x8;
inline constexpr UINT DT_WORDBREAK = 0x10;
inline constexpr UINT DT_SINGLELINE = 0x20;
// Without it an ampersand is not drawn but underlines the character after it, which spoils text
// from users or files.
inline constexpr UINT DT_NOPREFIX = 0x800;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Three-dimensional edges: the outer and inner halves, and the sides to draw.
inline constexpr UINT BDR_RAISEDOUTER = 0x1;
inline constexpr UINT BDR_SUNKENOUTER = 0x2;
inline constexpr UINT BDR_RAISEDINNER = 0x4;
inline constexpr UINT BDR_SUNKENINNER = 0x8;
// Each edge joins one outer and one inner half: raised is 0x5, sunken 0xA, and etched 0x6, a
// sunken line beside a raised one.
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
// The four sides are one bit each, so this value asks for all of them.
inline constexpr UINT BF_RECT = 0xF;

// Stretch modes, blits and bitmap formats.
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD BI_RGB = 0;

// Mouse tracking.
inline constexpr DWORD TME_LEAVE = 0x00000002;
// Modifies a request instead of standing alone: _TrackMouseEvent refuses it without TME_LEAVE, so
// cancelling takes 0x80000002.
inline constexpr DWORD TME_CANCEL = 0x80000000;
inline constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;

// Class styles of registered window classes.
inline constexpr UINT CS_DBLCLKS = 0x0008;

// System colours of the classic scheme.
inline constexpr int COLOR_WINDOW = 5;
// GetSysColor casts these indexes straight to the core's colour enumeration, so the two numberings
// must stay equal.
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
// A second name for the same index; a switch over colours cannot list both.
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
inline constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
