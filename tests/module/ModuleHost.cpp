// The in-process host of the module tests, wired as the program wires its own.
#include "tests/module/ModuleHost.h"

#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"
#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

namespace module_test {

namespace {

std::unique_ptr<rx::Runtime> make_runtime(TemporaryFolder const& home)
{
    return rx::Runtime::create({ module_folder(), home.file("config"), home.path().string() }).release_value();
}

}

ModuleHost::ModuleHost(std::string_view script, std::unique_ptr<db::Database> drawing, Helper helper)
    : m_runtime(make_runtime(m_home))
    , m_runtime_services(*m_runtime)
    , m_user(editor::ScriptUser::from_text("t.scr", script).release_value())
    , m_editor(m_user, m_transcript)
    , m_editor_services(m_editor.commands(), m_editor.command_line(), m_editor.input())
    , m_windows(win::WindowSystem::create().release_value())
    , m_main_frame(m_windows->create_window<kit::MainFrame>(nullptr, "tessora-cad", m_runtime->user_store()))
    , m_window_services(*m_windows, m_main_frame)
{
    m_transcript.add_sink({ [this](std::string_view text) { m_output += text; } });
    m_document = &m_runtime->documents().open(std::move(drawing), "t.dxf");
    m_state = std::make_unique<editor::DrawingState>(m_document->database());
    m_editor.set_current_drawing(m_state.get());
    if (helper == Helper::Loaded) {
        EXPECT_TRUE(load(helper_module));
    }
    EXPECT_TRUE(load(addon_module));
}

ModuleHost::~ModuleHost()
{
    m_runtime->applications().unload_all();
    m_editor.set_current_drawing(nullptr);
}

bool ModuleHost::run()
{
    auto result = m_editor.processor().run();
    m_transcript.end_line();
    if (result.is_error())
        m_failure = result.error().message();
    return !result.is_error();
}

bool ModuleHost::load(std::string_view module)
{
    auto loaded = m_runtime->applications().load(module);
    if (loaded.is_error())
        ADD_FAILURE() << loaded.error().message();
    return !loaded.is_error();
}

bool ModuleHost::unload(std::string_view module)
{
    return !m_runtime->applications().unload(module).is_error();
}

void* ModuleHost::application_id(std::string_view module) const
{
    return m_runtime->applications().find(module);
}

db::LayerRecord const& layer(db::Database& drawing, std::string_view name)
{
    auto const* found = drawing.layers().find(name);
    VERIFY(found);
    return *found;
}

std::vector<std::string> layer_names(db::Database& drawing)
{
    std::vector<std::string> names;
    for (auto const* record : drawing.layers().all_records())
        names.push_back(record->name());
    return names;
}

std::string entity_handle(db::Database& drawing, std::size_t n)
{
    std::size_t at = 0;
    for (auto const* entity : drawing.model_space().entities())
        if (at++ == n)
            return "#" + entity->handle().to_hex();
    VERIFY_NOT_REACHED();
}

}
