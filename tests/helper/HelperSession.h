// A host with one drawing open and the helper loaded through the real loader, with a scripted user:
// what the add-on's process looks like when it calls the helper.
#pragma once

#include "host/editor/DrawingState.h"
#include "host/editor/Editor.h"
#include "host/editor/ScriptUser.h"
#include "host/rx/Runtime.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/Internals.h"
#include "host/sdk/RuntimeServices.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class HelperSession {
public:
    explicit HelperSession(db::testing::DrawingBuilder& builder, std::string_view script = "")
        : m_runtime(rx::Runtime::create({ module_folder(), m_home.path().string(), m_home.path().string() }).release_value())
        , m_runtimeServices(*m_runtime)
        , m_user(editor::ScriptUser::from_text("t.scr", script).release_value())
        , m_editor(m_user, m_transcript)
        , m_editorServices(m_editor.commands(), m_editor.command_line(), m_editor.input())
    {
        m_transcript.add_sink({ [this](std::string_view text) { output += text; } });
        rx::Document& document = m_runtime->documents().open(builder.build(), "");
        m_state = std::make_unique<editor::DrawingState>(document.database());
        m_editor.set_current_drawing(m_state.get());
        EXPECT_FALSE(m_runtime->applications().load("KestArxBase.arx").is_error());
    }
    ~HelperSession() { m_editor.set_current_drawing(nullptr); }

    db::Database& core() { return m_state->database(); }
    AcDbDatabase& database() { return *acdbHostApplicationServices()->workingDatabase(); }
    AcDbObjectId idOf(db::Object const* object) { return sdk::Internals::idOf(database(), object); }
    // The id of the entity appended last to model space.
    AcDbObjectId lastEntity() { return idOf(core().model_space().all_entities().back()); }
    rx::Runtime& runtime() { return *m_runtime; }
    editor::Editor& editor() { return m_editor; }
    editor::DrawingState& state() { return *m_state; }
    std::string const& home() const { return m_home.path().native(); }

    std::string output;

private:
    TemporaryFolder m_home;
    std::unique_ptr<rx::Runtime> m_runtime;
    sdk::RuntimeServices m_runtimeServices;
    editor::Transcript m_transcript;
    editor::ScriptUser m_user;
    editor::Editor m_editor;
    sdk::EditorServices m_editorServices;
    std::unique_ptr<editor::DrawingState> m_state;
};
