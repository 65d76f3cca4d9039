// Publishes the editor to the facade while the host runs: the command stack in the system
// registry, and the command line behind acutPrintf and the acedGet functions. For the program
// and test fixtures, not for modules.
#pragma once

#include "host/base/ProgressMeter.h"
#include "host/sdk/AcEdCommandStack.h"

#include <optional>

#include <string>

namespace editor {
class CommandLine;
class EditorInput;
}

namespace sdk {

class EditorServices : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(EditorServices)

    EditorServices(editor::CommandStack& commands, editor::CommandLine& line, editor::EditorInput& input);
    ~EditorServices() override;
    EditorServices(EditorServices const&) = delete;
    EditorServices& operator=(EditorServices const&) = delete;

    // Null when no host runs.
    static EditorServices* running();

    editor::CommandLine& line() { return m_line; }
    editor::EditorInput& input() { return m_input; }
    // The keyword acedGetInput hands out.
    std::string last_keyword;

    // The status bar's progress meter: the host's meter (none shows nothing) and the work an
    // application shows on it, while it does.
    struct StatusBar {
        base::ProgressMeter* meter { nullptr };
        std::optional<base::ProgressTask> task;
        int minimum { 0 };
        int maximum { 0 };
    };
    StatusBar status_bar;

private:
    AcEdCommandStack m_command_stack;
    editor::CommandLine& m_line;
    editor::EditorInput& m_input;
};

}
