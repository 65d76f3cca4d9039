// The command line of tessora-cad.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/plot/PlotOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::vector<std::string> drawings;
    // "-" reads the script from standard input.
    std::optional<std::string> script;
    std::optional<std::string> output;
    std::optional<std::string> transcript;
    std::optional<std::string> png;
    std::optional<std::string> svg;
    // A folder for the pictures of the dialogs shown.
    std::optional<std::string> dialog_png;
    plot::PlotSize plot_size {};
    plot::PlotStyle plot_style { plot::PlotStyle::Colour };
    std::optional<std::string> home;
    // Records the installation folder in the registry and exits.
    std::optional<std::string> install_path;
    // Lays out the installation folder (the one drawing argument, else the program's data
    // folder), records it and exits.
    bool setup { false };
    bool save { false };
    bool new_drawing { false };
    bool no_helper { false };
    // An unknown command in the script fails it.
    bool strict { false };
    bool help { false };
    bool version { false };
};

// A usage error (an unknown option, a missing argument, options that do not go together) has a
// message for standard error; the program then exits with status 2.
base::ErrorOr<Options> parse_options(std::vector<std::string> const& arguments);

std::string help_text();
std::string version_text();

}
