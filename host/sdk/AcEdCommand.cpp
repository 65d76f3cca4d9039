// acedCommand: typed values to command-line answers for the editor's command processor.
#include "host/sdk/AcEdCommand.h"

#include "host/editor/CommandLine.h"
#include "host/sdk/EditorServices.h"

#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The shortest text that reads back as the same double, as a user would type it.
std::string number_text(double value)
{
    char buffer[32];
    auto const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string point_text(double const* point, bool with_z)
{
    std::string text = number_text(point[0]) + "," + number_text(point[1]);
    if (with_z)
        text += "," + number_text(point[2]);
    return text;
}

// The answers the pairs stand for; nothing for a type acedCommand does not take.
std::optional<std::vector<std::string>> answers_of(int type, va_list& values)
{
    std::vector<std::string> answers;
    for (; type != 0; type = va_arg(values, int)) {
        switch (type) {
        case RTSTR: {
            char const* text = va_arg(values, char const*);
            answers.emplace_back(text ? text : "");
            break;
        }
        case RTREAL:
        case RTANG:
            answers.push_back(number_text(va_arg(values, double)));
            break;
        case RTSHORT:
            answers.push_back(std::to_string(static_cast<short>(va_arg(values, int))));
            break;
        case RTLONG:
            answers.push_back(std::to_string(va_arg(values, std::int32_t)));
            break;
        case RTPOINT:
        case RT3DPOINT:
            answers.push_back(point_text(va_arg(values, double const*), type == RT3DPOINT));
            break;
        default:
            return std::nullopt;
        }
    }
    return answers;
}

}

int acedCommand(int type, ...)
{
    va_list values;
    va_start(values, type);
    auto answers = answers_of(type, values);
    va_end(values);
    auto* services = sdk::EditorServices::running();
    if (!services || !answers || !services->line().run_sent_commands)
        return RTERROR;
    return services->line().run_sent_commands(std::move(*answers)) ? RTNORM : RTERROR;
}
