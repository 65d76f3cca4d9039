// Decoding bytes from the terminal into keys.
#include "host/editor/TerminalKeys.h"

#include "host/editor/InterruptKey.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace editor {

namespace {

// Turns the bytes of a terminal into one Key for each call of next(). That call waits without
// limit for the first byte; after Esc or the lead byte of a longer UTF-8 character, the rest is
// read with a short timeout. Input passes through read_byte(), which also reports interrupts and a
// closed descriptor. The byte read ahead is the only decoding state kept from one call to the
// next.
constexpr int escape_sequence_gap_ms = 100;

Key key(Key::Kind kind) { return Key { kind, {} }; }

// The key a CSI or SS3 sequence ends in, with its first number ("3~" is Delete).
Key sequence_key(char final_byte, int number)
{
    switch (final_byte) {
    case 'A':
        return key(Key::Kind::Up);
    case 'B':
        return key(Key::Kind::Down);
    case 'C':
        return key(Key::Kind::Right);
    case 'D':
        return key(Key::Kind::Left);
    case 'H':
        return key(Key::Kind::Home);
    case 'F':
        return key(Key::Kind::End);
    case '~':
        // Terminals differ in the number they send for Home and End, so both pairs are taken.
        if (number == 1 || number == 7)
            return key(Key::Kind::Home);
        if (number == 4 || number == 8)
            return key(Key::Kind::End);
        if (number == 3)
            return key(Key::Kind::Delete);
        return key(Key::Kind::Ignored);
    default:
        return key(Key::Kind::Ignored);
    }
}

}

TerminalKeys::Read TerminalKeys::read_byte(unsigned char& byte, int timeout_ms)
{
    // A byte read ahead comes before the interrupt check and without waiting, so keys keep the
    // order they were typed in.
    if (m_read_ahead) {
        byte = *std::exchange(m_read_ahead, std::nullopt);
        return Read::Byte;
    }
    while (true) {
        // A signal that breaks off poll() or read() leads back here, so a press noted by then is
        // returned before the next wait.
        if (InterruptKey::take_pressed())
            return Read::Interrupt;
        pollfd waiting { m_descriptor, POLLIN, 0 };
        int const ready = ::poll(&waiting, 1, timeout_ms);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Read::Timeout;
        if (ready < 0)
            return Read::Closed;
        ssize_t const got = ::read(m_descriptor, &byte, 1);
        if (got == 1)
            return Read::Byte;
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A read of 0 bytes, the end of input, arrives here along with lasting errors.
        return Read::Closed;
    }
}

Key TerminalKeys::next()
{
    unsigned char byte = 0;
    switch (read_byte(byte, -1)) {
    case Read::Interrupt:
        return key(Key::Kind::Interrupt);
    // With a timeout of -1 poll() cannot time out, so Timeout stands here only to complete the
    // switch.
    case Read::Closed:
    case Read::Timeout:
        return key(Key::Kind::InputClosed);
    case Read::Byte:
        break;
    }
    switch (byte) {
    case '\r':
    case '\n':
        return key(Key::Kind::Enter);
    case 0x7F:
    case 0x08:
        return key(Key::Kind::Backspace);
    case '\t':
        return key(Key::Kind::Tab);
    case 0x01:
        return key(Key::Kind::Home);
    case 0x05:
        return key(Key::Kind::End);
    case 0x02:
        return key(Key::Kind::Left);
    case 0x06:
        return key(Key::Kind::Right);
    case 0x10:
        return key(Key::Kind::Up);
    case 0x0E:
        return key(Key::Kind::Down);
    case 0x15:
        return key(Key::Kind::KillLine);
    case 0x0B:
        return key(Key::Kind::KillToEnd);
    case 0x04:
        return key(Key::Kind::EndOfFile);
    // Ctrl-C arrives as a byte when the terminal does not turn it into a signal; both ways give
    // the same key.
    case 0x03:
        return key(Key::Kind::Interrupt);
    case 0x1B:
        return escape_sequence();
    default:
        break;
    }
    if (byte < 0x20)
        return key(Key::Kind::Ignored);
    return character(byte);
}

Key TerminalKeys::escape_sequence()
{
    unsigned char introducer = 0;
    auto const after_escape = read_byte(introducer, escape_sequence_gap_ms);
    if (after_escape == Read::Interrupt)
        return key(Key::Kind::Interrupt);
    if (after_escape != Read::Byte)
        return key(Key::Kind::Escape);
    // Esc pressed twice in quick succession (to leave a prompt and the dialog behind it) is two Escs.
    if (introducer == 0x1B) {
        // Kept for the next call, where it may start a sequence of its own: Esc Esc [ A gives
        // Escape, then Up.
        m_read_ahead = introducer;
        return key(Key::Kind::Escape);
    }
    if (introducer != '[' && introducer != 'O')
        return key(Key::Kind::Ignored);  // Alt with a key
    int number = 0;
    // In "[3~" the digit makes number 3 and "~", within 0x40 to 0x7E, ends the sequence as Delete.
    for (unsigned char byte = 0; read_byte(byte, escape_sequence_gap_ms) == Read::Byte;) {
        if (byte >= '0' && byte <= '9')
            number = number * 10 + (byte - '0');
        else if (byte >= 0x40 && byte <= 0x7E)
            return sequence_key(static_cast<char>(byte), number);
        else if (byte != ';')
            break;
    }
    return key(Key::Kind::Ignored);
}

Key TerminalKeys::character(unsigned char lead)
{
    Key typed { Key::Kind::Character, std::string(1, static_cast<char>(lead)) };
    // The lead byte's high bits tell how many bytes follow: 0xE4 masked with 0xF0 is 0xE0, so two
    // more are read.
    int const continuation = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    for (int i = 0; i < continuation; ++i) {
        unsigned char byte = 0;
        if (read_byte(byte, escape_sequence_gap_ms) != Read::Byte || (byte & 0xC0) != 0x80)
            return key(Key::Kind::Ignored);
        typed.text.push_back(static_cast<char>(byte));
    }
    // Such a byte matched no lead pattern, so it cannot begin a UTF-8 character.
    if (continuation == 0 && lead >= 0x80)
        return key(Key::Kind::Ignored);
    return typed;
}

}
