// The SYSTEMINIT command: the drawing's system scale and text height.
#pragma once

void RunSystemInit();
