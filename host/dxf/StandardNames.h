// Names of the records and objects every R2000 drawing holds, as the release spells them.
#pragma once

#include <string_view>

namespace dxf {

constexpr std::string_view standard_mline_style_name = "Standard";
constexpr std::string_view normal_plot_style_name = "Normal";
constexpr std::string_view model_layout_name = "Model";
constexpr std::string_view paper_layout_name = "Layout1";

// Entries of the named-object dictionary.
constexpr std::string_view layout_dictionary_name = "ACAD_LAYOUT";
constexpr std::string_view mline_style_dictionary_name = "ACAD_MLINESTYLE";
constexpr std::string_view plot_settings_dictionary_name = "ACAD_PLOTSETTINGS";
constexpr std::string_view plot_style_dictionary_name = "ACAD_PLOTSTYLENAME";

}
