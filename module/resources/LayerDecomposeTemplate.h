// Template 214, the layer decompose: a target layer field, a check list of source layers that
// filters what is shown while picking, the list of picked entities, Add, Remove, OK and Cancel.
// No button is the default one.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_LAYER_DECOMPOSE = 214;
inline constexpr int IDC_DECOMPOSE_ADD = 205;
inline constexpr int IDC_DECOMPOSE_SOURCE_LIST = 224;
inline constexpr int IDC_DECOMPOSE_TARGET = 226;
inline constexpr int IDC_DECOMPOSE_ENTITY_LIST = 232;
inline constexpr int IDC_DECOMPOSE_REMOVE = 234;

extern DLGTEMPLATEDATA const kLayerDecomposeTemplate;
