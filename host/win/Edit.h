// Single-line edit controls: text set by the program or typed by the user, with digits-only and
// horizontal-scroll styles, and the change notifications the window system sends for both.
#pragma once

#include "host/win/Window.h"

#include <string_view>

namespace win {

// Edit styles; the values are the window system's own.
namespace edit_style {
constexpr std::uint32_t left = 0x0;
constexpr std::uint32_t center = 0x1;
constexpr std::uint32_t right = 0x2;
constexpr std::uint32_t uppercase = 0x8;
constexpr std::uint32_t lowercase = 0x10;
constexpr std::uint32_t password = 0x20;
constexpr std::uint32_t auto_horizontal_scroll = 0x80;
constexpr std::uint32_t read_only = 0x800;
constexpr std::uint32_t number = 0x2000;
}

class Edit : public Window {
public:
    Edit(WindowSystem&, std::string text, std::uint32_t style, int id);

    // What a person does: select all and type the text character by character (an empty text
    // deletes). Characters the style refuses are dropped: non-digits in a digits-only field, and
    // without horizontal scrolling whatever no longer fits the field. Each change notifies.
    void type_replacing(std::string_view text);

    LResult default_procedure(Message const&) override;

protected:
    void paint(DeviceContext&) override;
    void on_text_changed() override;

private:
    bool accepts(std::string const& candidate, bool is_digit) const;
    IntRect text_area() const;
};

}
