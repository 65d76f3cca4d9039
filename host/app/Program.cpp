// A session: the host, its modules, and the drawings one after the other.
#include "host/app/Program.h"

#include "host/app/DrawingRun.h"
#include "host/app/Host.h"
#include "host/app/HostFolders.h"
#include "host/app/Setup.h"
#include "host/editor/ScriptUser.h"
#include "host/editor/TerminalUser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace app {

namespace {

constexpr std::string_view helper_module = "KestArxBase.arx";
constexpr std::string_view addon_module = "tessoraInit.arx";

void report(std::string_view what, std::string const& message)
{
    if (what.empty())
        std::fprintf(stderr, "tessora-cad: %s\n", message.c_str());
    else
        std::fprintf(stderr, "tessora-cad: %.*s: %s\n", static_cast<int>(what.size()), what.data(), message.c_str());
}

// The default modules come from the program's folder; one that is not there is only a warning,
// so the host runs while they are not installed.
void load_default_modules(Host& host, bool with_helper)
{
    for (std::string_view module : { helper_module, addon_module }) {
        if (module == helper_module && !with_helper)
            continue;
        std::string const path = host.runtime().folders().modules + "/" + std::string(module);
        if (!std::filesystem::exists(path)) {
            report("warning", std::string(module) + " is not installed in " + host.runtime().folders().modules);
            continue;
        }
        host.load_module(path);
    }
}

base::ErrorOr<std::string> read_standard_input()
{
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (std::cin.bad())
        return base::Error::from_string("cannot read the script from standard input");
    return text;
}

// A person at a terminal answers every drawing in turn, until they end its input.
UserFactory terminal_factory(editor::TerminalUser& terminal)
{
    return [&terminal]() -> base::ErrorOr<std::unique_ptr<editor::User>> {
        auto user = std::make_unique<ForwardingUser>();
        user->set_target(&terminal);
        return std::unique_ptr<editor::User>(std::move(user));
    };
}

// The script is read once, so that standard input serves every drawing.
base::ErrorOr<UserFactory> script_factory(Options const& options)
{
    if (options.script && *options.script != "-") {
        std::string const path = *options.script;
        return UserFactory([path]() -> base::ErrorOr<std::unique_ptr<editor::User>> {
            return std::unique_ptr<editor::User>(std::make_unique<editor::ScriptUser>(TRY(editor::ScriptUser::load(path))));
        });
    }
    std::string const text = TRY(read_standard_input());
    return UserFactory([text]() -> base::ErrorOr<std::unique_ptr<editor::User>> {
        return std::unique_ptr<editor::User>(std::make_unique<editor::ScriptUser>(TRY(editor::ScriptUser::from_text("-", text))));
    });
}

std::vector<DrawingTask> drawing_tasks(Options const& options)
{
    // Without a DRAWING, one new drawing without a name.
    auto const drawings = options.drawings.empty() ? std::vector<std::string> { "" } : options.drawings;
    std::vector<DrawingTask> tasks;
    for (auto const& drawing : drawings) {
        bool const back_to_drawing = !drawing.empty() && (options.save || options.new_drawing);
        tasks.push_back({
            .drawing = drawing,
            .start_new = options.new_drawing,
            .save_to = back_to_drawing ? std::optional(drawing) : options.output,
            .png = options.png,
            .svg = options.svg,
            .plot_options = { .size = options.plot_size, .window = std::nullopt },
        });
    }
    return tasks;
}

base::ErrorOr<void> add_transcript_file(Host& host, std::string const& path, std::optional<std::ofstream>& file)
{
    file.emplace(path, std::ios::binary | std::ios::trunc);
    if (!*file)
        return base::Error::from_string("cannot write the transcript " + path);
    std::ofstream& stream = *file;
    host.transcript().add_sink({ .write = [&stream](std::string_view text) { stream.write(text.data(), static_cast<std::streamsize>(text.size())).flush(); } });
    return {};
}

}

int run_program(Options const& options)
{
    auto folders = host_folders(options);
    if (folders.is_error()) {
        report({}, folders.error().message());
        return exit_failure;
    }
    // Where the transcript goes outlives the host: modules may still print while they unload.
    std::optional<editor::TerminalUser> terminal;
    std::optional<std::ofstream> transcript_file;
    auto created = Host::create(folders.release_value());
    if (created.is_error()) {
        report({}, created.error().message());
        return exit_failure;
    }
    Host& host = *created.value();
    if (options.dialog_png) {
        if (auto pictures = host.write_dialog_pictures(*options.dialog_png); pictures.is_error()) {
            report({}, pictures.error().message());
            return exit_failure;
        }
    }

    if (options.setup) {
        auto const data_folder = program_data_folder(host.runtime().folders().modules);
        auto done = set_up_installation(host.runtime().machine_registry(), options.drawings.empty() ? data_folder : std::filesystem::path(options.drawings.front()), data_folder);
        if (done.is_error()) {
            report({}, done.error().message());
            return exit_failure;
        }
        for (auto const& line : done.value())
            std::printf("tessora-cad: %s\n", line.c_str());
        return exit_success;
    }

    if (options.install_path) {
        auto const folder = std::filesystem::absolute(*options.install_path).lexically_normal().string();
        auto recorded = host.runtime().machine_registry().set_value(install_key, install_value, folder);
        if (recorded.is_error())
            report({}, recorded.error().message());
        return recorded.is_error() ? exit_failure : exit_success;
    }

    bool const interactive = !options.script && ::isatty(STDIN_FILENO);
    if (interactive) {
        terminal.emplace();
        host.transcript().add_sink(terminal->sink());
    } else {
        host.transcript().add_sink({ .write = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); } });
    }
    if (options.transcript) {
        if (auto added = add_transcript_file(host, *options.transcript, transcript_file); added.is_error()) {
            report({}, added.error().message());
            return exit_failure;
        }
    }
    auto make_user = interactive ? base::ErrorOr<UserFactory>(terminal_factory(*terminal)) : script_factory(options);
    if (make_user.is_error()) {
        report({}, make_user.error().message());
        return exit_failure;
    }

    load_default_modules(host, !options.no_helper);
    int status = exit_success;
    for (auto const& task : drawing_tasks(options)) {
        auto result = run_drawing(host, task, make_user.value());
        if (result.is_error()) {
            report(task.drawing, result.error().message());
            status = exit_failure;
        }
    }
    return status;
}

}
