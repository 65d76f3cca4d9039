// Template 203, the drawing-settings dialog: system scale 1:N and system text height in mm.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_SYSTEMINIT = 203;
inline constexpr int IDC_SYSTEM_SCALE = 209;
inline constexpr int IDC_SYSTEM_TEXT_HEIGHT = 210;

extern DLGTEMPLATEDATA const kSystemInitTemplate;
