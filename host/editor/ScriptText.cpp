// Telling the encoding of a script and decoding it.
#include "host/editor/ScriptText.h"

#include "host/base/CodePage.h"
#include "host/base/Utf8Text.h"

#include <array>
#include <cerrno>
#include <fstream>

namespace editor {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}

base::ErrorOr<ScriptText> decode_script_text(std::string bytes)
{
    if (bytes.starts_with(byte_order_mark))
        bytes.erase(0, byte_order_mark.size());
    if (base::is_valid_utf8(bytes))
        return ScriptText { std::move(bytes), false };
    auto gbk = TRY(base::CodePage::create("ANSI_936"));
    return ScriptText { gbk.decode(bytes), true };
}

base::ErrorOr<ScriptText> read_script_file(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return base::Error::from_errno("cannot open script " + path, errno);
    // Read by read(), which notes a failed read (a folder opens, but cannot be read) in the stream;
    // copying the stream buffer would take that for an empty script.
    std::string bytes;
    std::array<char, 1 << 16> buffer {};
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0)
        bytes.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        return base::Error::from_errno("cannot read script " + path, errno);
    return decode_script_text(std::move(bytes));
}

}
