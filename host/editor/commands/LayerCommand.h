// -LAYER: the layer table on the command line, option after option until Enter.
#pragma once

namespace editor {

class CommandLine;
class DrawingState;
class EditorInput;

void run_layer(CommandLine& line, EditorInput& input, DrawingState* drawing);

}
