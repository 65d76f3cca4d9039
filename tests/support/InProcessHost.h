// The program's own assembled host inside a test: a home folder of its own, one drawing open and a
// scripted user who answers every prompt, with modules loaded through the real loader.
#pragma once

#include "host/app/Host.h"
#include "host/editor/ScriptUser.h"
#include "tests/host/base/TemporaryFolder.h"

#include <memory>
#include <string>
#include <string_view>

namespace host_test {

class InProcessHost {
public:
    InProcessHost(std::string_view script, std::unique_ptr<db::Database> drawing);
    InProcessHost(InProcessHost const&) = delete;
    InProcessHost& operator=(InProcessHost const&) = delete;

    // Runs commands at the command prompt until the script ends; false when the script failed.
    bool run();

    // A module by file name, from beside the test program; a failure fails the test too.
    bool load(std::string_view module);
    bool unload(std::string_view module);
    void* application_id(std::string_view module) const;

    app::Host& host() { return *m_host; }
    rx::Runtime& runtime() { return m_host->runtime(); }
    editor::Editor& editor() { return m_host->editor(); }
    editor::CommandStack& commands() { return editor().commands(); }
    kit::MainFrame& main_frame() { return m_host->main_frame(); }
    db::Database& drawing() { return m_document->database(); }
    editor::DrawingState& drawing_state() { return *editor().current_drawing(); }
    // Relative paths of the host start here; its configuration lies below it.
    std::string const& home() const { return m_home.path().native(); }
    // Everything the command line showed so far.
    std::string const& output() const { return m_output; }
    // Why the last run failed.
    std::string const& failure() const { return m_failure; }

private:
    TemporaryFolder m_home;
    // Modules may still ask while they unload, so the user outlives the host.
    editor::ScriptUser m_user;
    // What modules print while they unload lands here too, so it outlives the host.
    std::string m_output;
    std::string m_failure;
    std::unique_ptr<app::Host> m_host;
    rx::Document* m_document { nullptr };
};

}
