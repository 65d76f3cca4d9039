// The framework's byte string over std::string.
#include "host/sdk/framework/CString.h"

#include "host/base/AsciiCase.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Implements formatting, comparison, searching, slicing and in-place editing on one std::string.
// Callers' int positions are checked or clamped before they are cast to the unsigned sizes
// std::string takes, and its npos comes back as -1. A null text to compare, assign, insert or
// replace counts as empty, while a search for null finds nothing. Both formatting methods get
// their text from the helper here, which measures first and then writes.
std::string formatted(char const* format, std::va_list args)
{
    // Measuring uses up a va_list, so the first pass runs on a copy and args stays fresh for the
    // second.
    std::va_list measuring;
    va_copy(measuring, args);
    int const length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // A negative length is a formatting error and gives the same empty string as an empty result.
    if (length <= 0)
        return {};
    // The second pass also writes a terminating zero: "%d" of 42 measures 2, needs 3 bytes, and
    // the resize drops the zero again.
    std::string text(std::size_t(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(std::size_t(length));
    return text;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}

char CString::GetAt(int index) const
{
    return index >= 0 && index < GetLength() ? m_text[std::size_t(index)] : '\0';
}

void CString::SetAt(int index, char c)
{
    if (index >= 0 && index < GetLength())
        m_text[std::size_t(index)] = c;
}

void CString::Format(char const* format, ...)
{
    std::va_list args;
    va_start(args, format);
    // The result is built whole before it replaces m_text, so an argument may point into this
    // string's own text.
    m_text = formatted(format, args);
    va_end(args);
}

void CString::AppendFormat(char const* format, ...)
{
    std::va_list args;
    va_start(args, format);
    m_text += formatted(format, args);
    va_end(args);
}

CString& CString::operator=(char const* text)
{
    m_text = text ? text : "";
    return *this;
}

int CString::Compare(char const* other) const
{
    return std::strcmp(m_text.c_str(), other ? other : "");
}

int CString::CompareNoCase(char const* other) const
{
    return base::compare_ignoring_ascii_case(m_text, other ? other : "");
}

int CString::Find(char c, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    auto const at = m_text.find(c, std::size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

int CString::Find(char const* text, int start) const
{
    // A start equal to the length passes, so an empty text is found there: in "abc" from 3 the
    // answer is 3.
    if (!text || start < 0 || start > GetLength())
        return -1;
    auto const at = m_text.find(text, std::size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

int CString::ReverseFind(char c) const
{
    auto const at = m_text.rfind(c);
    return at == std::string::npos ? -1 : int(at);
}

CString CString::Left(int count) const
{
    return CString(m_text.substr(0, std::size_t(std::clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const
{
    int const n = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(std::size_t(GetLength() - n)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // first is clamped before count, since the room for count depends on it: Mid(3, 10) of "abcde"
    // takes 2 bytes from 3 and gives "de".
    int const from = std::clamp(first, 0, GetLength());
    int const n = std::clamp(count, 0, GetLength() - from);
    return CString(m_text.substr(std::size_t(from), std::size_t(n)));
}

CString& CString::MakeUpper()
{
    m_text = base::ascii_uppercased(m_text);
    return *this;
}

CString& CString::MakeLower()
{
    m_text = base::ascii_folded(m_text);
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), is_blank));
    return *this;
}

CString& CString::TrimRight()
{
    // base() points just past the last non-blank byte, so that byte stays; an all-blank string is
    // erased whole.
    m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), is_blank).base(), m_text.end());
    return *this;
}

int CString::Replace(char const* old_text, char const* new_text)
{
    std::string_view const from = old_text ? old_text : "";
    std::string_view const to = new_text ? new_text : "";
    // An empty text matches at any position, so the loop below would never end.
    if (from.empty())
        return 0;
    int count = 0;
    // The search resumes behind the inserted text, so a replacement holding the old text is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa" and counts 2.
    for (std::size_t at = m_text.find(from); at != std::string::npos; at = m_text.find(from, at + to.size())) {
        m_text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

int CString::Insert(int index, char const* text)
{
    // A negative index inserts at the front.
    m_text.insert(std::size_t(std::clamp(index, 0, GetLength())), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // An index outside the string or a count below 1 deletes nothing; erase itself cuts a count
    // that runs past the end.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(std::size_t(index), std::size_t(count));
    return GetLength();
}
