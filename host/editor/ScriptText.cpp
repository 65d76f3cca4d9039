// Telling the encoding of a script and decoding it.
#include "host/editor/ScriptText.h"

#include "host/base/CodePage.h"
#include "host/base/Utf8Text.h"

#include <cerrno>
#include <fstream>
#include <sstream>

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
    std::stringstream bytes;
    bytes << file.rdbuf();
    if (file.bad())
        return base::Error::from_errno("cannot read script " + path, errno);
    return decode_script_text(bytes.str());
}

}
