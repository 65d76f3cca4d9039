// Text for the command line, as if the user typed it.
#pragma once

#include <string>

class ArxShell {
public:
    // Queued as typed input for the current document: it runs after the current command handler
    // returns and before anything else the user types. Blanks and line feeds end each piece.
    static int Arx_sendCommandToAutoCAD(std::string const& text);
};
