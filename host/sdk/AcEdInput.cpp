// The acut and aced command-line calls over the editor's command line and input requests.
#include "host/sdk/AcEdInput.h"

#include "host/editor/CommandLine.h"
#include "host/editor/EditorInput.h"
#include "host/sdk/AdsPoint.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/InputStatusCode.h"

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Copies at most size - 1 bytes and always terminates what it writes: "Window" into a buffer of 4
// gives "Win". With no buffer or a size of 0 it writes nothing, which also keeps size - 1 from
// wrapping around.
void copy_text(std::string const& text, char* result, std::size_t size)
{
    if (!result || size == 0)
        return;
    std::size_t const length = std::min(text.size(), size - 1);
    std::memcpy(result, text.data(), length);
    result[length] = '\0';
}

}

int acutPrintf(char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // The text is formatted twice, first to measure and then to write. The first vsnprintf uses up
    // its list, so it gets a copy.
    va_copy(measuring, arguments);
    int const length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    if (auto* services = sdk::EditorServices::running())
        services->line().print(text);
    // The length is returned even when no host is running and nothing was printed; a formatting
    // error returns vsnprintf's negative value.
    return length;
}

int acedInitGet(int control, char const* keywords)
{
    auto* services = sdk::EditorServices::running();
    if (!services)
        return RTERROR;
    services->input().init_get(control, keywords ? keywords : "");
    return RTNORM;
}

int acedGetPoint(ads_point const basePoint, char const* prompt, ads_point result)
{
    auto* services = sdk::EditorServices::running();
    if (!services || !result)
        return RTERROR;
    std::optional<base::Point3> base;
    if (basePoint)
        base = sdk::pointOf(basePoint);
    // A missing base point is passed on as an empty optional, not as the origin, which would be a
    // real point.
    auto const input = services->input().get_point(prompt ? prompt : "", base);
    // The caller's result changes only on a normal answer, so it must not be read after any other
    // code.
    if (input.status == editor::InputStatus::Normal)
        sdk::copyPoint(input.value, result);
    // Kept in the services because acedGetInput fetches the keyword in a separate call.
    services->last_keyword = input.keyword;
    return sdk::input_status_code(input.status);
}

int acedGetKword(char const* prompt, char* result, std::size_t resultSize)
{
    auto* services = sdk::EditorServices::running();
    if (!services)
        return RTERROR;
    auto const input = services->input().get_keyword(prompt ? prompt : "");
    // On any status but Normal the buffer is set to an empty string, so no old answer remains in
    // it. The keyword goes straight to the caller; last_keyword is not touched here.
    copy_text(input.status == editor::InputStatus::Normal ? input.value : std::string(), result, resultSize);
    return sdk::input_status_code(input.status);
}

int acedGetInput(char* result, std::size_t resultSize)
{
    auto* services = sdk::EditorServices::running();
    if (!services)
        return RTERROR;
    // Reading does not clear the keyword, so repeated calls give the same text until another
    // request replaces it.
    copy_text(services->last_keyword, result, resultSize);
    return RTNORM;
}
