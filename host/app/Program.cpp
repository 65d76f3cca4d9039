// A session: the host, its modules, and the drawings one after the other.
#include "host/app/Program.h"

#include "host/app/DrawingRun.h"
#include "host/app/Host.h"
#include "host/app/HostFolders.h"
#include "host/app/OutputChecks.h"
#include "host/app/Setup.h"
#include "host/app/TranscriptFile.h"
#include "host/base/TerminalProgressBar.h"
#include "host/base/Utf8Text.h"
#include "host/editor/ScriptText.h"
#include "host/editor/ScriptUser.h"
#include "host/editor/TerminalUser.h"
#include "host/win/DialogText.h"

#include <cstdio>
#include <filesystem>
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
    std::string const shown = base::shown_safely(message, true);
    if (what.empty())
        std::fprintf(stderr, "tessora-cad: %s\n", shown.c_str());
    else
        std::fprintf(stderr, "tessora-cad: %s: %s\n", base::shown_safely(what).c_str(), shown.c_str());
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

// The script is read once, before any drawing, so that standard input serves every drawing and a
// file that cannot be read is reported once.
base::ErrorOr<UserFactory> script_factory(Options const& options)
{
    bool const from_file = options.script && *options.script != "-";
    std::string const name = from_file ? *options.script : "-";
    auto text = from_file ? TRY(editor::read_script_file(name)) : TRY(editor::decode_script_text(TRY(read_standard_input())));
    if (text.was_gbk)
        report("warning", "script " + name + " is not UTF-8; it was read as GBK");
    auto const unknown_commands = options.strict ? editor::UnknownCommands::Fail : editor::UnknownCommands::Warn;
    // One text for every drawing's user: a long script is held once.
    auto script = std::make_shared<std::string const>(std::move(text.utf8));
    return UserFactory([name, script, unknown_commands]() -> base::ErrorOr<std::unique_ptr<editor::User>> {
        return std::unique_ptr<editor::User>(std::make_unique<editor::ScriptUser>(TRY(editor::ScriptUser::from_text(name, script, unknown_commands))));
    });
}

// Tab completes the names of the commands, the host's and the modules', and of the variables.
editor::Completer command_names(Host& host)
{
    return [&host](std::string_view word) {
        auto names = host.editor().commands().names_starting(word);
        for (auto& name : editor::SysVars::names_starting(word))
            names.push_back(std::move(name));
        return names;
    };
}

// A person at a terminal sees each dialog as text, and where its picture went.
void draw_dialogs_on(editor::TerminalUser& terminal, Host& host)
{
    host.watch_dialogs([&terminal](win::Dialog& dialog, std::optional<std::string> const& picture) {
        std::string text = "\n" + win::dialog_as_text(dialog);
        if (picture)
            text += "图片: " + *picture + "\n";
        terminal.show(text);
    });
}

std::vector<DrawingTask> drawing_tasks(Options const& options, bool interactive)
{
    // Without a DRAWING, one new drawing without a name.
    auto const drawings = options.drawings.empty() ? std::vector<std::string> { "" } : options.drawings;
    std::vector<DrawingTask> tasks;
    for (auto const& drawing : drawings) {
        bool const back_to_drawing = !drawing.empty() && (options.save || options.new_drawing);
        auto save_to = back_to_drawing ? std::optional(drawing) : options.output;
        // Where the options already say where the drawing goes, ending the session saves it there
        // as a script run does; only a drawing that would otherwise be left unsaved is asked about.
        bool const ask_at_end = interactive && !save_to;
        tasks.push_back({
            .drawing = drawing,
            .start_new = options.new_drawing,
            .save_to = std::move(save_to),
            .png = options.png,
            .svg = options.svg,
            .plot_options = { .size = options.plot_size, .window = std::nullopt, .style = options.plot_style },
            .ask_at_end = ask_at_end,
        });
    }
    return tasks;
}

// Reported once, when the file first fails to take the transcript.
bool transcript_has_failed(std::unique_ptr<TranscriptFile> const& file, bool& reported)
{
    if (!file || !file->failure())
        return false;
    if (!reported)
        report({}, file->failure()->message());
    reported = true;
    return true;
}

// The folder named, else the user's own; the drawings come from the data folder beside the program.
base::ErrorOr<std::vector<std::string>> set_up(Host& host, Options const& options)
{
    auto const folder = options.drawings.empty() ? TRY(default_installation_folder()) : std::filesystem::path(options.drawings.front());
    return set_up_installation(host.runtime().machine_registry(), folder, program_data_folder(TRY(program_folder())));
}

}

int run_program(Options const& options)
{
    if (auto named = check_named_files(options); named.is_error()) {
        report({}, named.error().message());
        return exit_usage;
    }
    auto folders = host_folders(options);
    if (folders.is_error()) {
        report({}, folders.error().message());
        return exit_failure;
    }
    // Where the transcript goes outlives the host: modules may still print while they unload.
    std::optional<editor::TerminalUser> terminal;
    std::unique_ptr<TranscriptFile> transcript_file;
    std::optional<base::TerminalProgressBar> progress_bar;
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
        auto done = set_up(host, options);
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
    auto make_user = interactive ? base::ErrorOr<UserFactory>(terminal_factory(terminal.emplace())) : script_factory(options);
    if (make_user.is_error()) {
        report({}, make_user.error().message());
        // A script file named on the command line that cannot be read is the caller's slip.
        return options.script && *options.script != "-" ? exit_usage : exit_failure;
    }
    if (interactive) {
        // Only a person at a terminal watches the work; scripts and their logs get no bar.
        if (::isatty(STDERR_FILENO))
            host.set_progress(&progress_bar.emplace(STDERR_FILENO));
        host.transcript().add_sink(terminal->sink());
        terminal->set_completer(command_names(host));
        draw_dialogs_on(*terminal, host);
    } else {
        bool const to_terminal = ::isatty(STDOUT_FILENO);
        host.transcript().add_sink({ .write = [to_terminal](std::string_view text) {
            std::string const shown = to_terminal ? base::shown_safely(text, true) : std::string(text);
            std::fwrite(shown.data(), 1, shown.size(), stdout);
        } });
    }
    if (options.transcript) {
        auto file = TranscriptFile::create(*options.transcript, interactive ? TranscriptFile::Form::AsScript : TranscriptFile::Form::AsShown);
        if (file.is_error()) {
            report({}, file.error().message());
            return exit_failure;
        }
        transcript_file = file.release_value();
        host.transcript().add_sink(transcript_file->sink());
        if (interactive)
            terminal->set_answer_record(transcript_file.get());
    }

    load_default_modules(host, !options.no_helper);
    int status = exit_success;
    bool transcript_failure_reported = false;
    for (auto const& task : drawing_tasks(options, interactive)) {
        auto result = run_drawing(host, task, make_user.value());
        if (result.is_error()) {
            report(task.drawing, result.error().message());
            status = exit_failure;
        }
        if (transcript_has_failed(transcript_file, transcript_failure_reported))
            status = exit_failure;
        if (!result.is_error() && result.value() == RunEnd::Quit)
            break;
    }
    return status;
}

}
