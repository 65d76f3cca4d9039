// The framework's byte string: UTF-8 inside, indexes and lengths in bytes, letter case in ASCII
// only (safe for UTF-8, whose multi-byte sequences hold no ASCII bytes).
#pragma once

#include "host/sdk/framework/AfxTypes.h"

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(char const* text) : m_text(text ? text : "") { }
    CString(std::string text) : m_text(std::move(text)) { }
    CString(std::string_view text) : m_text(text) { }
    CString(char c, int count = 1) : m_text(count > 0 ? std::size_t(count) : 0u, c) { }

    int GetLength() const { return int(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // An index outside the string reads as '\0' and writes nothing.
    char GetAt(int index) const;
    void SetAt(int index, char c);
    char operator[](int index) const { return GetAt(index); }
    char const* GetString() const { return m_text.c_str(); }
    operator LPCTSTR() const { return m_text.c_str(); }
    std::string const& Text() const { return m_text; }

    // printf formats through the C library ("%d", "%g", "%0.3f", "%s" of UTF-8 text).
    void Format(char const* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(char const* format, ...) __attribute__((format(printf, 2, 3)));

    CString& operator=(char const* text);
    CString& operator+=(CString const& other) { m_text += other.m_text; return *this; }
    CString& operator+=(char const* text) { m_text += text ? text : ""; return *this; }
    CString& operator+=(char c) { m_text += c; return *this; }
    friend CString operator+(CString a, CString const& b) { a += b; return a; }
    friend CString operator+(CString a, char const* b) { a += b; return a; }
    friend CString operator+(char const* a, CString const& b) { return CString(a) += b; }
    friend CString operator+(CString a, char b) { a += b; return a; }

    // <0, 0, >0 byte for byte, or with ASCII letters folded.
    int Compare(char const* other) const;
    int CompareNoCase(char const* other) const;
    friend bool operator==(CString const& a, CString const& b) { return a.m_text == b.m_text; }
    friend bool operator==(CString const& a, char const* b) { return a.Compare(b) == 0; }
    friend bool operator<(CString const& a, CString const& b) { return a.m_text < b.m_text; }

    // Byte index of the first match at or after start, -1 when none.
    int Find(char c, int start = 0) const;
    int Find(char const* text, int start = 0) const;
    int ReverseFind(char c) const;
    // Counts are clamped to the string, so a too long count gives what there is.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    // Returns the number of replacements; an empty old text replaces nothing.
    int Replace(char const* old_text, char const* new_text);
    // Returns the new length; an index past the end appends.
    int Insert(int index, char const* text);
    // Returns the new length.
    int Delete(int index, int count = 1);

private:
    std::string m_text;
};
