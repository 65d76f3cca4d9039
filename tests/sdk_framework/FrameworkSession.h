// A host for framework tests: the program's assembled host with a drawing open and a scripted user,
// its main frame shown at a fixed size, and a test module whose dialog templates are registered in
// the resource search.
#pragma once

#include "host/kit/DialogResources.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/support/InProcessHost.h"

#include <deque>

struct FrameworkSession : host_test::InProcessHost {
    explicit FrameworkSession(std::string_view script, sdk::FrameworkServices::DialogShown on_shown = {})
        : InProcessHost(script, db::testing::DrawingBuilder {}.build())
    {
        host().framework_services().set_on_dialog_shown(std::move(on_shown));
        main_frame().set_rect({ 0, 0, 1024, 768 });
        main_frame().show(true);
        runtime().resources().add_extension_module(&module);
    }

    // The template stays with the session, as a module keeps its resources while mapped.
    void add_template(win::DialogTemplate dialog_template)
    {
        kit::add_dialog_template(runtime().resources(), &module, templates.emplace_back(std::move(dialog_template)));
    }

    int module { 0 };
    std::deque<win::DialogTemplate> templates;
};
