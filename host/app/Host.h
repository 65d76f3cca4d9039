// The assembled host of one session: runtime, editor and facade services, wired together.
#pragma once

#include "host/app/ForwardingUser.h"
#include "host/editor/DrawingState.h"
#include "host/editor/Editor.h"
#include "host/editor/Transcript.h"
#include "host/kit/MainFrame.h"
#include "host/win/WindowSystem.h"
#include "host/rx/Runtime.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/RuntimeServices.h"
#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/WindowPicture.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace app {

class Host {
public:
    static base::ErrorOr<std::unique_ptr<Host>> create(rx::RuntimeFolders folders);
    // Unloads the applications, newest first, while everything they may use still stands.
    ~Host();
    Host(Host const&) = delete;
    Host& operator=(Host const&) = delete;

    rx::Runtime& runtime() { return *m_runtime; }
    editor::Editor& editor() { return m_editor; }
    editor::Transcript& transcript() { return m_transcript; }
    win::WindowSystem& windows() { return *m_windows; }
    // The top-level window: parent of dialogs, holder of docked control bars.
    kit::MainFrame& main_frame() { return m_main_frame; }
    sdk::FrameworkServices& framework_services() { return m_framework_services; }

    // From now on every shown dialog and message box is pictured into the folder, when it shows
    // and after each user action, and a panel each time it is shown; fails when the folder cannot
    // be made.
    base::ErrorOr<void> write_dialog_pictures(std::string const& folder);
    // Called when a dialog or message box shows and after each action in it, with the picture
    // just written of it, if any.
    using DialogWatcher = std::function<void(win::Dialog&, std::optional<std::string> const& picture)>;
    void watch_dialogs(DialogWatcher watcher);

    // Loads an application by file name or path; a failure is a warning on standard error.
    void load_module(std::string_view name);

    // The new document becomes current, with its editor state.
    rx::Document& open_document(std::unique_ptr<db::Database> database, std::string path);
    void close_document(rx::Document& document);

    // Who answers the command line and every prompt from now on; null: no one, so every question fails.
    void set_user(editor::User* user) { m_user.set_target(user); }
    // Where large loads and saves and the applications' status-bar meter show their progress;
    // null, the default, shows it nowhere.
    void set_progress(base::ProgressMeter* meter) { m_editor_services.status_bar.meter = meter; }
    base::ProgressMeter* progress() const { return m_editor_services.status_bar.meter; }

    // Runs commands at the command prompt until the user has no more; fails with the user's failure.
    base::ErrorOr<void> run_commands();

private:
    Host(std::unique_ptr<rx::Runtime> runtime, std::unique_ptr<win::WindowSystem> windows);
    void follow_current_document(rx::Document const* document);
    void dialog_shown(win::Dialog& dialog);

    std::unique_ptr<rx::Runtime> m_runtime;
    sdk::RuntimeServices m_runtime_services;
    std::unordered_map<rx::Document const*, std::unique_ptr<editor::DrawingState>> m_drawings;
    editor::Transcript m_transcript;
    ForwardingUser m_user;
    editor::Editor m_editor;
    sdk::EditorServices m_editor_services;
    std::unique_ptr<win::WindowSystem> m_windows;
    kit::MainFrame& m_main_frame;
    sdk::WindowServices m_window_services;
    sdk::FrameworkServices m_framework_services;
    std::optional<win::DialogPictureWriter> m_dialog_pictures;
    DialogWatcher m_dialog_watcher;
    int m_document_listener;
};

}
