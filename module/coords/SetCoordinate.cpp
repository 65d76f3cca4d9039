// The SETCOORDINATE command's body; the manager dialog comes with the coordinate systems.
#include "module/coords/SetCoordinate.h"

void RunSetCoordinate()
{
}
