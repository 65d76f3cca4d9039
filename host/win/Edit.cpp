// Edit controls: typing rules, change notifications and the classic sunken field.
#include "host/win/Edit.h"

#include "host/base/CodePage.h"
#include "host/win/ClassicLook.h"
#include "host/win/WindowSystem.h"

#include <cctype>

namespace win {

namespace {

// The UTF-8 characters of text, each as its byte sequence.
std::vector<std::string_view> characters(std::string_view text)
{
    // The views point into the bytes of text, so the result must not outlive the string behind it.
    std::vector<std::string_view> result;
    // The loop header has no increment: each pass advances by the byte length of the character it
    // just took.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t const n = base::utf8_character_length(text, i);
        result.push_back(text.substr(i, n));
        i += n;
    }
    return result;
}

}

Edit::Edit(WindowSystem& system, std::string text, std::uint32_t style, int id)
    : Window(system, "Edit", style, id)
{
    store_text(std::move(text));
}

void Edit::on_text_changed()
{
    // The window system notifies programmatic changes too, which framework code relies on.
    notify_parent(notify::edit_update);
    notify_parent(notify::edit_change);
}

// Inside the two-pixel sunken border, with a pixel of margin.
IntRect Edit::text_area() const { return client_rect().inflated(-3); }

// Judges the whole text as it would stand after the next character, while is_digit describes only
// that newest character.
bool Edit::accepts(std::string const& candidate, bool is_digit) const
{
    if ((style() & edit_style::number) && !is_digit)
        return false;
    // The limit is two pixels narrower than the text area: in a client area 100 pixels wide the
    // area is 94 and text up to 92 is accepted.
    if (!(style() & edit_style::auto_horizontal_scroll))
        return font()->measure(candidate).width <= text_area().width() - 2;
    return true;
}

// Builds the new text up from nothing, so the first accepted character replaces the old contents.
// If every character is refused, set_text is never reached and the old text stays.
void Edit::type_replacing(std::string_view typed)
{
    if (!is_enabled() || (style() & edit_style::read_only))
        return;
    // Deleting from a field that is already empty changes nothing, so set_text is skipped.
    if (typed.empty()) {
        if (!text().empty())
            set_text({});
        return;
    }
    std::string shown;
    for (std::string_view ch : characters(typed)) {
        std::string piece(ch);
        // Only single-byte characters change case; longer UTF-8 sequences pass through as typed.
        // The cast matters because toupper and tolower are undefined for negative char values.
        if (ch.size() == 1 && (style() & edit_style::uppercase))
            piece = char(std::toupper(static_cast<unsigned char>(ch[0])));
        else if (ch.size() == 1 && (style() & edit_style::lowercase))
            piece = char(std::tolower(static_cast<unsigned char>(ch[0])));
        bool const is_digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
        std::string candidate = shown + piece;
        // A refused character is skipped, not the rest of the input: typing "1a2" into a
        // digits-only field sets "1" and then "12".
        if (!accepts(candidate, is_digit))
            continue;
        shown = std::move(candidate);
        set_text(shown);
    }
}

LResult Edit::default_procedure(Message const& message)
{
    switch (message.id) {
    case msg::left_button_down:
    case msg::left_button_double_click:
        system().set_focus(this);
        return 0;
    case msg::set_focus:
        notify_parent(notify::edit_set_focus);
        invalidate();
        return 0;
    case msg::kill_focus:
        notify_parent(notify::edit_kill_focus);
        invalidate();
        return 0;
    default:
        return Window::default_procedure(message);
    }
}

void Edit::paint(DeviceContext& dc)
{
    paint_field(dc, client_rect(), is_enabled() && !(style() & edit_style::read_only));
    // The low two style bits hold the alignment; anything other than center or right is drawn at
    // the left.
    auto const align = style() & 3;
    unsigned format = text_format::single_line | text_format::vcenter | text_format::no_prefix;
    format |= align == edit_style::center ? text_format::center : align == edit_style::right ? text_format::right : text_format::left;
    // One asterisk stands for each character, not each byte, so a three-byte CJK character shows
    // as a single one.
    std::string const shown = (style() & edit_style::password) ? std::string(characters(text()).size(), '*') : text();
    dc.set_background_mode(BackgroundMode::Transparent);
    dc.set_text_color(system_color(is_enabled() ? SystemColor::WindowText : SystemColor::GrayText));
    dc.draw_text(shown, text_area(), format);
}

}
