// A module that registers commands through the facade, as the add-on does, for the program's tests.
// Like the add-on, it registers nothing unless its helper (here rx_probe.arx) is loaded first.
#include "host/sdk/AcEdCommandStack.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/AcRxDynamicLinker.h"
#include "host/sdk/AcRxEntryPoint.h"

namespace {

constexpr char const* group = "RXTEST";

void point_command()
{
    acutPrintf("\n取点:");
    ads_point point;
    int const result = acedGetPoint(nullptr, "\n指定点: ", point);
    if (result == RTNORM)
        acutPrintf("\n点 %g,%g,%g", point[0], point[1], point[2]);
    else
        acutPrintf("\n结果 %d", result);
}

void keyword_command()
{
    acutPrintf("\n选项:");
    acedInitGet(0, "Yes No");
    char answer[16];
    int const result = acedGetKword("\n继续? [是(Y)/否(N)] <Y>: ", answer);
    acutPrintf(result == RTNORM ? "\n回答 %s" : "\n回答 <%s>", result == RTNORM ? answer : "默认");
}

void transparent_command()
{
    acutPrintf("\n透明命令");
}

void register_commands()
{
    AcEdCommandStack* commands = acedRegCmds;
    if (!commands)
        return;
    commands->addCommand(group, "TPOINT", "TPOINT", ACRX_CMD_MODAL, point_command);
    commands->addCommand(group, "TKWORD", "TKWORD", ACRX_CMD_MODAL, keyword_command);
    commands->addCommand(group, "TTRANS", "TTRANS", ACRX_CMD_TRANSPARENT, transparent_command);
}

}

extern "C" {

int tessoraProcessAttach(void*) { return 1; }
int tessoraProcessDetach(void*) { return 1; }

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    switch (message) {
    case AcRx::kInitAppMsg:
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        if (acrxAppIsLoaded("rx_probe.arx"))
            register_commands();
        break;
    case AcRx::kUnloadAppMsg:
        if (AcEdCommandStack* commands = acedRegCmds)
            commands->removeGroup(group);
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}
}
