// The SETCOORDINATE command: the manager of the drawing's site coordinate systems.
#pragma once

void RunSetCoordinate();
