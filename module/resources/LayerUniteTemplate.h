// Template 213, the layer merge: a target layer field with the drawing's layers, a sorted check
// list of source layers, Merge (the default button) and Cancel.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_LAYER_UNITE = 213;
inline constexpr int IDC_UNITE_SOURCE_LIST = 224;
inline constexpr int IDC_UNITE_TARGET = 226;
inline constexpr int IDC_UNITE_MERGE = 227;

extern DLGTEMPLATEDATA const kLayerUniteTemplate;
