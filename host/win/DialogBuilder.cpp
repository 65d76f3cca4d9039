// Dialogs from templates: the font and its base units, the frame, the controls and their pictures.
#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/Dialog.h"
#include "host/win/DibBlit.h"
#include "host/win/Edit.h"
#include "host/win/ListBox.h"
#include "host/win/Static.h"
#include "host/win/WindowSystem.h"

namespace win {

// Turns a dialog template into a hidden window with its controls. create_dialog makes the font
// first, because the font's metrics give the base units that convert the template's rectangles;
// the dialog follows, and then the controls in template order as its children. Bitmaps come from
// the caller's lookup and pass through screen_bitmap, which copies them into a canvas of their
// own. Once the dialog exists, a failure destroys it before the error is returned.
base::ErrorOr<Icon> screen_bitmap(DibView const& dib)
{
    // Checked here because the canvas below is sized from the view before stretch_dib makes its
    // own check.
    TRY(dib.validate());
    auto canvas = std::make_shared<Canvas>(TRY(Canvas::create({ dib.width, dib.rows() })));
    IntRect const whole { 0, 0, dib.width, dib.rows() };
    // Source and target are the same size, so this takes the one-to-one copy and the stretch mode
    // has no effect.
    TRY(stretch_dib(*canvas, whole, whole, whole, dib, StretchMode::ColorOnColor));
    return Icon(std::move(canvas));
}

namespace {

Window& create_control(WindowSystem& system, Dialog& dialog, DialogItem const& item)
{
    std::uint32_t const style = item.style | style::child | style::visible;
    switch (item.kind) {
    case ControlKind::Button:
        return system.create_window<Button>(&dialog, item.text, style, item.id);
    case ControlKind::Edit:
        return system.create_window<Edit>(&dialog, item.text, style, item.id);
    case ControlKind::Static:
        return system.create_window<Static>(&dialog, item.text, style, item.id);
    case ControlKind::ListBox:
        return system.create_window<ListBox>(&dialog, style, item.id);
    case ControlKind::ComboBox:
        return system.create_window<ComboBox>(&dialog, style, item.id);
    }
    // Reached only by a kind without a case above; a new ControlKind needs one.
    VERIFY_NOT_REACHED();
}

}

base::ErrorOr<Dialog*> create_dialog(WindowSystem& system, DialogTemplate const& dialog_template, Window* owner, BitmapLookup const& bitmaps)
{
    // The default 9 points become 9 * 96 / 72 = 12 pixels.
    auto font = TRY(Font::create({ dialog_template.font_face, points_to_pixels(dialog_template.font_points), 400, false, false }));
    DialogBaseUnits const units = DialogBaseUnits::of(*font);
    std::uint32_t const style = (dialog_template.style | style::popup) & ~style::visible;
    auto& dialog = system.create_window<Dialog>(nullptr, dialog_template.caption, style, dialog_template.id);
    dialog.set_owner(owner);
    dialog.set_font(font);
    dialog.set_base_units(units);
    IntRect const frame = dialog.frame();
    IntRect const client = units.to_pixels(dialog_template.rect);
    // The template's position counts from the owner's client area, or from the screen's corner
    // without an owner.
    IntPoint const origin = (owner ? owner->client_to_screen({}) : IntPoint {}) + client.top_left();
    // The template gives the client size, so the frame is added around it: a 300 x 200 client with
    // a 3-pixel border and an 18-pixel caption makes a 306 x 224 window.
    dialog.set_rect(IntRect::from_size(origin, { client.width() + frame.left + frame.right, client.height() + frame.top + frame.bottom }));
    // Must follow set_rect and set_owner, since centring reads the current size and the owner; it
    // replaces the position just set.
    if (dialog_template.style & dialog_style::center)
        dialog.center_on_owner();

    bool has_default = false;
    for (DialogItem const& item : dialog_template.items) {
        Window& control = create_control(system, dialog, item);
        // The first default push button in template order wins. The type is compared under its
        // mask because the other style bits may be set as well.
        if (!has_default && item.kind == ControlKind::Button && (item.style & button_style::type_mask) == button_style::default_push) {
            dialog.set_default_id(item.id);
            has_default = true;
        }
        control.set_font(font);
        IntRect r = units.to_pixels(item.rect);
        // A combo box's template height includes its drop-down list, so the window is cut to the
        // height of the closed field.
        if (auto* combo = dynamic_cast<ComboBox*>(&control))
            r.bottom = r.top + combo->field_height();
        control.set_rect(r);
        if (item.bitmap == 0)
            continue;
        // An empty lookup function is treated like a bitmap that was not found.
        Dib const* dib = bitmaps ? bitmaps(item.bitmap) : nullptr;
        if (!dib) {
            // The control goes with the dialog, so the message is built from the template alone.
            system.destroy_window(dialog);
            return base::Error::from_string("dialog " + std::to_string(dialog_template.id) + ": control " + std::to_string(item.id) + " shows bitmap " + std::to_string(item.bitmap) + ", which the module does not have");
        }
        auto picture = screen_bitmap(dib->view());
        if (picture.is_error()) {
            system.destroy_window(dialog);
            return base::Error::from_string("dialog " + std::to_string(dialog_template.id) + ": bitmap " + std::to_string(item.bitmap) + ": " + picture.error().message());
        }
        if (auto* picture_static = dynamic_cast<Static*>(&control))
            picture_static->set_bitmap(picture.release_value());
    }
    return &dialog;
}

}
