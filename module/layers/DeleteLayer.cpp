// Deleting the layers of picked entities, after asking once.
#include "module/layers/DeleteLayer.h"

#include "module/layers/LayerVisibility.h"

#include "helper/ArxLayer.h"
#include "helper/ArxSelectEntity.h"

#include "host/sdk/AcEdInput.h"
#include "host/sdk/AdsCodes.h"
#include "host/sdk/WinMessageBox.h"

#include <string_view>

namespace {

constexpr char const* kConfirmKeywords = "Y N ";
constexpr char const* kConfirmQuestion = "\n是否真的删除该层(Y/N)<Y>:";
constexpr char const* kRefusalCaption = "删除层";
constexpr char const* kRefusalText = "不能删除下列图层:\n\n   1. 图层0和定义点\n   \t\t\t2. 当前图层\n   3. 依赖外部参照的图层\n   4. 包含对象的图层";

// Enter takes the default Y. Anything but a typed answer or Enter (Esc, an input error) is no
// confirmation, so nothing is deleted without one.
bool ConfirmDeletion()
{
    char answer[1024] = "Y";
    acedInitGet(0, kConfirmKeywords);
    int const result = acedGetKword(kConfirmQuestion, answer);
    if (result == RTNONE)
        return true;
    std::string_view const typed = answer;
    return result == RTNORM && typed != "N" && typed != "n";
}

void DeleteLayer(std::string const& layerName)
{
    ArxLayer::Arx_SetLayerState(layerName, false, false, false);
    ArxLayer::Arx_DelLayerEnt(layerName);
    if (!ArxLayer::Arx_DelLayerRedcord(layerName))
        MessageBox(nullptr, kRefusalText, kRefusalCaption, MB_OK);
}

}

void RunDeleteLayer()
{
    AcDbObjectIdArray selection(0, 8);
    ArxSelectEntity::Arx_SelectEntity(selection);
    DeletePickedLayers(selection);
}

void DeletePickedLayers(AcDbObjectIdArray const& selection)
{
    if (selection.isEmpty())
        return;
    ArxStringArray const pickedLayers = CollectPickedLayers(selection);
    if (!ConfirmDeletion())
        return;
    for (int i = 0; i < pickedLayers.length(); ++i)
        DeleteLayer(pickedLayers[i]);
}
