// Static controls: text labels, pictures showing a bitmap, and etched lines and frames.
#pragma once

#include "host/win/Window.h"

namespace win {

// Static styles; the values are the window system's own.
namespace static_style {
constexpr std::uint32_t left = 0x0;
constexpr std::uint32_t center = 0x1;
constexpr std::uint32_t right = 0x2;
constexpr std::uint32_t bitmap = 0xE;
constexpr std::uint32_t etched_horizontal = 0x10;
constexpr std::uint32_t etched_vertical = 0x11;
constexpr std::uint32_t etched_frame = 0x12;
constexpr std::uint32_t type_mask = 0x1F;
constexpr std::uint32_t no_prefix = 0x80;
constexpr std::uint32_t notify = 0x100;
// For text: one line, vertically centred; for a picture: centred in the control.
constexpr std::uint32_t center_image = 0x200;
constexpr std::uint32_t sunken = 0x1000;
}

class Static : public Window {
public:
    Static(WindowSystem&, std::string text, std::uint32_t style, int id);

    std::uint32_t type() const { return style() & static_style::type_mask; }
    // The picture of a bitmap static; returns the one it replaces. Without the centring style the
    // control takes the bitmap's size, as the window system sizes picture statics.
    Icon set_bitmap(Icon);
    Icon const& bitmap() const { return m_bitmap; }

    bool is_transparent_to_mouse() const override { return !(style() & static_style::notify); }

protected:
    void paint(DeviceContext&) override;

private:
    Icon m_bitmap;
};

}
