// Template 202, the layer-state memory: a record name, the list of saved records, and Memorize,
// Show, Delete, Edit and Cancel.
#pragma once

#include "host/sdk/framework/DialogResource.h"

inline constexpr int IDD_LAYER_MEMORY = 202;
inline constexpr int IDC_LAYER_RECORD_LIST = 203;
inline constexpr int IDC_LAYER_RECORD_NAME = 204;
inline constexpr int IDC_LAYER_MEMORIZE = 205;
inline constexpr int IDC_LAYER_SHOW_RECORD = 206;
inline constexpr int IDC_LAYER_DELETE_RECORD = 207;
inline constexpr int IDC_LAYER_EDIT_RECORD = 208;

extern DLGTEMPLATEDATA const kLayerMemoryTemplate;
