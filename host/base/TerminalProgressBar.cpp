// A carriage return and an erase to the line's end redraw the bar without scrolling.
#include "host/base/TerminalProgressBar.h"

#include "host/base/Utf8Text.h"

#include <unistd.h>

#include <algorithm>

namespace base {

namespace {

constexpr int bar_cells = 30;
constexpr auto min_redraw_interval = std::chrono::milliseconds(100);

}

TerminalProgressBar::TerminalProgressBar(int descriptor)
    : m_descriptor(descriptor)
{
}

TerminalProgressBar::~TerminalProgressBar() { finish(); }

void TerminalProgressBar::start(std::string_view label, std::uint64_t total)
{
    // A file name in the label must not drive the terminal.
    m_label = shown_safely(label);
    m_total = total;
    m_shown_percent = -1;
    m_active = true;
    draw(0);
}

void TerminalProgressBar::set_position(std::uint64_t position)
{
    if (!m_active)
        return;
    int const percent = m_total == 0 ? 100 : static_cast<int>(std::min<std::uint64_t>(position, m_total) * 100 / m_total);
    auto const now = std::chrono::steady_clock::now();
    if (percent == m_shown_percent || now - m_last_draw < min_redraw_interval)
        return;
    draw(percent);
}

void TerminalProgressBar::finish()
{
    if (!m_active)
        return;
    m_active = false;
    write("\r\x1b[K");
}

void TerminalProgressBar::draw(int percent)
{
    int const filled = percent * bar_cells / 100;
    std::string const percent_text = std::to_string(percent);
    write("\r" + m_label + " [" + std::string(filled, '#') + std::string(bar_cells - filled, '-') + "] "
        + std::string(3 - std::min<std::size_t>(percent_text.size(), 3), ' ') + percent_text + "%\x1b[K");
    m_shown_percent = percent;
    m_last_draw = std::chrono::steady_clock::now();
}

void TerminalProgressBar::write(std::string const& text) const
{
    // A bar that cannot be written is no reason to stop the work it shows.
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t const written = ::write(m_descriptor, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

}
