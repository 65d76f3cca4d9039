// Dialog windows: created from a template with their controls, ended with a result, centred on their
// owner, and with the dialog manager's keyboard rules for Enter and Esc.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Dib.h"
#include "host/win/DialogTemplate.h"
#include "host/win/DialogUnits.h"
#include "host/win/Window.h"

#include <functional>

namespace win {

class Dialog : public Window {
public:
    Dialog(WindowSystem&, std::string caption, std::uint32_t style, int template_id);

    // A dialog's window id is its template's id.
    int template_id() const { return id(); }
    // The window the dialog belongs to (its parent in the framework's sense); it is not a child of it.
    Window* owner() const { return m_owner; }
    void set_owner(Window* owner) { m_owner = owner; }
    DialogBaseUnits const& base_units() const { return m_units; }
    void set_base_units(DialogBaseUnits units) { m_units = units; }

    // The control with the id; fails naming the dialog and the id when it has none.
    base::ErrorOr<Window*> control(int id) const;

    // Marks the dialog to close with the result once the current handler returns.
    void end(int result);
    bool has_ended() const { return m_ended; }
    int result() const { return m_result; }

    // Centres the window on its owner, or on the screen without one, kept on the screen.
    void center_on_owner();
    // The command Enter sends when no push button has the focus: the template's default push
    // button, else OK. Kept when a framework later restyles that button as owner-drawn.
    int default_id() const { return m_default_id; }
    void set_default_id(int id) { m_default_id = id; }

    // The dialog manager's part of a queued message: Enter and Esc become commands. True when it took the message.
    bool handle_dialog_key(Message const&);

    LResult default_procedure(Message const&) override;

private:
    // Sends the command of the control id, unless that control exists and is disabled.
    void send_command(int id);

    Window* m_owner { nullptr };
    DialogBaseUnits m_units;
    int m_default_id { 1 };
    bool m_ended { false };
    int m_result { 0 };
};

// Sends the init-dialog message with the framework's parameter; when the handler asks for it (a
// non-zero result) the first shown, enabled tab stop gets the focus, as the dialog manager does.
void initialize_dialog(Dialog&, LParam parameter = 0);

// The non-client widths of a dialog frame with a caption: a 3-pixel border and an 18-pixel caption bar.
IntRect dialog_frame_widths(std::uint32_t style);

// Bitmap resources of picture statics, by id; null when the module has no such bitmap.
using BitmapLookup = std::function<Dib const*(int id)>;

// Makes the dialog and its controls from the template, hidden, in the template's font, placed at the
// template's position in the owner's client area (centred with the centring style). Fails when the
// font is missing or a picture static names a bitmap that does not exist.
base::ErrorOr<Dialog*> create_dialog(WindowSystem&, DialogTemplate const&, Window* owner, BitmapLookup const&);

// A bitmap converted for the screen, as loading a bitmap resource gives it.
base::ErrorOr<Icon> screen_bitmap(DibView const&);

}
