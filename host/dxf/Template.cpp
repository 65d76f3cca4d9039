// The metric template goes through the loader, so a new drawing holds what any loaded one does.
#include "host/dxf/Template.h"

#include "host/dxf/TemplateText.h"

#include <string_view>

namespace dxf {

LoadResult new_drawing()
{
    auto loaded = load_text(std::string_view(metric_template_text, metric_template_size), "the metric template");
    // The template is part of the host: a failure here is a fault of the build, not of input.
    VERIFY(!loaded.is_error());
    return loaded.release_value();
}

}
