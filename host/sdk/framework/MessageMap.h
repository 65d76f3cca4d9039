// Message maps: constant tables of {message, notification, control id, handler} that a window's
// class declares and the framework walks, class by class up to the base, when a message arrives.
#pragma once

#include "host/sdk/framework/AfxConstants.h"

#include <variant>

class CDC;
class CWnd;
struct CREATESTRUCT;
using LPCREATESTRUCT = CREATESTRUCT*;

// The handler signatures the framework knows how to call, one per kind of message.
using AfxHandler = std::variant<std::monostate,
    void (CWnd::*)(),                        // command notifications, mouse leave
    void (CWnd::*)(UINT, CPoint),            // mouse moves and button presses
    BOOL (CWnd::*)(CDC*),                    // background erase
    void (CWnd::*)(CWnd*),                   // focus changes
    int (CWnd::*)(LPCREATESTRUCT),           // creation
    LRESULT (CWnd::*)(WPARAM, LPARAM)>;      // any message with its raw parameters

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode; // the notification of a command message
    UINT nID;   // the control of a command message
    AfxHandler pfn;
};

struct AFX_MSGMAP {
    AFX_MSGMAP const* (*pfnGetBaseMap)();
    AFX_MSGMAP_ENTRY const* lpEntries; // ends with an entry without a handler
};

#define DECLARE_MESSAGE_MAP()                                       \
protected:                                                          \
    static AFX_MSGMAP const* GetThisMessageMap();                   \
    AFX_MSGMAP const* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
    AFX_MSGMAP const* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
    AFX_MSGMAP const* theClass::GetThisMessageMap()                                      \
    {                                                                                    \
        using ThisClass = theClass;                                                      \
        using TheBaseClass = baseClass;                                                  \
        static AFX_MSGMAP_ENTRY const entries[] = {

#define END_MESSAGE_MAP()                                                                \
        { 0, 0, 0, AfxHandler {} }                                                       \
        };                                                                               \
        static AFX_MSGMAP const map { &TheBaseClass::GetThisMessageMap, &entries[0] };  \
        return &map;                                                                     \
    }

#define AFX_COMMAND_ENTRY(code, id, fn) \
    { WM_COMMAND, UINT(code), UINT(id), AfxHandler(static_cast<void (CWnd::*)()>(&ThisClass::fn)) },

#define ON_COMMAND(id, fn) AFX_COMMAND_ENTRY(BN_CLICKED, id, fn)
#define ON_BN_CLICKED(id, fn) AFX_COMMAND_ENTRY(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) AFX_COMMAND_ENTRY(BN_DOUBLECLICKED, id, fn)
#define ON_LBN_SELCHANGE(id, fn) AFX_COMMAND_ENTRY(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) AFX_COMMAND_ENTRY(LBN_DBLCLK, id, fn)
#define ON_CBN_SELCHANGE(id, fn) AFX_COMMAND_ENTRY(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) AFX_COMMAND_ENTRY(CBN_EDITCHANGE, id, fn)
#define ON_EN_CHANGE(id, fn) AFX_COMMAND_ENTRY(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) AFX_COMMAND_ENTRY(EN_KILLFOCUS, id, fn)
#define ON_CLBN_CHKCHANGE(id, fn) AFX_COMMAND_ENTRY(CLBN_CHKCHANGE, id, fn)

#define AFX_MESSAGE_ENTRY(message, type, fn) { message, 0, 0, AfxHandler(static_cast<type>(&ThisClass::fn)) },

#define ON_WM_CREATE() AFX_MESSAGE_ENTRY(WM_CREATE, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_ERASEBKGND() AFX_MESSAGE_ENTRY(WM_ERASEBKGND, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_MOUSEMOVE() AFX_MESSAGE_ENTRY(WM_MOUSEMOVE, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_MESSAGE_ENTRY(WM_LBUTTONDOWN, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MESSAGE_ENTRY(WM_LBUTTONUP, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MESSAGE_ENTRY(WM_LBUTTONDBLCLK, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_MOUSELEAVE() AFX_MESSAGE_ENTRY(WM_MOUSELEAVE, void (CWnd::*)(), OnMouseLeave)
#define ON_WM_KILLFOCUS() AFX_MESSAGE_ENTRY(WM_KILLFOCUS, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_SETFOCUS() AFX_MESSAGE_ENTRY(WM_SETFOCUS, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_MESSAGE(message, fn) AFX_MESSAGE_ENTRY(message, LRESULT (CWnd::*)(WPARAM, LPARAM), fn)
