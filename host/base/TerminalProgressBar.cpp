// A carriage return and an erase to the line's end redraw the bar without scrolling.
#include "host/base/TerminalProgressBar.h"

#include "host/base/Utf8Text.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace base {

namespace {

constexpr int bar_cells = 30;
// " [" + the cells + "] " + "100%", and a column left free so that the line never wraps.
constexpr std::size_t bar_columns = bar_cells + 9;
constexpr auto min_redraw_interval = std::chrono::milliseconds(100);

std::size_t terminal_columns(int descriptor)
{
    winsize size {};
    if (::ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return 80;
    return size.ws_col;
}

// A label too long for the line keeps its first word (what is done) and the end of the rest
// (a path ends in the file's name): a line that wraps could not be redrawn in place.
std::string fitted(std::string label, std::size_t room)
{
    if (display_width(label) <= room)
        return label;
    std::size_t const space = label.find(' ');
    std::string const head = (space == std::string::npos ? std::string() : label.substr(0, space + 1)) + "...";
    std::size_t at = space == std::string::npos ? 0 : space + 1;
    while (at < label.size() && display_width(head) + display_width(std::string_view(label).substr(at)) > room) {
        auto const character = decode_utf8_at(label, at);
        at += character ? character->length : 1;
    }
    return head + label.substr(at);
}

}

TerminalProgressBar::TerminalProgressBar(int descriptor)
    : m_descriptor(descriptor)
{
}

TerminalProgressBar::~TerminalProgressBar() { finish(); }

void TerminalProgressBar::start(std::string_view label, std::uint64_t total)
{
    // A file name in the label must not drive the terminal.
    std::size_t const columns = terminal_columns(m_descriptor);
    m_label = fitted(shown_safely(label), columns > bar_columns ? columns - bar_columns : 0);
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
