// NEW, OPEN, QSAVE, SAVE, SAVEAS, CLOSE and QUIT on the drawing of a run.
#pragma once

#include "host/app/DrawingSession.h"
#include "host/editor/CommandStack.h"

#include <string_view>

namespace app {

constexpr std::string_view file_command_group = "ACAD_FILES";

// The commands stand while the run of a drawing lasts: they are added with it and go with it.
class FileCommands {
public:
    FileCommands(editor::CommandStack& commands, DrawingSession& session);
    ~FileCommands();
    FileCommands(FileCommands const&) = delete;
    FileCommands& operator=(FileCommands const&) = delete;

private:
    void new_drawing();
    void open_drawing();
    void quick_save();
    void save_as();
    void end(RunEnd end);

    editor::CommandStack& m_commands;
    DrawingSession& m_session;
};

}
