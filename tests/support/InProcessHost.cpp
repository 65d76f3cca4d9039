// The test's host is made as the program makes its own, from folders of the test's choosing.
#include "tests/support/InProcessHost.h"

#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

namespace host_test {

// Wires one host for a test: the output sink and the scripted user go in before the drawing opens,
// so text shown during opening is captured too. Afterwards run() and the module calls reduce error
// results to false, and run() keeps the message for failure().
InProcessHost::InProcessHost(std::string_view script, std::unique_ptr<db::Database> drawing)
    : m_user(editor::ScriptUser::from_text("t.scr", script).release_value())
    , m_host(app::Host::create({ module_folder(), m_home.file("config"), m_home.path().string() }).release_value())
{
    // The sink captures this, so the object must stay at one address; the deleted copy operations
    // also rule out moves.
    m_host->transcript().add_sink({ [this](std::string_view text) { m_output += text; } });
    m_host->set_user(&m_user);
    m_document = &m_host->open_document(std::move(drawing), "t.dxf");
}

bool InProcessHost::run()
{
    auto result = m_host->run_commands();
    if (result.is_error())
        m_failure = result.error().message();
    return !result.is_error();
}

bool InProcessHost::load(std::string_view module)
{
    auto loaded = runtime().applications().load(module);
    if (loaded.is_error())
        ADD_FAILURE() << loaded.error().message();
    return !loaded.is_error();
}

bool InProcessHost::unload(std::string_view module)
{
    // Unlike load(), a refused unload does not fail the test by itself, so a test can expect one.
    return !runtime().applications().unload(module).is_error();
}

void* InProcessHost::application_id(std::string_view module) const
{
    return m_host->runtime().applications().find(module);
}

}
