// The text of a script file as editors write it: UTF-8, perhaps with a byte-order mark, or GBK.
#pragma once

#include "host/base/ErrorOr.h"

#include <string>

namespace editor {

struct ScriptText {
    std::string utf8;
    // The file was not UTF-8 and was read as GBK, the code page of Chinese editors.
    bool was_gbk { false };
};

// Drops a UTF-8 byte-order mark; text that is not valid UTF-8 is decoded as GBK.
base::ErrorOr<ScriptText> decode_script_text(std::string bytes);

// The file's text, decoded; fails naming the file when it cannot be read.
base::ErrorOr<ScriptText> read_script_file(std::string const& path);

}
