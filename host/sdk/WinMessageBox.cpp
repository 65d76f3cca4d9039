// Message boxes of modules through the host's window system and user.
#include "host/sdk/WinMessageBox.h"

#include "host/editor/CommandLine.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/MessageBox.h"
#include "host/win/Window.h"

int MessageBox(HWND owner, char const* text, char const* caption, UINT type)
{
    auto* windows = sdk::WindowServices::running();
    auto* editor = sdk::EditorServices::running();
    if (!windows || !editor)
        return 0;
    win::MessageBoxRequest const request {
        .text = text ? text : "",
        .caption = caption ? caption : windows->main_frame().text(),
        .type = type,
        .owner = reinterpret_cast<win::Window*>(owner),
    };
    // A box is pictured as the framework's dialogs are, so --dialog-png shows it too.
    auto* framework = sdk::FrameworkServices::running();
    auto const answer = win::run_message_box(windows->windows(), request, editor->line().user(), editor->line().transcript(),
        framework ? framework->on_dialog_shown() : sdk::FrameworkServices::DialogShown {});
    return answer.is_error() ? 0 : answer.value();
}
