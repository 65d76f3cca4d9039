// Conversion between UTF-8 and the code pages that drawings of older releases are stored in.
#pragma once

#include "host/base/ErrorOr.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace base {

// A byte that does not decode in its code page becomes one private-use code point of plane 16,
// U+10FF00 plus the byte, so the text stays valid UTF-8 and encoding it writes the very same byte
// back (what Python's "surrogateescape" does with lone surrogates, which UTF-8 cannot hold).
// Text that genuinely holds one of these 256 code points is written as the raw byte.
constexpr char32_t kept_byte_first = 0x10FF00;
constexpr char32_t kept_byte_last = 0x10FFFF;

// What encoding does with a character the code page cannot represent.
enum class Unrepresentable {
    UnicodeEscape, // "\U+XXXX", as drawings store it (UTF-16 units beyond the basic plane)
    QuestionMark,
};

class CodePage {
public:
    // A drawing's code-page name ("ANSI_936", "ANSI_1252", "UTF-8"), compared without regard to case.
    // Fails for a name the host does not know.
    static ErrorOr<CodePage> create(std::string_view name);
    static CodePage utf8();

    CodePage(CodePage&&) noexcept;
    CodePage& operator=(CodePage&&) noexcept;
    ~CodePage();

    // The canonical drawing name: "ANSI_936", "UTF-8".
    std::string_view name() const;
    bool is_utf8() const;

    // Appends the UTF-8 form of bytes to out; returns how many bytes were kept undecoded.
    std::size_t decode(std::string_view bytes, std::string& out);
    std::string decode(std::string_view bytes);

    // The bytes of utf8 in this code page; kept bytes come back as themselves.
    std::string encode(std::string_view utf8, Unrepresentable = Unrepresentable::UnicodeEscape);

private:
    struct Converters;
    explicit CodePage(std::unique_ptr<Converters>);

    std::unique_ptr<Converters> m_converters;
};

// Replaces every "\U+XXXX" escape (four hex digits; a surrogate pair for two escapes in a row)
// with its character; an escape that names no character stays as written.
std::string decode_unicode_escapes(std::string_view text);
bool has_unicode_escape(std::string_view text);

// Appends the UTF-8 bytes of a code point; code points outside Unicode or surrogates are VERIFY failures.
void append_utf8(std::string& out, char32_t code_point);
// The bytes of the UTF-8 character that starts at `at`, told by its lead byte and cut at the end
// of text: how text is stepped through a character at a time. `at` must lie inside text.
std::size_t utf8_character_length(std::string_view text, std::size_t at);

}
