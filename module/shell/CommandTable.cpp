// The command table: each callback prints its command's prompt line, then runs its body.
#include "module/shell/CommandTable.h"

#include "module/coords/SetCoordinate.h"
#include "module/frame/DrawFrame.h"
#include "module/grid/DrawCoorNet.h"
#include "module/layers/DecomposeLayer.h"
#include "module/layers/DeleteLayer.h"
#include "module/layers/LayerManage.h"
#include "module/layers/LayerMemory.h"
#include "module/layers/LayerVisibility.h"
#include "module/layers/UniteLayer.h"
#include "module/settings/SystemInit.h"

#include "helper/ArxJudgeClass.h"

#include "host/sdk/AcEdInput.h"

namespace {

// Connects command names to the functions that carry them out. Loading adds every table row to the
// host's command stack under one group name, provided the helper module is present; unloading
// removes the whole group by that name. The callbacks hold no logic beyond the prompt and one
// call. The layer panel is a shared global that unloading takes down before the commands.
constexpr char const* kGroupName = "TESSORAINIT";
constexpr char const* kHelperModule = "KestArxBase.arx";
// Transparent and using the pick-first selection set.
constexpr int kCommandFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

// The leading newline puts the prompt on a fresh line of the command window.
void cmdSystemInit() { acutPrintf("\n系统初始化:"); RunSystemInit(); }
void cmdDrawFrame() { acutPrintf("\n绘制图框:"); RunDrawFrame(); }
void cmdSetCoordinate() { acutPrintf("\n设置坐标:"); RunSetCoordinate(); }
void cmdDrawCoorNet() { acutPrintf("\n绘制坐标网:"); RunDrawCoorNet(); }
void cmdLayerManage() { acutPrintf("\n层处理器:"); RunLayerManage(); }
void cmdOnAllLayer() { acutPrintf("\n显示全部层:"); RunOnAllLayer(); }
void cmdSelOneLayer() { acutPrintf("\n设定当前层:"); RunSelOneLayer(); }
void cmdOnOneLayer() { acutPrintf("\n显示指定层:"); RunOnOneLayer(); }
void cmdOffOneLayer() { acutPrintf("\n关闭指定层:"); RunOffOneLayer(); }
void cmdDeleteLayer() { acutPrintf("\n删除指定层:"); RunDeleteLayer(); }
void cmdMemoryLayer() { acutPrintf("\n层显示记忆:"); RunLayerMemory(); }
void cmdUniteLayer() { acutPrintf("\n层合并:"); RunUniteLayer(); }
void cmdDecomposeLayer() { acutPrintf("\n层分解:"); RunDecomposeLayer(); }

// One command: the name serves as both the global and the local name when it is registered.
struct CommandRow {
    char const* name;
    AcRxFunctionPtr callback;
};

// A new command needs a callback and a row here, but no step for unloading, because removal goes
// by group.
constexpr CommandRow kCommandTable[] = {
    { "SYSTEMINIT", cmdSystemInit },
    { "DRAWFRAME", cmdDrawFrame },
    { "SETCOORDINATE", cmdSetCoordinate },
    { "DRAWCOORNET", cmdDrawCoorNet },
    { "LAYERMANAGE", cmdLayerManage },
    { "ONALLLAYER", cmdOnAllLayer },
    { "SELONELAYER", cmdSelOneLayer },
    { "ONONELAYER", cmdOnOneLayer },
    { "OFFONELAYER", cmdOffOneLayer },
    { "DELETELAYER", cmdDeleteLayer },
    { "MEMORYLAYER", cmdMemoryLayer },
    { "UNITELAYER", cmdUniteLayer },
    { "DECOMPOSELAYER", cmdDecomposeLayer },
};

}

void RegisterCommand(char const* groupName, char const* globalName, char const* localName, int flags, AcRxFunctionPtr function)
{
    // acedRegCmds looks up the host's command stack; when that gives null, nothing is registered.
    if (AcEdCommandStack* commands = acedRegCmds)
        commands->addCommand(groupName, globalName, localName, flags, function);
}

void LoadModuleCommands()
{
    // Without the helper no command is added at all. SYSTEMINIT, for one, reads and writes its
    // record through the helper's dictionary functions.
    if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(kHelperModule))
        return;
    for (CommandRow const& row : kCommandTable)
        RegisterCommand(kGroupName, row.name, row.name, kCommandFlags, row.callback);
}

void UnloadModuleCommands()
{
    // The panel leaves the host's frame before it is destroyed, and before its commands go.
    if (g_pLayerManager) {
        // The first FALSE hides the bar, the second makes it happen at once instead of later, so
        // the frame is done with the panel before reset destroys it. With no frame the hiding is
        // skipped, but the panel is still destroyed.
        if (CMDIFrameWnd* frame = acedGetAcadFrame())
            frame->ShowControlBar(g_pLayerManager.get(), FALSE, FALSE);
        g_pLayerManager.reset();
    }
    // Takes out every command of the group in one call, so that the host keeps no pointer to
    // callbacks of a module being unloaded.
    if (AcEdCommandStack* commands = acedRegCmds)
        commands->removeGroup(kGroupName);
}
