// Message box windows: the icon painted by code, the text measured, the buttons in a centred row.
#include "host/win/MessageBoxWindow.h"

#include "host/win/Button.h"
#include "host/win/DeviceContext.h"
#include "host/win/Static.h"
#include "host/win/WindowSystem.h"

#include <cmath>

namespace win {

namespace {

// Builds a message box as a hidden dialog with child windows for icon, text and buttons. The text
// is measured first, because the client size, the button row and the child positions all derive
// from its extent. Children are placed in client coordinates, then the dialog gets its outer size
// by adding the frame and is centred. The button ids are the command ids that the reply to the box
// is translated to.
constexpr int margin = 11;
constexpr int icon_size = 32;
constexpr IntSize button_size { 75, 23 };
constexpr int button_gap = 6;

struct ButtonLabel {
    int id;
    char const* text;
};

// The first entry becomes the default push button, so the order must agree with the button that a
// Default reply stands for in run_message_box.
std::vector<ButtonLabel> buttons_of(unsigned type)
{
    switch (type & message_box::buttons_mask) {
    case message_box::ok_cancel:
        return { { command_id::ok, "确定" }, { command_id::cancel, "取消" } };
    case message_box::yes_no:
        return { { command_id::yes, "是(&Y)" }, { command_id::no, "否(&N)" } };
    default:
        return { { command_id::ok, "确定" } };
    }
}

// The icon: a disc in the icon's colour with its sign on it.
class MessageIcon : public Window {
public:
    MessageIcon(WindowSystem& system, unsigned icon)
        : Window(system, "Static", style::child | style::visible, -1)
        , m_icon(icon)
    {
    }
    bool is_transparent_to_mouse() const override { return true; }

protected:
    void paint(DeviceContext& dc) override
    {
        struct Look {
            Color disc;
            Color sign;
            char const* text;
        };
        Look const look = m_icon == message_box::icon_stop ? Look { { 255, 0, 0 }, { 255, 255, 255 }, "×" }
            : m_icon == message_box::icon_question         ? Look { { 255, 255, 255 }, { 0, 0, 255 }, "?" }
            : m_icon == message_box::icon_exclamation      ? Look { { 255, 255, 0 }, { 0, 0, 0 }, "!" }
                                                           : Look { { 255, 255, 255 }, { 0, 0, 255 }, "i" };
        for (int y = 0; y < icon_size; ++y) {
            for (int x = 0; x < icon_size; ++x) {
                // The centre of pixels 0 to 31 is 15.5. Pixel (1, 15) lies about 14.51 away and
                // joins the black rim, (2, 15) at about 13.51 takes the disc colour, and the
                // corner (0, 0) at about 21.9 is left unpainted.
                double const d = std::hypot(x - 15.5, y - 15.5);
                if (d <= 15.5)
                    dc.set_pixel({ x, y }, d > 14.5 ? Color { 0, 0, 0 } : look.disc);
            }
        }
        auto font = Font::create({ "Arial", 24, 700, false, false });
        // Without the font the sign is still drawn, in whatever font the device context already
        // has.
        if (!font.is_error())
            dc.select_font(font.release_value());
        dc.set_background_mode(BackgroundMode::Transparent);
        dc.set_text_color(look.sign);
        dc.draw_text(look.text, { 0, 0, icon_size, icon_size }, text_format::single_line | text_format::center | text_format::vcenter | text_format::no_prefix);
    }

private:
    unsigned m_icon;
};

}

base::ErrorOr<Dialog*> create_message_box_window(WindowSystem& system, MessageBoxRequest const& request)
{
    std::uint32_t const style = style::popup | style::caption | style::system_menu | style::dialog_frame;
    auto& dialog = system.create_window<Dialog>(nullptr, request.caption, style, message_box_template_id);
    dialog.set_owner(request.owner);
    Font const& font = *system.default_gui_font();

    int text_width = 0, text_height = 0;
    std::string_view rest = request.text;
    while (true) {
        auto const end = rest.find('\n');
        IntSize const line = font.measure(rest.substr(0, end));
        text_width = std::max(text_width, line.width);
        // A blank line still takes a full font height, so empty lines and a trailing newline add
        // to the box's height.
        text_height += std::max(line.height, font.metrics().height());
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    unsigned const icon = request.type & message_box::icon_mask;
    // With an icon the text starts at 11 + 32 + 12 = 55, without one at 11.
    int const text_left = margin + (icon ? icon_size + 12 : 0);
    int const content_height = std::max(text_height, icon ? icon_size : 0);
    auto const labels = buttons_of(request.type);
    int const row_width = int(labels.size()) * button_size.width + (int(labels.size()) - 1) * button_gap;
    // The wider of text and button row decides. Two buttons need 2 * 75 + 6 = 156, so such a box
    // is at least 178 wide.
    int const client_width = std::max(text_left + text_width + margin, row_width + 2 * margin);
    int const row_top = margin + content_height + 12;
    IntSize const client { client_width, row_top + button_size.height + margin };

    if (icon) {
        auto& picture = system.create_window<MessageIcon>(&dialog, icon);
        picture.set_rect(IntRect::from_size({ margin, margin }, { icon_size, icon_size }));
    }
    auto& text = system.create_window<Static>(&dialog, request.text, style::child | style::visible | static_style::no_prefix, -1);
    // Text lower than the icon is centred beside it: 13 pixels of text next to the 32 pixel icon
    // start at 11 + 19 / 2 = 20. The static breaks at words, so the two spare pixels of width keep
    // a measured line from wrapping.
    text.set_rect(IntRect::from_size({ text_left, margin + (content_height - text_height) / 2 }, { text_width + 2, text_height }));
    int x = (client.width - row_width) / 2;
    for (ButtonLabel const& label : labels) {
        std::uint32_t const kind = label.id == labels.front().id ? button_style::default_push : button_style::push;
        auto& button = system.create_window<Button>(&dialog, label.text, style::child | style::visible | style::tab_stop | kind, label.id);
        button.set_rect(IntRect::from_size({ x, row_top }, button_size));
        x += button_size.width + button_gap;
    }
    IntRect const frame = dialog.frame();
    dialog.set_rect({ 0, 0, client.width + frame.left + frame.right, client.height + frame.top + frame.bottom });
    dialog.center_on_owner();
    return &dialog;
}

}
