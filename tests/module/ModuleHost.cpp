// The module tests' host and what they read from its drawing.
#include "tests/module/ModuleHost.h"

#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"

#include <gtest/gtest.h>

namespace module_test {

// The base host takes the script and the drawing before any module is loaded, so both loads find
// the drawing in place.
ModuleHost::ModuleHost(std::string_view script, std::unique_ptr<db::Database> drawing, Helper helper)
    : InProcessHost(script, std::move(drawing))
{
    // The helper goes in before the add-on. With Helper::Missing the add-on is loaded alone, and
    // that load must still succeed. A failed load marks the test as failed, but construction runs
    // on.
    if (helper == Helper::Loaded) {
        EXPECT_TRUE(load(helper_module));
    }
    EXPECT_TRUE(load(addon_module));
}

db::LayerRecord const& layer(db::Database& drawing, std::string_view name)
{
    auto const* found = drawing.layers().find(name);
    // The reference returned cannot stand for a missing layer, so a null result has to stop here.
    VERIFY(found);
    return *found;
}

std::vector<std::string> layer_names(db::Database& drawing)
{
    std::vector<std::string> names;
    for (auto const* record : drawing.layers().all_records())
        names.push_back(record->name());
    return names;
}

std::string layers_on(db::Database& drawing)
{
    std::string on;
    for (auto const& name : layer_names(drawing))
        if (layer(drawing, name).is_on())
            on += (on.empty() ? "" : " ") + name;
    return on;
}

std::string entity_layers(db::Database& drawing)
{
    std::string layers;
    for (auto const* entity : drawing.model_space().entities())
        layers += (layers.empty() ? "" : " ") + entity->layer()->name();
    return layers;
}

std::string entity_handle(db::Database& drawing, std::size_t n)
{
    // The index is compared before it is advanced, so n = 0 gives the first entity. An n at or
    // past the entity count falls out of the loop into VERIFY_NOT_REACHED.
    std::size_t at = 0;
    for (auto const* entity : drawing.model_space().entities())
        if (at++ == n)
            return "#" + entity->handle().to_hex();
    VERIFY_NOT_REACHED();
}

std::string select_line(db::Database& drawing, std::vector<std::size_t> const& picks)
{
    std::string line = "@select";
    for (std::size_t pick : picks)
        line += " " + entity_handle(drawing, pick);
    return line + "\n";
}

}
