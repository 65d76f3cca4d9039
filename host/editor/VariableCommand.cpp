// Typing a system variable's name: its value shown in the prompt, the answer parsed by its type.
#include "host/editor/VariableCommand.h"

#include "host/editor/CommandLine.h"
#include "host/editor/Conversions.h"
#include "host/editor/EditorInput.h"
#include "host/editor/PointText.h"
#include "host/editor/SysVars.h"

#include <charconv>
#include <optional>

namespace editor {

namespace {

// Turns a system variable's value into prompt text and stores the user's answer as a new value.
// run_variable_command() reads the current value once, prints it if the variable is read-only, and
// otherwise asks until an answer is accepted, the input ends without one or the command line's
// reject() gives an error. shown() formats the value for the prompt, and parsed_like() reads the
// answer as the type the variable holds now, so a wrong kind of answer is caught before the
// variable is asked to take it.
std::string shown(SysVarValue const& value)
{
    return std::visit(
        [](auto const& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int16_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<V, double>)
                return number_text(v);
            else if constexpr (std::is_same_v<V, std::string>)
                return "\"" + v + "\"";
            else
                return point_text(v);
        },
        value);
}

// The typed text as a value of the variable's type; nothing when it is not one.
std::optional<SysVarValue> parsed_like(SysVarValue const& current, std::string const& text)
{
    if (std::holds_alternative<std::int16_t>(current)) {
        std::int16_t number = 0;
        auto const result = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must take up the whole text and fit sixteen bits: "12" passes, "12a" stops at
        // the "a", and an empty text or "40000" gives an error code. from_chars() also takes no
        // leading space or plus sign.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            return std::nullopt;
        return SysVarValue { number };
    }
    if (std::holds_alternative<double>(current)) {
        auto const value = parse_distance(text);
        return value.is_error() ? std::nullopt : std::optional<SysVarValue> { value.value() };
    }
    // Any text will do for a string, so this branch cannot fail. The quotes that shown() adds are
    // for display only and need not be typed.
    if (std::holds_alternative<std::string>(current))
        return SysVarValue { text };
    // Whatever type is left after the three tests above is read as a point.
    auto const point = parse_point_text(text);
    return point ? std::optional<SysVarValue> { *point } : std::nullopt;
}

}

void run_variable_command(CommandLine& line, EditorInput& input, std::string const& name)
{
    auto& variables = input.variables();
    auto const current = variables.get(name);
    if (current.is_error()) {
        line.print("\n" + current.error().message());
        return;
    }
    if (variables.is_read_only(name)) {
        line.print("\n" + name + " = " + shown(current.value()) + " (只读)");
        return;
    }
    while (true) {
        auto const answer = input.get_text("\n输入 " + name + " 的新值 <" + shown(current.value()) + ">:");
        // Any status but Normal leaves the variable untouched, as nothing has been set yet.
        if (answer.status != InputStatus::Normal)
            return;
        auto const value = parsed_like(current.value(), answer.value);
        if (!value) {
            // An error from reject() ends the command; otherwise the same prompt comes again.
            if (line.reject("'" + answer.value + "' is not a value of the kind " + name + " holds").is_error())
                return;
            continue;
        }
        // The type already fits here, but the variable may still refuse the value itself.
        auto const set = variables.set(name, *value);
        if (!set.is_error())
            return;
        // The variable says why it refuses, which tells the user more than the kind of answer.
        if (line.reject(set.error().message()).is_error())
            return;
    }
}

}
