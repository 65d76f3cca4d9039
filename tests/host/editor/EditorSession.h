// A test editor: a drawing, a scripted user and a captured transcript, with test commands to register.
#pragma once

#include "host/editor/DrawingState.h"
#include "host/editor/Editor.h"
#include "host/editor/ScriptUser.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

namespace editor::testing {

struct EditorSession {
    explicit EditorSession(std::string_view script, std::unique_ptr<db::Database> drawing = db::testing::DrawingBuilder {}.build())
        : database(std::move(drawing))
        , state(*database)
        , user(ScriptUser::from_text("t.scr", script).release_value())
        , editor(user, transcript)
    {
        // The sink holds this session's address, so a session must stay where it was built.
        transcript.add_sink({ [this](std::string_view text) { output += text; } });
        editor.set_current_drawing(&state);
    }

    void command(std::string name, int flags, std::function<void()> function)
    {
        // The assertion returns from this function only, so a test goes on after a failed
        // registration, though it is marked as failed.
        ASSERT_FALSE(editor.commands().add({ "TEST", name, name, flags, std::move(function) }).is_error());
    }

    base::ErrorOr<void> run()
    {
        auto result = editor.processor().run();
        transcript.end_line();
        return result;
    }

    EditorInput& input() { return editor.input(); }

    // The order of the members matters. The state refers to the database, and the editor to the
    // user and the transcript, so these must be built before them and destroyed after them.
    std::unique_ptr<db::Database> database;
    DrawingState state;
    Transcript transcript;
    std::string output;
    ScriptUser user;
    Editor editor;
};

}
