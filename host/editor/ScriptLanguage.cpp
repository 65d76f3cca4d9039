// Parsing script lines into answers.
#include "host/editor/ScriptLanguage.h"

#include "host/base/AsciiCase.h"
#include "host/base/Blanks.h"
#include "host/editor/PointText.h"

#include <charconv>

namespace editor {

namespace {

using base::Error;
using base::ErrorOr;

constexpr std::string_view blanks = " \t";

// Splits off the first blank-separated word; the rest keeps its inner blanks, trimmed.
std::pair<std::string_view, std::string_view> first_word(std::string_view text)
{
    text = base::without_outer_blanks(text);
    size_t const end = text.find_first_of(blanks);
    if (end == std::string_view::npos)
        return { text, {} };
    return { text.substr(0, end), base::without_outer_blanks(text.substr(end)) };
}

// Text arguments lose their outer blanks; double quotes around them keep blanks inside.
std::string text_argument(std::string_view text)
{
    text = base::without_outer_blanks(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

Error bad(std::string_view action, std::string_view why)
{
    return Error::from_string("'@" + std::string(action) + "' " + std::string(why));
}

ErrorOr<int> control_id(std::string_view action, std::string_view word)
{
    int id = 0;
    auto const result = std::from_chars(word.data(), word.data() + word.size(), id);
    if (word.empty() || result.ec != std::errc() || result.ptr != word.data() + word.size())
        return bad(action, "needs a control id, got '" + std::string(word) + "'");
    return id;
}

ErrorOr<std::uint64_t> handle(std::string_view word)
{
    std::uint64_t value = 0;
    if (word.size() < 2 || word.front() != '#')
        return Error::from_string("'" + std::string(word) + "' is not a handle such as #1F");
    auto const result = std::from_chars(word.data() + 1, word.data() + word.size(), value, 16);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size())
        return Error::from_string("'" + std::string(word) + "' is not a handle such as #1F");
    return value;
}

ErrorOr<base::Point2> point(std::string_view word)
{
    auto const p = parse_point_text(word);
    if (!p)
        return Error::from_string("'" + std::string(word) + "' is not a point x,y");
    return p->xy();
}

ErrorOr<bool> on_off(std::string_view action, std::string_view word)
{
    if (base::equals_ignoring_ascii_case(word, "on"))
        return true;
    if (base::equals_ignoring_ascii_case(word, "off"))
        return false;
    return bad(action, "ends in on or off, got '" + std::string(word) + "'");
}

ErrorOr<SelectionSpec> selection(std::string_view arguments)
{
    SelectionSpec spec;
    auto const [mode, rest] = first_word(arguments);
    bool const window = base::equals_ignoring_ascii_case(mode, "window");
    if (window || base::equals_ignoring_ascii_case(mode, "crossing")) {
        spec.mode = window ? SelectionSpec::Mode::Window : SelectionSpec::Mode::Crossing;
        auto const [first, second] = first_word(rest);
        spec.first_corner = TRY(point(first));
        spec.second_corner = TRY(point(second));
        return spec;
    }
    if (base::equals_ignoring_ascii_case(mode, "all")) {
        if (!rest.empty())
            return Error::from_string("'@select all' takes nothing more");
        spec.mode = SelectionSpec::Mode::All;
        return spec;
    }
    if (base::equals_ignoring_ascii_case(mode, "layer")) {
        spec.mode = SelectionSpec::Mode::Layer;
        spec.layer = text_argument(rest);
        if (spec.layer.empty())
            return Error::from_string("'@select layer' needs a layer name");
        return spec;
    }
    for (auto words = base::without_outer_blanks(arguments); !words.empty();) {
        auto const [word, remaining] = first_word(words);
        spec.handles.push_back(TRY(handle(word)));
        words = remaining;
    }
    return spec;
}

ErrorOr<MessageBoxReply> message_box_reply(std::string_view word)
{
    if (base::equals_ignoring_ascii_case(word, "yes"))
        return MessageBoxReply { MessageBoxReply::Button::Yes };
    if (base::equals_ignoring_ascii_case(word, "no"))
        return MessageBoxReply { MessageBoxReply::Button::No };
    if (base::equals_ignoring_ascii_case(word, "ok"))
        return MessageBoxReply { MessageBoxReply::Button::Ok };
    return bad("answer", "takes yes, no or ok, got '" + std::string(word) + "'");
}

ErrorOr<DialogAction> choose(int id, std::string_view rest)
{
    if (rest.size() > 1 && rest.front() == '#') {
        int index = 0;
        auto const result = std::from_chars(rest.data() + 1, rest.data() + rest.size(), index);
        if (result.ec != std::errc() || result.ptr != rest.data() + rest.size() || index < 0)
            return bad("choose", "needs an index such as #0, got '" + std::string(rest) + "'");
        auto action = DialogAction::of(DialogAction::Kind::ChooseIndex, id);
        action.index = index;
        return action;
    }
    return DialogAction::of(DialogAction::Kind::ChooseText, id, text_argument(rest));
}

ErrorOr<DialogAction> check(int id, std::string_view rest)
{
    size_t const last_blank = rest.find_last_of(blanks);
    auto const state_word = last_blank == std::string_view::npos ? rest : rest.substr(last_blank + 1);
    bool const checked = TRY(on_off("check", state_word));
    auto action = last_blank == std::string_view::npos
        ? DialogAction::of(DialogAction::Kind::Check, id)
        : DialogAction::of(DialogAction::Kind::CheckEntry, id, text_argument(rest.substr(0, last_blank)));
    action.checked = checked;
    return action;
}

// Actions on one control: "@click ID", "@text ID TEXT" and the like.
ErrorOr<Answer> control_action(std::string_view action, std::string_view arguments)
{
    auto const [id_word, rest] = first_word(arguments);
    int const id = TRY(control_id(action, id_word));
    using Kind = DialogAction::Kind;
    auto const simple = [&](Kind kind) -> ErrorOr<Answer> {
        if (!rest.empty())
            return bad(action, "takes only a control id");
        return DialogAction::of(kind, id);
    };
    if (action == "dialog")
        return simple(Kind::ExpectDialog);
    if (action == "click")
        return simple(Kind::Click);
    if (action == "panel")
        return simple(Kind::Panel);
    if (action == "dblclick")
        return DialogAction::of(Kind::DoubleClick, id, text_argument(rest));
    if (action == "text")
        return DialogAction::of(Kind::SetText, id, text_argument(rest));
    if (action == "choose")
        return TRY(choose(id, rest));
    VERIFY(action == "check");
    return TRY(check(id, rest));
}

ErrorOr<Answer> action_line(std::string_view line)
{
    auto const [word, arguments] = first_word(line.substr(1));
    std::string const action = base::ascii_folded(word);
    auto const no_arguments = [&](Answer answer) -> ErrorOr<Answer> {
        if (!arguments.empty())
            return bad(action, "takes no arguments");
        return answer;
    };
    if (action == "esc")
        return no_arguments(EscapeKey {});
    if (action == "enter")
        return no_arguments(DialogAction::of(DialogAction::Kind::Enter));
    if (action == "pick") {
        if (arguments.starts_with('#'))
            return EntityPick { TRY(handle(arguments)) };
        return EntityPick { TRY(point(arguments)) };
    }
    if (action == "select" || action == "preselect")
        return Selecting { TRY(selection(arguments)), action == "preselect" };
    if (action == "answer")
        return TRY(message_box_reply(arguments));
    for (std::string_view const control : { "dialog", "click", "dblclick", "text", "choose", "check", "panel" })
        if (action == control)
            return control_action(action, arguments);
    return Error::from_string("unknown action '@" + std::string(word) + "'");
}

}

ErrorOr<std::optional<Answer>> parse_script_line(std::string_view line)
{
    line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    auto const content = base::without_outer_blanks(line);
    if (content.starts_with('#'))
        return std::optional<Answer> {};
    if (line.size() >= 2 && line[0] == '@' && ((line[1] >= 'a' && line[1] <= 'z') || (line[1] >= 'A' && line[1] <= 'Z')))
        return std::optional<Answer> { TRY(action_line(line)) };
    return std::optional<Answer> { TypedLine { std::string(line) } };
}

ErrorOr<std::vector<ScriptLine>> parse_script(std::string_view file_name, std::string_view text)
{
    std::vector<ScriptLine> lines;
    int number = 0;
    for (size_t at = 0; at < text.size();) {
        size_t const end = std::min(text.find('\n', at), text.size());
        auto line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        auto answer = parse_script_line(line);
        if (answer.is_error())
            return Error::from_string("script " + std::string(file_name) + ":" + std::to_string(number) + ": " + answer.error().message());
        if (answer.value())
            lines.push_back({ number, std::string(line), std::move(*answer.value()) });
    }
    return lines;
}

}
