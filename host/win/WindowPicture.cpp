// Painting a window tree into a picture, and numbered dialog pictures.
#include "host/win/WindowPicture.h"

#include "host/win/DeviceContext.h"
#include "host/win/Dialog.h"
#include "host/win/MessageBoxWindow.h"
#include "host/win/Png.h"
#include "host/win/WindowSystem.h"

#include <cstdio>

namespace win {

namespace {

// Renders a window tree off screen and saves it under numbered names. picture_of makes a
// window-sized canvas, draws the frame with paint_caption, then lets paint_tree send each shown
// window its erase and paint messages, parents before children. Sending these messages clears the
// windows' paint marks as a side effect. DialogPictureWriter turns the result into a file, and its
// counter supplies the number in the name.
void paint_caption(DeviceContext& dc, Window const& window)
{
    IntRect const outer { 0, 0, window.rect().width(), window.rect().height() };
    dc.fill_rect(outer, system_color(SystemColor::ButtonFace));
    dc.draw_edge(outer, Edge::Raised);
    IntRect const frame = window.frame();
    // A top width no larger than the side border leaves no room for a caption, so only the raised
    // frame is drawn. With left 3 and top 22 the bar covers rows 3 to 20.
    if (frame.top <= frame.left)
        return;
    IntRect const bar { frame.left, frame.left, outer.right - frame.right, frame.top - 1 };
    Color const from = system_color(SystemColor::ActiveCaption), to = system_color(SystemColor::GradientActiveCaption);
    for (int x = bar.left; x < bar.right; ++x) {
        // t runs from 0 at the first column to 255 at the last: in a bar 101 wide, column 50 gives
        // 50 * 255 / 100 = 127. The width test avoids a division by zero for a single column.
        int const t = bar.width() > 1 ? (x - bar.left) * 255 / (bar.width() - 1) : 0;
        auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t((a * (255 - t) + b * t) / 255); };
        dc.fill_rect({ x, bar.top, x + 1, bar.bottom }, { mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue) });
    }
    int text_left = bar.left + 3;
    if (Icon const& icon = window.icon(icon_small)) {
        // Icons are drawn at the small size; a larger picture is cut to it.
        DeviceContext caption_icon(dc.target(), { bar.left + 1, bar.top + 1 }, IntRect::from_size({ bar.left + 1, bar.top + 1 }, { 16, 16 }), nullptr);
        caption_icon.draw_bitmap({}, *icon);
        // The icon ends at bar.left + 17 and the text now starts at bar.left + 20, which keeps a
        // gap of three pixels.
        text_left += 17;
    }
    if (window.style() & style::system_menu) {
        // The close box: a small raised button with a cross.
        IntRect const box { bar.right - 18, bar.top + 2, bar.right - 2, bar.bottom - 2 };
        dc.fill_rect(box, system_color(SystemColor::ButtonFace));
        dc.draw_edge(box, Edge::Raised);
        IntPoint const c = box.center();
        for (int i = -3; i <= 3; ++i) {
            for (int t = 0; t < 2; ++t) {
                dc.set_pixel({ c.x + i + t - 1, c.y + i }, system_color(SystemColor::ButtonText));
                dc.set_pixel({ c.x - i + t - 1, c.y + i }, system_color(SystemColor::ButtonText));
            }
        }
    }
    auto bold = Font::create({ window.font()->description().face, window.font()->description().height, 700, false, false });
    // If the bold face cannot be made, the caption is still drawn in the font the context already
    // has.
    if (!bold.is_error())
        dc.select_font(bold.release_value());
    dc.set_background_mode(BackgroundMode::Transparent);
    dc.set_text_color(system_color(SystemColor::CaptionText));
    dc.draw_text(window.text(), { text_left, bar.top, bar.right - 20, bar.bottom }, text_format::single_line | text_format::vcenter | text_format::no_prefix);
}

void paint_tree(std::shared_ptr<Canvas> const& canvas, Window& window, IntPoint screen_origin, IntRect clip)
{
    if (!window.is_shown())
        return;
    IntPoint const client = window.client_to_screen({}) - screen_origin;
    // Children receive this area as their clip, so a descendant cannot paint outside the client
    // area of any ancestor.
    IntRect const area = IntRect::from_size(client, window.client_rect().size()).intersected(clip);
    DeviceContext dc(canvas, client, area, window.font());
    // The messages carry the address of a local context, so they must be sent, not posted: it is
    // gone when this call ends.
    window.send(msg::erase_background, WParam(&dc));
    window.send(msg::paint, WParam(&dc));
    window.mark_painted();
    // Oldest first, so newer siblings paint over older ones, the same stacking that
    // window_from_point assumes.
    for (auto const& child : window.children())
        paint_tree(canvas, *child, screen_origin, area);
}

}

base::ErrorOr<Canvas> picture_of(Window& window)
{
    IntRect const screen = window.screen_rect();
    auto canvas = std::make_shared<Canvas>(TRY(Canvas::create(screen.size(), system_color(SystemColor::ButtonFace))));
    IntRect const frame = window.frame();
    if (frame != IntRect {}) {
        DeviceContext dc(canvas, {}, canvas->bounds(), window.font());
        paint_caption(dc, window);
    }
    // The style bit is set directly because show would send show_window and let handlers react to
    // a showing that never happens. Hidden children keep their state and stay out of the picture.
    bool const was_shown = window.is_shown();
    // A picture shows the window even while it is hidden, as the framework's print message does.
    if (!was_shown)
        window.set_style(window.style() | style::visible);
    paint_tree(canvas, window, screen.top_left(), canvas->bounds());
    if (!was_shown)
        window.set_style(window.style() & ~style::visible);
    return std::move(*canvas);
}

Dialog* topmost_dialog(WindowSystem& system)
{
    auto const windows = system.top_level_windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (auto* dialog = dynamic_cast<Dialog*>(*it); dialog && dialog->is_shown())
            return dialog;
    }
    return nullptr;
}

base::ErrorOr<std::string> DialogPictureWriter::write(Window& window, std::string_view label)
{
    char number[16];
    // The count rises before anything can fail, so a failed picture leaves a gap in the numbering.
    // Count 7 gives "007-", and 1000 simply widens to "1000-".
    std::snprintf(number, sizeof number, "%03d-", ++m_count);
    std::string const path = m_folder + "/" + number + std::string(label) + ".png";
    TRY(write_png(TRY(picture_of(window)), path));
    return path;
}

base::ErrorOr<std::string> DialogPictureWriter::write_dialog(Dialog& dialog)
{
    std::string const label = dialog.template_id() == message_box_template_id ? "message-box" : "dialog-" + std::to_string(dialog.template_id());
    return write(dialog, label);
}

base::ErrorOr<std::optional<std::string>> DialogPictureWriter::write_topmost_dialog(WindowSystem& system)
{
    Dialog* dialog = topmost_dialog(system);
    // Having no dialog is a success with an empty optional, which callers can tell apart from a
    // failed write.
    if (!dialog)
        return std::optional<std::string> {};
    return std::optional<std::string> { TRY(write_dialog(*dialog)) };
}

}
