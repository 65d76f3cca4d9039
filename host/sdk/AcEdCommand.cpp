// acedCommand: typed values to command-line answers for the editor's command processor.
#include "host/sdk/AcEdCommand.h"

#include "host/editor/CommandLine.h"
#include "host/editor/PointText.h"
#include "host/sdk/EditorServices.h"

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The answers the pairs stand for; nothing for a type acedCommand does not take.
std::optional<std::vector<std::string>> answers_of(int type, va_list& values)
{
    std::vector<std::string> answers;
    // The first type is a named parameter of acedCommand; later ones come from the argument list,
    // each read only after the value before it has been consumed.
    for (; type != 0; type = va_arg(values, int)) {
        switch (type) {
        case RTSTR: {
            char const* text = va_arg(values, char const*);
            answers.emplace_back(text ? text : "");
            break;
        }
        case RTREAL:
        case RTANG:
            answers.push_back(editor::number_text(va_arg(values, double)));
            break;
        case RTSHORT:
            // A short is promoted to int when passed through an ellipsis, so it must be read as
            // int. The cast then keeps the low 16 bits: 70000 would become 4464.
            answers.push_back(std::to_string(static_cast<short>(va_arg(values, int))));
            break;
        case RTLONG:
            answers.push_back(std::to_string(va_arg(values, std::int32_t)));
            break;
        case RTPOINT:
        case RT3DPOINT: {
            double const* point = va_arg(values, double const*);
            bool const with_z = type == RT3DPOINT;
            // For RTPOINT only two coordinates are read, so a caller's two-element array is
            // enough; the 0 just fills the third place.
            answers.push_back(editor::point_text({ point[0], point[1], with_z ? point[2] : 0 }, with_z));
            break;
        }
        default:
            // Without knowing the value's type, the next pair cannot be located, so the whole list
            // is given up and no command is run.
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
    // Read before the host is checked, so va_start and va_end stay paired on every path.
    auto answers = answers_of(type, values);
    va_end(values);
    auto* services = sdk::EditorServices::running();
    // run_sent_commands is a callable that may be unset; calling it without this test would fail.
    if (!services || !answers || !services->line().run_sent_commands)
        return RTERROR;
    return services->line().run_sent_commands(std::move(*answers)) ? RTNORM : RTERROR;
}
