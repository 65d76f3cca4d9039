// A host in the test process with a drawing and a scripted user, into which the real loader
// loads the helper library and the add-on, as the program does.
#pragma once

#include "host/db/Database.h"
#include "host/editor/DrawingState.h"
#include "host/editor/Editor.h"
#include "host/editor/ScriptUser.h"
#include "host/rx/Runtime.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/RuntimeServices.h"
#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/kit/MainFrame.h"
#include "host/win/WindowSystem.h"
#include "tests/host/base/TemporaryFolder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace module_test {

constexpr char const* helper_module = "KestArxBase.arx";
constexpr char const* addon_module = "tessoraInit.arx";

class ModuleHost {
public:
    enum class Helper { Loaded, Missing };

    // Opens the drawing, then loads the helper (unless missing) and the add-on.
    ModuleHost(std::string_view script, std::unique_ptr<db::Database> drawing, Helper helper = Helper::Loaded);
    ~ModuleHost();

    // Runs commands at the command prompt until the script ends; false when the script failed.
    bool run();

    bool load(std::string_view module);
    bool unload(std::string_view module);
    void* application_id(std::string_view module) const;

    db::Database& drawing() { return m_document->database(); }
    editor::CommandStack& commands() { return m_editor.commands(); }
    rx::Runtime& runtime() { return *m_runtime; }
    kit::MainFrame& main_frame() { return m_main_frame; }
    // Everything the command line showed so far.
    std::string const& output() const { return m_output; }
    std::string const& failure() const { return m_failure; }

private:
    TemporaryFolder m_home;
    std::unique_ptr<rx::Runtime> m_runtime;
    sdk::RuntimeServices m_runtime_services;
    editor::Transcript m_transcript;
    std::string m_output;
    std::string m_failure;
    editor::ScriptUser m_user;
    editor::Editor m_editor;
    sdk::EditorServices m_editor_services;
    std::unique_ptr<win::WindowSystem> m_windows;
    kit::MainFrame& m_main_frame;
    sdk::WindowServices m_window_services;
    sdk::FrameworkServices m_framework_services;
    rx::Document* m_document { nullptr };
    std::unique_ptr<editor::DrawingState> m_state;
};

// The drawing's layer of that name; the test fails when there is none.
db::LayerRecord const& layer(db::Database& drawing, std::string_view name);
// Names of the drawing's layers in table order.
std::vector<std::string> layer_names(db::Database& drawing);
// The DXF handle of the n-th entity in model space (0-based, in drawing order), as "#1F".
std::string entity_handle(db::Database& drawing, std::size_t n);

}
