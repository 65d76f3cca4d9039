// The source and build trees as CTest names them to every test, so a test finds its fixtures and
// reference pictures wherever it was started.
#pragma once

#include <string>
#include <string_view>

namespace test_tools {

// TESSORA_SOURCE_DIR and TESSORA_BINARY_DIR joined with a relative path. Without the variable the
// test fails with an exception saying so, instead of reading or writing beside wherever it was started.
std::string source_path(std::string_view relative);
std::string binary_path(std::string_view relative);

}
