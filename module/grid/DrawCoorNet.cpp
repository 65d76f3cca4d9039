// The DRAWCOORNET command's body; the grid dialog and generators come with the coordinate grids.
#include "module/grid/DrawCoorNet.h"

void RunDrawCoorNet()
{
}
