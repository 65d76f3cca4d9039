// Wiring the host's parts: who asks, who answers, where the current drawing comes from.
#include "host/app/Host.h"

#include "host/rx/ArxCommand.h"

#include <cstdio>
#include <filesystem>

namespace app {

// Makes the runtime and the window system first, since either can fail, and then builds a Host
// around them, whose constructor wires the parts together. The editor's current drawing is set in
// follow_current_document, which runs when the runtime announces a change of current document and
// again at the end of open_document. Shown dialogs reach dialog_shown, which has the picture
// written before the watcher is told of it.
base::ErrorOr<std::unique_ptr<Host>> Host::create(rx::RuntimeFolders folders)
{
    auto runtime = TRY(rx::Runtime::create(std::move(folders)));
    auto windows = TRY(win::WindowSystem::create());
    std::unique_ptr<Host> host(new Host(std::move(runtime), std::move(windows)));
    auto& editor = host->m_editor;
    // Done last because it takes parts of the finished host; on failure the unique_ptr destroys
    // the host, and its destructor still runs.
    TRY(rx::register_arx_command(editor.commands(), editor.command_line(), editor.input(), host->m_runtime->applications()));
    return host;
}

// Members are built in the order Host.h declares them, so m_runtime stands before the services
// that refer to it, and the listener, whose callback uses m_drawings and m_editor, is added last.
Host::Host(std::unique_ptr<rx::Runtime> runtime, std::unique_ptr<win::WindowSystem> windows)
    : m_runtime(std::move(runtime))
    , m_runtime_services(*m_runtime)
    , m_editor(m_user, m_transcript)
    , m_editor_services(m_editor.commands(), m_editor.command_line(), m_editor.input())
    , m_windows(std::move(windows))
    , m_main_frame(m_windows->create_window<kit::MainFrame>(nullptr, "tessora-cad", m_runtime->user_store()))
    , m_window_services(*m_windows, m_main_frame)
    , m_document_listener(m_runtime->documents().add_listener({
          .current_changed = [this](rx::Document* document) { follow_current_document(document); },
          .closing = {},
      }))
{
    m_editor.processor().on_panel_button = [this](int id) { return m_main_frame.press_bar_button(id); };
}

// The listener stays during the unloading, so a change of current document still reaches the
// editor. It must be gone before the members are, because its callback holds this.
Host::~Host()
{
    m_runtime->applications().unload_all();
    m_runtime->documents().remove_listener(m_document_listener);
}

namespace {

// A picture that cannot be written is no reason to stop the drawing's work.
std::optional<std::string> warn_on_error(base::ErrorOr<std::string> written)
{
    if (!written.is_error())
        return written.release_value();
    std::fprintf(stderr, "tessora-cad: warning: %s\n", written.error().message().c_str());
    return {};
}

}

base::ErrorOr<void> Host::write_dialog_pictures(std::string const& folder)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        return base::Error::from_string("cannot make the dialog picture folder " + folder + ": " + failure.message());
    m_dialog_pictures.emplace(folder);
    // watch_dialogs sets this same handler, so the two can be called in either order; dialog_shown
    // tests which of them is in use.
    m_framework_services.set_on_dialog_shown([this](win::Dialog& dialog) { dialog_shown(dialog); });
    m_main_frame.on_bar_shown = [this](kit::ControlBar& bar) { warn_on_error(m_dialog_pictures->write(bar, "panel")); };
    return {};
}

void Host::watch_dialogs(DialogWatcher watcher)
{
    m_dialog_watcher = std::move(watcher);
    m_framework_services.set_on_dialog_shown([this](win::Dialog& dialog) { dialog_shown(dialog); });
}

void Host::dialog_shown(win::Dialog& dialog)
{
    std::optional<std::string> picture;
    if (m_dialog_pictures)
        picture = warn_on_error(m_dialog_pictures->write_dialog(dialog));
    if (m_dialog_watcher)
        m_dialog_watcher(dialog, picture);
}

void Host::load_module(std::string_view name)
{
    auto loaded = m_runtime->applications().load(name);
    if (loaded.is_error())
        std::fprintf(stderr, "tessora-cad: warning: %s\n", loaded.error().message().c_str());
}

rx::Document& Host::open_document(std::unique_ptr<db::Database> database, std::string path)
{
    auto state = std::make_unique<editor::DrawingState>(*database);
    // The state above is made first because database is empty after this move; it can be stored
    // only now, as its key is the document's address.
    rx::Document& document = m_runtime->documents().open(std::move(database), std::move(path));
    m_drawings[&document] = std::move(state);
    follow_current_document(m_runtime->documents().current());
    return document;
}

void Host::close_document(rx::Document& document)
{
    // The editor moves off this drawing when the document closes; its state goes after that.
    auto state = std::move(m_drawings[&document]);
    // With the entry gone, a lookup during the close gives the editor null, while the local state
    // lives until this method returns.
    m_drawings.erase(&document);
    m_runtime->documents().close(document);
}

base::ErrorOr<void> Host::run_commands()
{
    auto result = m_editor.processor().run();
    // The result is held rather than passed on at once, so that the transcript's line is ended
    // after a failure too.
    m_transcript.end_line();
    return result;
}

// The editor works on the current document's drawing; a document opening has no state yet
// when it is announced, and gets it as soon as open_document has made it.
void Host::follow_current_document(rx::Document const* document)
{
    auto const found = document ? m_drawings.find(document) : m_drawings.end();
    m_editor.set_current_drawing(found == m_drawings.end() ? nullptr : found->second.get());
}

}
