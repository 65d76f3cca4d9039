// tessora-cad: the drafting host's program.
#include "host/app/Options.h"
#include "host/app/Program.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // The program's own name in argv[0] is left out.
    auto options = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.is_error()) {
        std::fprintf(stderr, "tessora-cad: %s\nTry 'tessora-cad --help'.\n", options.error().message().c_str());
        return app::exit_usage;
    }
    // Tested after the parse error and before the version, so a bad command line never prints
    // help, and help wins when both are asked for.
    if (options.value().help) {
        std::fputs(app::help_text().c_str(), stdout);
        return app::exit_success;
    }
    if (options.value().version) {
        std::fputs(app::version_text().c_str(), stdout);
        return app::exit_success;
    }
    return app::run_program(options.value());
}
