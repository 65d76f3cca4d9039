// A host for framework tests: runtime, editor, window system, main frame and the framework's
// services, all published to the facade as the program publishes them, with a scripted user and a
// test module whose dialog templates are registered in the resource search.
#pragma once

#include "host/kit/DialogResources.h"
#include "host/kit/MainFrame.h"
#include "host/rx/Runtime.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/RuntimeServices.h"
#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/WindowSystem.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/editor/EditorSession.h"
#include "tests/host/rx/ModuleFolder.h"

#include <deque>

struct FrameworkSession : editor::testing::EditorSession {
    explicit FrameworkSession(std::string_view script, sdk::FrameworkServices::DialogShown on_shown = {})
        : EditorSession(script)
        , runtime(rx::Runtime::create({ module_folder(), home.path().string(), home.path().string() }).release_value())
        , runtime_services(*runtime)
        , editor_services(editor.commands(), editor.command_line(), editor.input())
        , windows(win::WindowSystem::create().release_value())
        , frame(windows->create_window<kit::MainFrame>(nullptr, "tessora-cad", runtime->user_store()))
        , window_services(*windows, frame)
    {
        framework.set_on_dialog_shown(std::move(on_shown));
        frame.set_rect({ 0, 0, 1024, 768 });
        frame.show(true);
        runtime->resources().add_extension_module(&module);
    }

    // The template stays with the session, as a module keeps its resources while mapped.
    void add_template(win::DialogTemplate dialog_template)
    {
        kit::add_dialog_template(runtime->resources(), &module, templates.emplace_back(std::move(dialog_template)));
    }

    TemporaryFolder home;
    std::unique_ptr<rx::Runtime> runtime;
    sdk::RuntimeServices runtime_services;
    sdk::EditorServices editor_services;
    std::unique_ptr<win::WindowSystem> windows;
    kit::MainFrame& frame;
    sdk::WindowServices window_services;
    sdk::FrameworkServices framework;
    int module { 0 };
    std::deque<win::DialogTemplate> templates;
};
