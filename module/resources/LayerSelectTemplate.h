// Template 201, the layer pick of the layer-state memory: a check list in which a ticked layer is
// one that is on, and OK. It has no Cancel button; Esc or the close box end it without OK.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_LAYER_SELECT = 201;
inline constexpr int IDC_LAYER_SELECT_LIST = 201;

extern DLGTEMPLATEDATA const kLayerSelectTemplate;
