// The DRAWCOORNET command: a cross or line grid with coordinate labels.
#pragma once

void RunDrawCoorNet();
