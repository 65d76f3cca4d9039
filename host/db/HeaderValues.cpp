// Variables are looked up by a scan: a drawing has a few hundred, and they are read once per use.
#include "host/db/HeaderValues.h"

#include "host/base/AsciiCase.h"

#include <charconv>

namespace db {

std::optional<int> header_integer(Header const& header, std::string_view name, int code)
{
    for (auto const& variable : header.others) {
        if (!base::equals_ignoring_ascii_case(variable.name, name))
            continue;
        for (auto const& tag : variable.tags) {
            int value = 0;
            auto const [end, error] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), value);
            if (tag.code == code && error == std::errc {} && end == tag.value.data() + tag.value.size())
                return value;
        }
    }
    return std::nullopt;
}

}
