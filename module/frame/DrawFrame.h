// The DRAWFRAME command: a standard sheet's edge, inner frame and title blocks.
#pragma once

void RunDrawFrame();
