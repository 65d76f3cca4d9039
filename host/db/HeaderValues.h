// Reading header variables the database keeps as read rather than models.
#pragma once

#include "host/db/Header.h"

#include <optional>
#include <string_view>

namespace db {

// The whole-number value of group `code` of the variable `name` (any letter case); none when the
// drawing lacks the variable or the value is no whole number.
std::optional<int> header_integer(Header const& header, std::string_view name, int code);

}
