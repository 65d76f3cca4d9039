// The DRAWFRAME command's body; the frame dialog and drawing come with the drawing frames.
#include "module/frame/DrawFrame.h"

void RunDrawFrame()
{
}
