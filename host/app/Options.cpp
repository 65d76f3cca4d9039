// Parsing and checking the command line.
#include "host/app/Options.h"

#include <string_view>

namespace app {

namespace {

// Turns the argument list into an Options value or a usage error. Two tables tie option names to
// members of Options through pointers to members, and parse_options goes through the arguments
// once, left to right, storing through those pointers. The two plot options have types of their
// own and are handled by parsed_value instead. check_combination looks only at the finished
// result, so the order in which options were given does not matter to it.
struct ValueOption {
    char const* short_name;
    char const* long_name;
    std::optional<std::string> Options::*field;
};

struct FlagOption {
    char const* long_name;
    bool Options::*field;
};

// A new option that names a file or folder needs a member in Options and a row here; the loop in
// parse_options does the rest. A null short name means that there is only the long form.
constexpr ValueOption value_options[] = {
    { "-s", "--script", &Options::script },
    { "-o", "--output", &Options::output },
    { nullptr, "--transcript", &Options::transcript },
    { nullptr, "--png", &Options::png },
    { nullptr, "--svg", &Options::svg },
    { nullptr, "--dialog-png", &Options::dialog_png },
    { nullptr, "--home", &Options::home },
    { nullptr, "--install-path", &Options::install_path },
};

// A flag can only be switched on, so giving it twice changes nothing.
constexpr FlagOption flag_options[] = {
    { "--save", &Options::save },
    { "--setup", &Options::setup },
    { "--new", &Options::new_drawing },
    { "--no-helper", &Options::no_helper },
    { "--strict", &Options::strict },
    { "--help", &Options::help },
    { "--version", &Options::version },
};

base::Error usage(std::string message) { return base::Error::from_string(std::move(message)); }

// The value of an option that is parsed rather than taken as a file name, from "--name=value" or
// the next argument, which it uses up.
template<typename Value>
base::ErrorOr<Value> parsed_value(std::string_view name, std::optional<std::string> const& inline_value, std::vector<std::string> const& arguments,
    size_t& i, base::ErrorOr<Value> (*parse)(std::string_view))
{
    // True when the option is the last argument, so the read of arguments[++i] below stays within
    // the list.
    if (!inline_value && i + 1 >= arguments.size())
        return usage("option " + std::string(name) + " needs a value");
    // i is the caller's loop index, so moving it here keeps the value from being read again as a
    // drawing. With "--plot-size 800" at 0 and 1, i becomes 1 and the loop goes on at 2. An empty
    // inline value, as in "--plot-size=", goes to parse, which decides on it.
    auto value = parse(inline_value ? *inline_value : arguments[++i]);
    if (value.is_error())
        return usage(std::string(name) + ": " + value.error().message());
    return value;
}

base::ErrorOr<void> check_combination(Options const& options)
{
    // --setup has no value of its own: its folder arrives as a plain argument and so lies in
    // drawings.
    if (options.setup && options.drawings.size() > 1)
        return usage("--setup takes one installation folder; " + std::to_string(options.drawings.size()) + " were given");
    // These name one file each, so with several drawings each result would go to the same file.
    // --save is not among them, because it writes each drawing to its own file.
    bool const single_result = options.output || options.png || options.svg;
    if (single_result && options.drawings.size() > 1)
        return usage("--output, --png and --svg take one drawing; " + std::to_string(options.drawings.size()) + " were given");
    if (options.save && options.drawings.empty())
        return usage("--save needs a DRAWING to save back to");
    if (options.new_drawing && options.drawings.empty())
        return usage("--new needs a DRAWING to save the new drawing to");
    return {};
}

}

base::ErrorOr<Options> parse_options(std::vector<std::string> const& arguments)
{
    // Starts from the defaults in Options.h; an option given twice keeps its last value.
    Options options;
    bool only_drawings = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // A view into arguments, so cutting off "=value" below shortens only the view and leaves
        // the list as it was.
        std::string_view argument = arguments[i];
        // After "--" a name may start with a dash: "-- -plan.dxf" gives the drawing "-plan.dxf". A
        // lone "-" is a drawing here, but after --script it is taken as that option's value and
        // never gets to this test.
        if (only_drawings || argument == "-" || !argument.starts_with('-')) {
            options.drawings.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            only_drawings = true;
            continue;
        }
        // "--name=value" is the same as "--name value".
        std::optional<std::string> inline_value;
        // Only the first "=" splits, so "--output=a=b.dxf" gives the value "a=b.dxf". Short
        // options are not split: "-o=b.dxf" stays whole, matches no row and ends as an unknown
        // option.
        if (auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            inline_value = std::string(argument.substr(equals + 1));
            argument = argument.substr(0, equals);
        }
        if (argument == "--plot-size") {
            options.plot_size = TRY(parsed_value(argument, inline_value, arguments, i, plot::parse_plot_size));
            continue;
        }
        if (argument == "--plot-style") {
            options.plot_style = TRY(parsed_value(argument, inline_value, arguments, i, plot::parse_plot_style));
            continue;
        }
        bool known = false;
        for (auto const& option : value_options) {
            // The null test must come first, since comparing a string_view with a null pointer
            // would read through it.
            if (argument != option.long_name && !(option.short_name && argument == option.short_name))
                continue;
            known = true;
            std::optional<std::string> value = inline_value;
            // The next argument is taken as it is, even with a leading dash, which lets "-s -"
            // name standard input.
            if (!value && i + 1 < arguments.size())
                value = arguments[++i];
            if (!value)
                return usage(std::string("option ") + option.long_name + " needs a value");
            // Every value names a file or a folder, and an empty name names none.
            if (value->empty())
                return usage(std::string("option ") + option.long_name + " needs a file or folder name, not an empty one");
            // The loop runs on after a match, which does no harm while the names in the table
            // differ from each other.
            options.*option.field = std::move(*value);
        }
        for (auto const& option : flag_options) {
            if (argument != option.long_name)
                continue;
            // Refused rather than ignored, because "--save=no" would otherwise switch saving on.
            if (inline_value)
                return usage(std::string("option ") + option.long_name + " takes no value");
            known = true;
            options.*option.field = true;
        }
        if (!known)
            return usage("unknown option " + std::string(argument));
    }
    // Returns before the combination check, so "--help --save" without a drawing still shows the
    // help. An unknown option or a missing value has already failed by now.
    if (options.help || options.version)
        return options;
    TRY(check_combination(options));
    return options;
}

// This text is kept by hand beside the two tables and the plot options, so a new option or a
// changed default has to be entered here as well.
std::string help_text()
{
    return "Usage: tessora-cad [options] [DRAWING ...]\n"
           "Opens each DRAWING (a DXF file; without one, a new drawing), runs a script of commands on it\n"
           "and saves the result as DXF R2000.\n"
           "\n"
           "  -s, --script FILE     run the script FILE (- for standard input) on each drawing, then exit.\n"
           "                        Without it: interactive on a terminal, else the script is read from\n"
           "                        standard input.\n"
           "  -o, --output FILE     save the drawing to FILE at the end\n"
           "      --save            save each drawing back to its file\n"
           "      --new             start DRAWING, a file that does not exist yet, as a new drawing\n"
           "                        saved to it\n"
           "      --strict          an unknown command in the script fails it (nothing is saved)\n"
           "      --transcript FILE also write the command-line transcript to FILE; of a session at a\n"
           "                        terminal, as a script that gives its answers again\n"
           "      --png FILE        plot the drawing to a PNG picture\n"
           "      --svg FILE        plot the drawing to an SVG picture\n"
           "      --dialog-png DIR  write a picture of each dialog into DIR when it shows and after\n"
           "                        each action in it, and of a panel each time it shows\n"
           "      --plot-size W[xH] size of the pictures in pixels (default 1600 wide); they show\n"
           "                        the drawing's extents\n"
           "      --plot-style STYLE  colour (the default: colours too light for white paper\n"
           "                        darkened, 7 black) or monochrome (everything black)\n"
           "      --no-helper       load the add-on without its helper module KestArxBase.arx\n"
           "      --home DIR        configuration folder (registry and per-user store); default\n"
           "                        TESSORA_HOME, else ~/.config/tessora\n"
           "      --install-path DIR  record DIR as the installation folder and exit\n"
           "      --setup [DIR]     lay out the installation folder DIR (default: $XDG_DATA_HOME/tessora,\n"
           "                        else ~/.local/share/tessora) with its title-block folders, record\n"
           "                        it and exit\n"
           "      --help            show this text and exit\n"
           "      --version         show the version and exit\n"
           "\n"
           "The modules KestArxBase.arx and tessoraInit.arx are loaded from ../lib/tessora beside the\n"
           "program where it is installed, else from the program's folder; one that is missing there\n"
           "is reported as a warning and the program goes on without it.\n"
           "Nothing is saved when the script fails. Several DRAWINGs run one after the other in one\n"
           "session; a failing drawing is reported and the others go on.\n"
           "Exit status: 0 success, 1 a script or drawing failed, 2 usage error.\n";
}

std::string version_text()
{
    // TESSORA_VERSION must be a macro for a string literal, because the compiler joins it to the
    // literals on both sides.
    return "tessora-cad " TESSORA_VERSION "\n";
}

}
