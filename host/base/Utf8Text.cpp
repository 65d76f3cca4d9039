// UTF-8 decoding, terminal widths and escaping.
#include "host/base/Utf8Text.h"

#include <array>
#include <cstdio>

namespace base {

// The lead byte fixes the length, its share of the bits and the smallest code point that length
// may encode; each continuation byte then adds six bits. E2 82 AC goes 0x2, 0x82, 0x20AC. The lead
// is read before any bounds check, so `at` must be below text.size(), as the loops here ensure.
std::optional<Utf8Character> decode_utf8_at(std::string_view text, std::size_t at)
{
    auto const byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char const lead = byte(at);
    if (lead < 0x80)
        return Utf8Character { lead, 1 };
    std::size_t length = 0;
    char32_t code_point = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code_point = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code_point = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code_point = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte or one from 0xF8 up cannot begin a character.
        return std::nullopt;
    }
    // Tested before the continuation bytes are read, so a character cut off by the end of the text
    // is refused without reading past it.
    if (at + length > text.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        code_point = (code_point << 6) | (byte(at + i) & 0x3F);
    }
    // C0 80 would decode to 0, below the two-byte minimum of 0x80, so an overlong spelling cannot
    // pass for the plain character.
    if (code_point < minimum || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
        return std::nullopt;
    return Utf8Character { code_point, length };
}

bool is_valid_utf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        auto const character = decode_utf8_at(text, at);
        if (!character)
            return false;
        at += character->length;
    }
    return true;
}

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The wide blocks a terminal gives two columns: Hangul Jamo, CJK, Hangul syllables, compatibility
// ideographs, full-width forms and the supplementary ideographic planes.
constexpr std::array wide_ranges {
    Range { 0x1100, 0x115F }, Range { 0x2E80, 0x303E }, Range { 0x3041, 0x33FF }, Range { 0x3400, 0x4DBF },
    Range { 0x4E00, 0x9FFF }, Range { 0xA000, 0xA4CF }, Range { 0xAC00, 0xD7A3 }, Range { 0xF900, 0xFAFF },
    Range { 0xFE30, 0xFE4F }, Range { 0xFF00, 0xFF60 }, Range { 0xFFE0, 0xFFE6 }, Range { 0x1F300, 0x1F64F },
    Range { 0x20000, 0x3FFFD },
};

constexpr std::array combining_ranges {
    Range { 0x0300, 0x036F }, Range { 0x200B, 0x200F }, Range { 0x20D0, 0x20FF }, Range { 0xFE20, 0xFE2F },
};

bool in(auto const& ranges, char32_t code_point)
{
    for (auto const& range : ranges)
        if (code_point >= range.first && code_point <= range.last)
            return true;
    return false;
}

bool is_control(char32_t code_point) { return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0); }

void append_escape(std::string& out, unsigned value)
{
    if (value == 0x1B) {
        out += "\\e";
        return;
    }
    // Callers pass a single byte or a control code point below 0xA0, so two hex digits suffice:
    // four characters and the terminating null fit in eight.
    std::array<char, 8> digits {};
    std::snprintf(digits.data(), digits.size(), "\\x%02X", value);
    out += digits.data();
}

}

std::size_t display_width(std::string_view utf8)
{
    std::size_t width = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        auto const character = decode_utf8_at(utf8, at);
        if (!character) {
            // A malformed byte counts as one column and is stepped over alone, so decoding can
            // pick up again at the next byte.
            ++width, ++at;
            continue;
        }
        at += character->length;
        if (is_control(character->code_point) || in(combining_ranges, character->code_point))
            continue;
        width += in(wide_ranges, character->code_point) ? 2 : 1;
    }
    return width;
}

namespace {

// Appends up to max_characters characters of text, safely; returns whether all of it went.
bool append_safely(std::string& out, std::string_view text, bool keep_line_ends, std::size_t max_characters)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        // Tested only while text remains, so a text of exactly max_characters counts as complete:
        // with a limit of 3, "abc" returns true and "abcd" stops after "abc".
        if (characters == max_characters)
            return false;
        auto const character = decode_utf8_at(text, at);
        if (!character) {
            // Each malformed byte counts as one character towards the limit, though its escape
            // takes four.
            append_escape(out, static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        bool const passes = keep_line_ends && (character->code_point == '\n' || character->code_point == '\t');
        if (is_control(character->code_point) && !passes)
            append_escape(out, character->code_point);
        else
            out.append(text.substr(at, character->length));
        at += character->length;
    }
    return true;
}

}

std::string shown_safely(std::string_view text, bool keep_line_ends)
{
    std::string out;
    out.reserve(text.size());
    // No character is shorter than a byte, so this limit is never reached with text left over and
    // the result can be ignored.
    append_safely(out, text, keep_line_ends, text.size());
    return out;
}

std::string excerpt(std::string_view text, std::size_t max_characters)
{
    std::string out;
    if (!append_safely(out, text, false, max_characters))
        out += "...";
    return out;
}

}
