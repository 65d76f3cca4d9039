// The host's editor: one command line for the session, working on the current document's drawing.
#pragma once

#include "host/editor/CommandLine.h"
#include "host/editor/CommandProcessor.h"
#include "host/editor/CommandStack.h"
#include "host/editor/EditorInput.h"
#include "host/editor/SysVars.h"

namespace editor {

class DrawingState;

class Editor {
public:
    // The user and the transcript outlive the editor. Registers the host's commands.
    Editor(User& user, Transcript& transcript);

    Editor(Editor const&) = delete;
    Editor& operator=(Editor const&) = delete;

    // The drawing of the current document; null when none is open. Not owned.
    DrawingState* current_drawing() const { return m_current_drawing; }
    void set_current_drawing(DrawingState* drawing) { m_current_drawing = drawing; }

    CommandLine& command_line() { return m_line; }
    EditorInput& input() { return m_input; }
    CommandStack& commands() { return m_commands; }
    CommandProcessor& processor() { return m_processor; }
    SysVars& variables() { return m_variables; }

private:
    DrawingState* m_current_drawing { nullptr };
    CommandLine m_line;
    SysVars m_variables;
    EditorInput m_input;
    CommandStack m_commands;
    CommandProcessor m_processor;
};

}
