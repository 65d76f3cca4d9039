// The text of the metric template (TemplateMetric.dxf), compiled into the host by the build.
#pragma once

#include <cstddef>

namespace dxf {

extern char const metric_template_text[];
extern std::size_t const metric_template_size;

}
