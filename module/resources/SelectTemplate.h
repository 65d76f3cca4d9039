// Template 207, the selection dialog: one drop-down list in the group "选择层", OK and Cancel.
// No command opens it; the resources keep it.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_SELECT = 207;
inline constexpr int IDC_SELECT_LIST = 1000;

extern DLGTEMPLATEDATA const kSelectTemplate;
