// A module that registers commands through the facade, as the add-on does, for the program's tests.
// Like the add-on, it registers nothing unless its helper (here rx_probe.arx) is loaded first.
#include "host/sdk/AcApDocManager.h"
#include "host/sdk/AcEdCommandStack.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/AcEdPicks.h"
#include "host/sdk/AcRxDynamicLinker.h"
#include "host/sdk/AcRxEntryPoint.h"
#include "host/sdk/AcRxResources.h"
#include "host/sdk/WinMessageBox.h"
#include "host/sdk/framework/CDialog.h"
#include "host/sdk/framework/DialogResource.h"

#include <cstdio>

namespace {

constexpr char const* group = "RXTEST";
void* g_instance = nullptr;

// The module's own dialog, which the resource search must find in this module and TDIALOG shows.
DLGTEMPLATEDATA const dialog_205 {
    205,
    "rx_commands 205",
    { 0, 0, 120, 48 },
    "宋体",
    9,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { -1, DLGITEMKIND::Static, "测试对话框", { 7, 7, 106, 10 }, 0, 0 },
        { IDOK, DLGITEMKIND::Button, "确定", { 7, 26, 50, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { IDCANCEL, DLGITEMKIND::Button, "取消", { 63, 26, 50, 14 }, BS_PUSHBUTTON | WS_TABSTOP, 0 },
    },
};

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

// How many entities a selection of the mode gives; the pick-first set is mode "I".
void print_selection(char const* title, char const* mode)
{
    ads_name set;
    int const result = acedSSGet(mode, nullptr, nullptr, nullptr, set);
    std::int32_t length = 0;
    if (result == RTNORM) {
        acedSSLength(set, &length);
        acedSSFree(set);
    }
    acutPrintf("\n%s %d (%d)", title, static_cast<int>(length), result);
}

void selection_command() { print_selection("选择集", nullptr); }
void pick_first_command() { print_selection("先选集", "I"); }

// Looks up dialog 205 with the module's handle pushed, as a dialog of the add-on is created.
void resource_command()
{
    acDocManager->pushResourceHandle(g_instance);
    void* holder = nullptr;
    auto const* found = static_cast<DLGTEMPLATEDATA const*>(acrxFindResource(AcRxResourceKind::kDialog, 205, &holder));
    acutPrintf("\n资源 %s%s", found ? found->caption.c_str() : "-", holder == g_instance ? " (本模块)" : "");
    acDocManager->popResourceHandle();
}

// Shows the module's dialog, then a message box telling how the dialog ended.
void dialog_command()
{
    CDialog dialog(205);
    char text[32];
    std::snprintf(text, sizeof text, "对话框结果 %d", static_cast<int>(dialog.DoModal()));
    MessageBox(nullptr, text, nullptr, MB_OK | MB_ICONINFORMATION);
}

void register_commands()
{
    AcEdCommandStack* commands = acedRegCmds;
    if (!commands)
        return;
    commands->addCommand(group, "TPOINT", "TPOINT", ACRX_CMD_MODAL, point_command);
    commands->addCommand(group, "TKWORD", "TKWORD", ACRX_CMD_MODAL, keyword_command);
    commands->addCommand(group, "TTRANS", "TTRANS", ACRX_CMD_TRANSPARENT, transparent_command);
    commands->addCommand(group, "TRES", "TRES", ACRX_CMD_MODAL, resource_command);
    commands->addCommand(group, "TDIALOG", "TDIALOG", ACRX_CMD_MODAL, dialog_command);
    commands->addCommand(group, "TSELECT", "TSELECT", ACRX_CMD_MODAL, selection_command);
    commands->addCommand(group, "TPICKFIRST", "TPICKFIRST", ACRX_CMD_USEPICKSET, pick_first_command);
}

}

extern "C" {

int tessoraProcessAttach(void* instance)
{
    g_instance = instance;
    acrxRegisterResource(instance, AcRxResourceKind::kDialog, 205, &dialog_205);
    acrxAddExtensionModule(instance);
    return 1;
}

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
        acutPrintf("\nrx_commands 卸载");
        if (AcEdCommandStack* commands = acedRegCmds)
            commands->removeGroup(group);
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}
}
