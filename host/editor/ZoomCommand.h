// The host's ZOOM command: extents, or a window of two corners.
#pragma once

namespace editor {

class DrawingState;
class EditorInput;

void run_zoom(EditorInput& input, DrawingState* drawing);

}
