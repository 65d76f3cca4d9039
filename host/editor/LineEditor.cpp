// Raw-mode line editing.
#include "host/editor/LineEditor.h"

#include "host/base/AsciiCase.h"
#include "host/base/CodePage.h"
#include "host/base/Utf8Text.h"
#include "host/editor/InterruptKey.h"

#include <algorithm>
#include <cerrno>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace editor {

namespace {

// Keys come one at a time and unechoed while it lives; signals keep working, so Ctrl-C still
// reaches the interrupt key and Ctrl-Z still suspends.
class RawMode {
public:
    explicit RawMode(int descriptor)
        : m_descriptor(descriptor)
    {
        // When the settings cannot be read, m_active stays false and the destructor leaves the
        // terminal alone.
        if (::tcgetattr(descriptor, &m_saved) != 0)
            return;
        termios raw = m_saved;
        // ISIG is left set, which is what keeps Ctrl-C and Ctrl-Z working as signals. Output flags
        // are untouched too, so a written "\n" is still treated as it was before.
        raw.c_lflag &= ~tcflag_t(ICANON | ECHO | IEXTEN);
        // Without IXON, Ctrl-S and Ctrl-Q arrive as keys instead of stopping the output; without
        // ICRNL, Enter arrives as a carriage return.
        raw.c_iflag &= ~tcflag_t(IXON | ICRNL | INLCR);
        // A read waits for at least one byte, with no time limit.
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        // TCSADRAIN lets pending output finish first and, unlike TCSAFLUSH, keeps what was typed
        // ahead.
        m_active = ::tcsetattr(descriptor, TCSADRAIN, &raw) == 0;
    }
    ~RawMode()
    {
        if (m_active)
            ::tcsetattr(m_descriptor, TCSADRAIN, &m_saved);
    }
    RawMode(RawMode const&) = delete;
    RawMode& operator=(RawMode const&) = delete;

private:
    int m_descriptor;
    termios m_saved {};
    bool m_active { false };
};

std::size_t previous_character(std::string_view text, std::size_t at)
{
    // UTF-8 continuation bytes have the top bits 10, so this steps back to a lead byte. In a text
    // of one ASCII letter and a three-byte character, offset 4 goes to 1. Offset 0 stays 0.
    while (at > 0 && (static_cast<unsigned char>(text[--at]) & 0xC0) == 0x80) { }
    return at;
}

std::size_t common_prefix_length(std::vector<std::string> const& names)
{
    // The list must not be empty. Each name can only shorten the length, and letter case is
    // ignored: "LINE" and "lint" share 3.
    std::size_t length = names.front().size();
    for (auto const& name : names) {
        std::size_t same = 0;
        while (same < std::min(length, name.size()) && base::ascii_lower(name[same]) == base::ascii_lower(names.front()[same]))
            ++same;
        length = same;
    }
    return length;
}

}

LineEditor::LineEditor(int input, int output)
    : m_input(input)
    , m_output(output)
    , m_is_terminal(::isatty(input) && ::isatty(output))
    , m_keys(input)
{
}

void LineEditor::add_history(std::string line)
{
    // Only a repeat of the newest entry is dropped; the same line further back stays and is stored
    // again.
    if (line.empty() || (!m_history.empty() && m_history.back() == line))
        return;
    m_history.push_back(std::move(line));
}

void LineEditor::write(std::string_view text) const
{
    // A write may take only part of the text, so the rest is sent again. A signal only causes a
    // retry; on other failures the remaining text is dropped.
    while (!text.empty()) {
        ssize_t const written = ::write(m_output, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

EditedLine LineEditor::read_line(std::string_view prompt, bool with_history, Completer const& complete)
{
    m_line.clear();
    m_cursor = 0;
    // One past the newest entry stands for the line being typed, not for a history entry.
    m_history_at = m_history.size();
    if (!m_is_terminal)
        return read_plain(prompt);
    return read_from_terminal(prompt, with_history, complete);
}

EditedLine LineEditor::read_plain(std::string_view prompt)
{
    write(prompt);
    std::string line;
    while (true) {
        // A SIGINT makes the read below fail with EINTR, and the loop comes back here to see the
        // note. What was read of the line so far is dropped.
        if (InterruptKey::take_pressed())
            return { EditedLine::End::Escape, {} };
        char byte = 0;
        // Reading single bytes leaves everything after the newline in the input for the next call.
        ssize_t const got = ::read(m_input, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        // A last line without a newline is still delivered as entered; the end of input is
        // reported only when no bytes came before it.
        if (got <= 0)
            return { line.empty() ? EditedLine::End::EndOfInput : EditedLine::End::Enter, line };
        if (byte == '\n')
            return { EditedLine::End::Enter, line };
        line.push_back(byte);
    }
}

namespace {

// Columns of the terminal; a line longer than that is shown as the part around the cursor, since
// a wrapped line cannot be drawn again from its start.
std::size_t terminal_columns(int descriptor)
{
    winsize size {};
    if (::ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return 80;
    return size.ws_col;
}

}

void LineEditor::redraw(std::string_view prompt) const
{
    std::string_view const line = m_line;
    std::size_t const prompt_width = std::min<std::size_t>(base::display_width(prompt), 60);
    // One column stays free. With 80 columns and a prompt 9 wide, 70 are left for the text; the
    // room never falls below 10.
    std::size_t const room = std::max<std::size_t>(10, terminal_columns(m_output) - 1 - std::min(prompt_width, terminal_columns(m_output) - 1));
    // The part shown starts late enough for the cursor to be in it, and ends where it fills the room.
    std::size_t start = 0;
    while (base::display_width(line.substr(start, m_cursor - start)) > room)
        start += base::utf8_character_length(line, start);
    std::size_t end = start;
    while (end < line.size() && base::display_width(line.substr(start, end - start + base::utf8_character_length(line, end))) <= room)
        end += base::utf8_character_length(line, end);
    std::string shown = "\r";
    shown += prompt;
    shown += line.substr(start, end - start);
    shown += "\x1b[K";
    // The cursor goes back by display columns, not bytes. Nothing is sent for zero, because
    // terminals take a count of 0 as 1.
    if (std::size_t const behind = base::display_width(line.substr(m_cursor, end > m_cursor ? end - m_cursor : 0)); behind > 0)
        shown += "\x1b[" + std::to_string(behind) + "D";
    write(shown);
}

void LineEditor::recall(int step)
{
    if (step < 0 && m_history_at == 0)
        return;
    if (step > 0 && m_history_at == m_history.size())
        return;
    // The typed text is kept on leaving it, so Down past the newest entry brings it back. Edits to
    // a recalled entry are lost on the next step, and the history itself is unchanged.
    if (m_history_at == m_history.size())
        m_unsent = m_line;
    m_history_at = step < 0 ? m_history_at - 1 : m_history_at + 1;
    m_line = m_history_at == m_history.size() ? m_unsent : m_history[m_history_at];
    m_cursor = m_line.size();
}

void LineEditor::complete_word(std::string_view prompt, Completer const& complete)
{
    // Completion applies only to a first word with the cursor at its end; an empty Completer turns
    // it off.
    if (!complete || m_cursor != m_line.size() || m_line.empty() || m_line.find(' ') != std::string::npos)
        return;
    auto names = complete(m_line);
    if (names.empty())
        return;
    std::size_t const common = common_prefix_length(names);
    // With "L" typed and LINE and LINETYPE offered, the line becomes "LINE". If the next Tab
    // offers the same two, nothing can be added and they are listed.
    if (names.size() == 1 || common > m_line.size()) {
        m_line = names.size() == 1 ? names.front() : names.front().substr(0, common);
        m_cursor = m_line.size();
        return;
    }
    // Nothing more in common: show the choices under the line, which is then drawn again.
    std::sort(names.begin(), names.end());
    std::string listed = "\n";
    for (auto const& name : names)
        listed += name + "  ";
    write(listed + "\n");
    redraw(prompt);
}

EditedLine LineEditor::read_from_terminal(std::string_view prompt, bool with_history, Completer const& complete)
{
    RawMode const raw(m_input);
    redraw(prompt);
    while (true) {
        Key const key = m_keys.next();
        switch (key.kind) {
        case Key::Kind::Enter:
            // Moving to the end first leaves the end of the line on the screen, even if the cursor
            // was in an earlier part.
            m_cursor = m_line.size();
            redraw(prompt);
            write("\n");
            return { EditedLine::End::Enter, m_line };
        case Key::Kind::Escape:
        case Key::Kind::Interrupt:
            m_line.clear();
            m_cursor = 0;
            redraw(prompt);
            return { EditedLine::End::Escape, {} };
        case Key::Kind::InputClosed:
            return { EditedLine::End::EndOfInput, {} };
        // On a line with text this key deletes the character at the cursor instead of ending the
        // input.
        case Key::Kind::EndOfFile:
            if (m_line.empty())
                return { EditedLine::End::EndOfInput, {} };
            if (m_cursor < m_line.size())
                m_line.erase(m_cursor, base::utf8_character_length(m_line, m_cursor));
            break;
        case Key::Kind::Character:
            m_line.insert(m_cursor, key.text);
            // The key's text may be several bytes long, and the cursor counts bytes.
            m_cursor += key.text.size();
            break;
        case Key::Kind::Backspace:
            if (m_cursor > 0) {
                std::size_t const start = previous_character(m_line, m_cursor);
                m_line.erase(start, m_cursor - start);
                m_cursor = start;
            }
            break;
        case Key::Kind::Delete:
            if (m_cursor < m_line.size())
                m_line.erase(m_cursor, base::utf8_character_length(m_line, m_cursor));
            break;
        case Key::Kind::Left:
            m_cursor = previous_character(m_line, m_cursor);
            break;
        case Key::Kind::Right:
            if (m_cursor < m_line.size())
                m_cursor += base::utf8_character_length(m_line, m_cursor);
            break;
        case Key::Kind::Home:
            m_cursor = 0;
            break;
        case Key::Kind::End:
            m_cursor = m_line.size();
            break;
        case Key::Kind::Up:
        case Key::Kind::Down:
            if (with_history)
                recall(key.kind == Key::Kind::Up ? -1 : 1);
            break;
        case Key::Kind::Tab:
            complete_word(prompt, complete);
            break;
        case Key::Kind::KillLine:
            m_line.erase(0, m_cursor);
            m_cursor = 0;
            break;
        case Key::Kind::KillToEnd:
            m_line.erase(m_cursor);
            break;
        case Key::Kind::Ignored:
            continue;
        }
        redraw(prompt);
    }
}

}
