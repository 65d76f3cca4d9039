// The in-process host of the module tests, into which the real loader loads the helper library
// and the add-on, as the program does.
#pragma once

#include "tests/support/InProcessHost.h"

#include <string>
#include <string_view>
#include <vector>

namespace module_test {

constexpr char const* helper_module = "KestArxBase.arx";
constexpr char const* addon_module = "tessoraInit.arx";

class ModuleHost : public host_test::InProcessHost {
public:
    enum class Helper { Loaded, Missing };

    // Opens the drawing, then loads the helper (unless missing) and the add-on.
    ModuleHost(std::string_view script, std::unique_ptr<db::Database> drawing, Helper helper = Helper::Loaded);
};

// The drawing's layer of that name; the test fails when there is none.
db::LayerRecord const& layer(db::Database& drawing, std::string_view name);
// Names of the drawing's layers in table order.
std::vector<std::string> layer_names(db::Database& drawing);
// Names of the layers that are on, in table order, blank-separated.
std::string layers_on(db::Database& drawing);
// The layer of each model-space entity, in drawing order, blank-separated.
std::string entity_layers(db::Database& drawing);
// The DXF handle of the n-th entity in model space (0-based, in drawing order), as "#1F".
std::string entity_handle(db::Database& drawing, std::size_t n);
// The script line that selects those entities of model space, in that order: "@select #1F #20\n".
std::string select_line(db::Database& drawing, std::vector<std::size_t> const& picks);

}
