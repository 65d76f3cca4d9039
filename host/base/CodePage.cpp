// Code-page conversion through glibc iconv, with undecodable bytes kept as private-use code points.
#include "host/base/CodePage.h"

#include "host/base/AsciiCase.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <utility>

namespace base {

namespace {

// One row ties the name a drawing uses to the names iconv knows. CodePage::create scans the rows
// in order, ignoring case, and a null fallback means the page has no second converter.
struct CodePageName {
    std::string_view drawing_name;
    char const* iconv_name;
    // Tried for a two-byte sequence the main converter rejects: GB18030 maps the user-defined
    // areas of GBK that glibc's GBK refuses.
    char const* fallback_iconv_name;
};

// Not in the table below, since UTF-8 needs no converter: create tests for it first, and is_utf8
// knows it by the missing converter.
constexpr std::string_view utf8_name = "UTF-8";

// Every name the releases write in $DWGCODEPAGE. Pages that grew into a larger Windows page are
// read with the larger one, which decodes everything the smaller held.
constexpr std::array code_page_names {
    CodePageName { "ANSI_936", "GBK", "GB18030" },
    CodePageName { "ANSI_932", "CP932", nullptr },
    CodePageName { "ANSI_949", "CP949", nullptr },
    CodePageName { "ANSI_950", "CP950", nullptr },
    CodePageName { "ANSI_1361", "JOHAB", nullptr },
    CodePageName { "ANSI_874", "CP874", nullptr },
    CodePageName { "ANSI_1250", "CP1250", nullptr },
    CodePageName { "ANSI_1251", "CP1251", nullptr },
    CodePageName { "ANSI_1252", "CP1252", nullptr },
    CodePageName { "ANSI_1253", "CP1253", nullptr },
    CodePageName { "ANSI_1254", "CP1254", nullptr },
    CodePageName { "ANSI_1255", "CP1255", nullptr },
    CodePageName { "ANSI_1256", "CP1256", nullptr },
    CodePageName { "ANSI_1257", "CP1257", nullptr },
    CodePageName { "ANSI_1258", "CP1258", nullptr },
    // Files marked plain ASCII carry Windows Latin bytes when they carry any above 0x7F.
    CodePageName { "ascii", "CP1252", nullptr },
    CodePageName { "iso8859-1", "ISO-8859-1", nullptr },
    CodePageName { "iso8859-2", "ISO-8859-2", nullptr },
    CodePageName { "iso8859-3", "ISO-8859-3", nullptr },
    CodePageName { "iso8859-4", "ISO-8859-4", nullptr },
    CodePageName { "iso8859-5", "ISO-8859-5", nullptr },
    CodePageName { "iso8859-6", "ISO-8859-6", nullptr },
    CodePageName { "iso8859-7", "ISO-8859-7", nullptr },
    CodePageName { "iso8859-8", "ISO-8859-8", nullptr },
    CodePageName { "iso8859-9", "ISO-8859-9", nullptr },
    CodePageName { "iso8859-10", "ISO-8859-10", nullptr },
    CodePageName { "dos437", "CP437", nullptr },
    CodePageName { "dos850", "CP850", nullptr },
    CodePageName { "dos852", "CP852", nullptr },
    CodePageName { "dos855", "CP855", nullptr },
    CodePageName { "dos857", "CP857", nullptr },
    CodePageName { "dos860", "CP860", nullptr },
    CodePageName { "dos861", "CP861", nullptr },
    CodePageName { "dos863", "CP863", nullptr },
    CodePageName { "dos864", "CP864", nullptr },
    CodePageName { "dos865", "CP865", nullptr },
    CodePageName { "dos866", "CP866", nullptr },
    CodePageName { "dos869", "CP869", nullptr },
    CodePageName { "dos932", "CP932", nullptr },
    CodePageName { "dos936", "GBK", "GB18030" },
    CodePageName { "dos949", "CP949", nullptr },
    CodePageName { "dos950", "CP950", nullptr },
    CodePageName { "mac-roman", "MACINTOSH", nullptr },
    CodePageName { "big5", "CP950", nullptr },
    CodePageName { "gb2312", "GBK", "GB18030" },
    CodePageName { "ksc5601", "CP949", nullptr },
    CodePageName { "johab", "JOHAB", nullptr },
};


// One iconv conversion descriptor, closed with its owner.
class Iconv {
public:
    static ErrorOr<Iconv> create(char const* to, char const* from)
    {
        // iconv_open takes the target encoding first, then the source, and reports failure as the
        // value -1 rather than as null.
        iconv_t descriptor = iconv_open(to, from);
        if (descriptor == reinterpret_cast<iconv_t>(-1))
            return Error::from_errno(std::string("iconv from ") + from + " to " + to, errno);
        return Iconv(descriptor);
    }
    // The source is left with -1, which the destructor skips; otherwise both objects would close
    // the same descriptor.
    Iconv(Iconv&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, reinterpret_cast<iconv_t>(-1)))
    {
    }
    Iconv& operator=(Iconv&& other) noexcept
    {
        // The old descriptor goes to other, whose destructor closes it, so nothing leaks and
        // self-assignment does no harm.
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Iconv()
    {
        if (m_descriptor != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_descriptor);
    }

    // Converts as much of input as it can, appending to out; returns the errno that stopped it
    // (EILSEQ, EINVAL) with input advanced to the offending byte, or 0 when all converted.
    int convert(std::string_view& input, std::string& out)
    {
        // A call without input puts the descriptor back in its initial state, so that a sequence
        // broken off in an earlier call cannot affect this text.
        iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);
        // glibc converts through an inner form, a large piece of the input at a time, and drops what
        // lies past a character the code page lacks: handed the whole rest each time, text that
        // lacks every other character cost the rest's length per character. Pieces start small
        // and double while they convert whole, so that the work stays linear in the text.
        std::size_t piece = first_piece;
        while (!input.empty()) {
            std::size_t const taken = std::min(piece, input.size());
            bool const rest_taken = taken == input.size();
            std::size_t const old_size = out.size();
            // A byte of input becomes at most three bytes of UTF-8, or of any code page.
            out.resize(old_size + taken * 4 + 16);
            // iconv's signature wants a non-const pointer, though it only advances the pointer and
            // leaves the bytes as they are.
            char* in = const_cast<char*>(input.data());
            std::size_t in_left = taken;
            char* to = out.data() + old_size;
            std::size_t to_left = out.size() - old_size;
            std::size_t const result = iconv(m_descriptor, &in, &in_left, &to, &to_left);
            // Read at once, before the resize or anything else can change errno. It has meaning
            // only when result is -1.
            int const error = errno;
            out.resize(static_cast<std::size_t>(to - out.data()));
            // Only what iconv consumed is dropped. With 16 bytes taken and a two-byte character
            // starting at the last one, in_left is 1, 15 bytes go, and the next piece begins at
            // that character.
            input.remove_prefix(taken - in_left);
            // A character cut by the end of a piece is taken whole with the next one.
            bool const cut_by_piece = error == EINVAL && !rest_taken;
            // None of the three cases is an error in the text: the piece converted whole, a
            // character was cut by the piece's end, or the output ran out of room. Each continues
            // from the advanced input with a larger piece.
            if (result != static_cast<std::size_t>(-1) || cut_by_piece || error == E2BIG) {
                piece *= 2;
                continue;
            }
            // Here the text itself is at fault: an invalid sequence, or a character cut short by
            // the true end of the input.
            return error;
        }
        return 0;
    }

    // Converts exactly the given bytes, or nothing.
    std::optional<std::string> convert_whole(std::string_view input)
    {
        // The view is a copy, so the caller's position stays put, and output from a partly
        // converted input is dropped with the local string.
        std::string out;
        if (convert(input, out) != 0)
            return std::nullopt;
        return out;
    }

private:
    static constexpr std::size_t first_piece = 16;

    explicit Iconv(iconv_t descriptor)
        : m_descriptor(descriptor)
    {
    }

    iconv_t m_descriptor;
};

bool is_ascii(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

void append_kept_byte(std::string& out, char byte)
{
    // The cast matters: a signed char above 0x7F would be negative and land below the range.
    // encode gets the byte back by subtracting kept_byte_first.
    append_utf8(out, kept_byte_first + static_cast<unsigned char>(byte));
}

// Length of the well-formed UTF-8 sequence at the start of bytes, or 0.
std::size_t utf8_sequence_length(std::string_view bytes, char32_t& code_point)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // bytes must not be empty, since the lead byte is read without a check. code_point may be
    // unset or half built when the result is 0, so callers must look at the length first.
    unsigned char const lead = byte(0);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, and leads above
    // 0xF4 because they would pass 0x10FFFF. A continuation byte as lead also falls through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        code_point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        code_point = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and this test keeps the loop
    // below inside the view.
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code_point = (code_point << 6) | (byte(i) & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 AF gives 0x2F, below the minimum 0x800,
    // so it is overlong; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (code_point < minimum || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
        return 0;
    return length;
}

std::size_t decode_utf8(std::string_view bytes, std::string& out)
{
    std::size_t kept = 0;
    while (!bytes.empty()) {
        char32_t code_point;
        std::size_t const length = utf8_sequence_length(bytes, code_point);
        // Only one byte is kept before trying again, so a broken sequence does not swallow what
        // follows: in C3 41 the C3 is kept and 41 still reads as "A".
        if (length == 0) {
            append_kept_byte(out, bytes[0]);
            ++kept;
            bytes.remove_prefix(1);
        } else {
            out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return kept;
}

// The mask picks the lowest four bits, so callers may pass a shifted value with higher digits
// still in it.
char hex_digit(unsigned value) { return "0123456789ABCDEF"[value & 0xF]; }

void append_unicode_escape(std::string& out, char32_t code_point)
{
    auto append_unit = [&](unsigned unit) {
        out += "\\U+";
        // Highest digit first: 0x56FE is written as 5, 6, F, E, always four digits with leading
        // zeros.
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex_digit(unit >> shift);
    };
    if (code_point < 0x10000) {
        append_unit(code_point);
        return;
    }
    // The escape holds four digits, so a larger code point is written as a surrogate pair. U+1F600
    // leaves the offset 0xF600, whose upper part 0x3D gives D83D and whose lower ten bits 0x200
    // give DE00.
    char32_t const offset = code_point - 0x10000;
    append_unit(0xD800 + (offset >> 10));
    append_unit(0xDC00 + (offset & 0x3FF));
}

std::optional<unsigned> parse_hex4(std::string_view text)
{
    // Only the first four characters are read and anything after them is ignored; fewer than four,
    // or one that is no hex digit, gives nothing.
    if (text.size() < 4)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text.substr(0, 4)) {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

constexpr std::string_view escape_prefix = "\\U+";
// Three characters of prefix and four hex digits.
constexpr std::size_t escape_length = 7;

}

// For UTF-8 all four converters stay empty; for a page from the table the first two are set, and
// the fallback pair is set together or not at all. name views constant text, so it outlives the
// page.
struct CodePage::Converters {
    std::string_view name;
    std::optional<Iconv> to_utf8;
    std::optional<Iconv> from_utf8;
    std::optional<Iconv> fallback_to_utf8;
    std::optional<Iconv> fallback_from_utf8;
};

ErrorOr<CodePage> CodePage::create(std::string_view name)
{
    if (equals_ignoring_ascii_case(name, utf8_name) || equals_ignoring_ascii_case(name, "UTF8"))
        return utf8();
    for (auto const& known : code_page_names) {
        if (!equals_ignoring_ascii_case(name, known.drawing_name))
            continue;
        auto converters = std::make_unique<Converters>();
        converters->name = known.drawing_name;
        // Both directions are opened up front, so a page that iconv lacks fails here and not in
        // the middle of a drawing. A failure frees the converters opened before it.
        converters->to_utf8 = TRY(Iconv::create("UTF-8", known.iconv_name));
        converters->from_utf8 = TRY(Iconv::create(known.iconv_name, "UTF-8"));
        if (known.fallback_iconv_name) {
            converters->fallback_to_utf8 = TRY(Iconv::create("UTF-8", known.fallback_iconv_name));
            converters->fallback_from_utf8 = TRY(Iconv::create(known.fallback_iconv_name, "UTF-8"));
        }
        return CodePage(std::move(converters));
    }
    return Error::from_string("unknown code page \"" + std::string(name) + "\"");
}

// Opens no iconv descriptor and so, unlike create, has no error to return.
CodePage CodePage::utf8()
{
    auto converters = std::make_unique<Converters>();
    converters->name = utf8_name;
    return CodePage(std::move(converters));
}

CodePage::CodePage(std::unique_ptr<Converters> converters)
    : m_converters(std::move(converters))
{
}

// The moves and the destructor are defined here, below Converters, because deleting it through the
// unique_ptr needs the complete type.
CodePage::CodePage(CodePage&&) noexcept = default;
CodePage& CodePage::operator=(CodePage&&) noexcept = default;
CodePage::~CodePage() = default;

std::string_view CodePage::name() const { return m_converters->name; }

bool CodePage::is_utf8() const { return !m_converters->to_utf8.has_value(); }

std::size_t CodePage::decode(std::string_view bytes, std::string& out)
{
    // Pure ASCII is appended as it stands, whatever the page, without a call to iconv.
    if (is_ascii(bytes)) {
        out.append(bytes);
        return 0;
    }
    if (is_utf8())
        return decode_utf8(bytes, out);
    std::size_t kept = 0;
    // convert leaves bytes at the sequence it stopped on. Each pass then removes one or two bytes,
    // so the loop ends, and the ordinary text between bad sequences is converted by the next call.
    while (m_converters->to_utf8->convert(bytes, out) != 0) {
        if (m_converters->fallback_to_utf8 && bytes.size() >= 2) {
            if (auto pair = m_converters->fallback_to_utf8->convert_whole(bytes.substr(0, 2))) {
                out += *pair;
                bytes.remove_prefix(2);
                continue;
            }
        }
        // Only the first byte is kept, and conversion resumes at the second, which may begin a
        // valid character. A lead byte alone at the end of the text ends up here too.
        append_kept_byte(out, bytes[0]);
        ++kept;
        bytes.remove_prefix(1);
    }
    return kept;
}

std::string CodePage::decode(std::string_view bytes)
{
    // For callers that do not need to know how many bytes were kept.
    std::string out;
    decode(bytes, out);
    return out;
}

std::string CodePage::encode(std::string_view utf8, Unrepresentable unrepresentable)
{
    std::string out;
    if (is_ascii(utf8)) {
        out = utf8;
        return out;
    }
    // A run of ordinary characters goes through iconv in one call; kept bytes and characters
    // the code page lacks split the runs.
    auto flush_run = [&](std::string_view run) {
        if (is_utf8()) {
            out += run;
            return;
        }
        // Stops at the first character the page lacks, with all before it already in out; that one
        // is dealt with below and the rest of the run tried again.
        while (m_converters->from_utf8->convert(run, out) != 0) {
            char32_t code_point;
            std::size_t length = utf8_sequence_length(run, code_point);
            // Holds because the loop below puts only well-formed sequences in a run, and convert
            // stops at the start of one.
            VERIFY(length != 0);
            std::string_view const character = run.substr(0, length);
            std::optional<std::string> fallback;
            if (m_converters->fallback_from_utf8)
                fallback = m_converters->fallback_from_utf8->convert_whole(character);
            // GB18030 can write characters outside GBK in four bytes, which a reader of GBK would
            // take for other characters. Only a two-byte result is used; the rest become an escape
            // or a question mark.
            if (fallback && fallback->size() == 2)
                out += *fallback;
            else if (unrepresentable == Unrepresentable::UnicodeEscape)
                append_unicode_escape(out, code_point);
            else
                out += '?';
            run.remove_prefix(length);
        }
    };
    std::size_t run_start = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t code_point;
        std::size_t const length = utf8_sequence_length(utf8.substr(i), code_point);
        // The length is tested first, since code_point may be unset when the sequence is
        // malformed. Private-use characters from kept_byte_first up are taken for bytes kept by
        // decode.
        bool const kept_byte = length == 4 && code_point >= kept_byte_first;
        if (length != 0 && !kept_byte) {
            i += length;
            continue;
        }
        // The run before the byte is written first, to keep the order of the text.
        flush_run(utf8.substr(run_start, i - run_start));
        // Malformed UTF-8 cannot come from decode; pass such a byte through as it stands.
        out += kept_byte ? static_cast<char>(code_point - kept_byte_first) : utf8[i];
        // Skips the whole four-byte sequence of a kept byte but only one malformed byte, and the
        // next run starts right after it.
        i += length == 0 ? 1 : length;
        run_start = i;
    }
    // The last run has no splitting byte after it; an empty one adds nothing.
    flush_run(utf8.substr(run_start));
    return out;
}

bool has_unicode_escape(std::string_view text) { return text.find(escape_prefix) != std::string_view::npos; }

std::string decode_unicode_escapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t const found = text.find(escape_prefix, position);
        if (found == std::string_view::npos)
            break;
        out.append(text.substr(position, found - position));
        // Fewer than four characters after the prefix give no unit, and the prefix is then copied
        // as plain text.
        auto unit = parse_hex4(text.substr(found + escape_prefix.size()));
        // Also serves as a mark: it changes only when an escape was decoded, so the test at the
        // end of the loop can tell.
        std::size_t consumed = escape_prefix.size();
        // A unit outside the surrogate range is a character by itself: "\U+56FE" becomes one
        // character and seven input characters are consumed.
        if (unit && (*unit < 0xD800 || *unit > 0xDFFF)) {
            append_utf8(out, *unit);
            consumed = escape_length;
        } else if (unit && *unit <= 0xDBFF) {
            // A high surrogate counts only with a low one in the escape right after it. D83D and
            // DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600, and both escapes are consumed.
            std::string_view const next = text.substr(found + escape_length);
            auto low = next.starts_with(escape_prefix) ? parse_hex4(next.substr(escape_prefix.size())) : std::nullopt;
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                append_utf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
                consumed = 2 * escape_length;
            }
        }
        // Nothing was decoded, as with bad digits or a lone surrogate, which append_utf8 would not
        // accept. The prefix is copied, and what follows it is scanned on as ordinary text.
        if (consumed == escape_prefix.size())
            out.append(escape_prefix);
        position = found + consumed;
    }
    // The text after the last escape, or the whole of it when there was none; position never
    // exceeds the size.
    out.append(text.substr(position));
    return out;
}

std::size_t utf8_character_length(std::string_view text, std::size_t at)
{
    auto const lead = static_cast<unsigned char>(text[at]);
    // Judged by the lead byte alone, without checking the bytes after it, so at must be the start
    // of a character inside text. The minimum below keeps a character cut off at the end from
    // reaching past it.
    std::size_t const length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

void append_utf8(std::string& out, char32_t code_point)
{
    // Surrogates and values past 0x10FFFF have no UTF-8 form, so callers must rule them out first.
    VERIFY(code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF));
    auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (code_point < 0x80) {
        put(code_point);
    } else if (code_point < 0x800) {
        put(0xC0 | (code_point >> 6));
        put(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0x56FE splits into 0x5, 0x1B and 0x3E and becomes E5
        // 9B BE.
        put(0xE0 | (code_point >> 12));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    } else {
        put(0xF0 | (code_point >> 18));
        put(0x80 | ((code_point >> 12) & 0x3F));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    }
}

}
