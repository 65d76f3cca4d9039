// Parsing script lines into answers.
#include "host/editor/ScriptLanguage.h"

#include "host/base/AsciiCase.h"
#include "host/base/Blanks.h"
#include "host/base/Utf8Text.h"
#include "host/editor/PointText.h"

#include <array>
#include <charconv>

namespace editor {

namespace {

using base::Error;
using base::ErrorOr;

// Translates between lines of script text and Answer values, in both directions. ScriptReader cuts
// the text into lines and parse_script_line sorts each into a comment, an @ action or typed text.
// An action's arguments go to the parser for its kind, and an error travels back up to the reader,
// which adds the file name and line number. script_line_of writes answers in the same syntax, so
// keywords and quoting rules must be changed on both sides together. The short forms for dialogs
// and message boxes have a separate, briefer syntax.
constexpr std::string_view blanks = " \t";

// Splits off the first blank-separated word; the rest keeps its inner blanks, trimmed.
std::pair<std::string_view, std::string_view> first_word(std::string_view text)
{
    text = base::without_outer_blanks(text);
    size_t const end = text.find_first_of(blanks);
    if (end == std::string_view::npos)
        return { text, {} };
    // "window 0,0 10,5" gives "window" and "0,0 10,5". Both are views into the caller's text and
    // must not outlive it.
    return { text.substr(0, end), base::without_outer_blanks(text.substr(end)) };
}

// Text arguments lose their outer blanks; double quotes around them keep blanks inside.
std::string text_argument(std::string_view text)
{
    text = base::without_outer_blanks(text);
    // The length test keeps a single quote character from counting as both the opening and the
    // closing one. Just one pair is removed, so text in two pairs keeps the inner pair.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

// A word of the line in a message: its start only, should it be very long.
std::string quoted(std::string_view word) { return "'" + base::excerpt(word) + "'"; }

Error bad(std::string_view action, std::string_view why)
{
    return Error::from_string("'@" + std::string(action) + "' " + std::string(why));
}

ErrorOr<int> control_id(std::string_view action, std::string_view word)
{
    int id = 0;
    auto const result = std::from_chars(word.data(), word.data() + word.size(), id);
    // from_chars stops quietly at the first character it cannot use, so the end position is
    // compared too: "12a" is refused rather than read as 12. A number too large for int fails
    // through the error code.
    if (word.empty() || result.ec != std::errc() || result.ptr != word.data() + word.size())
        return bad(action, "needs a control id, got " + quoted(word));
    return id;
}

ErrorOr<std::uint64_t> handle(std::string_view word)
{
    std::uint64_t value = 0;
    // The length test refuses a lone "#". The digits after it are hexadecimal in either case, so
    // #1F is 31, and a value beyond 64 bits is an error.
    if (word.size() < 2 || word.front() != '#')
        return Error::from_string(quoted(word) + " is not a handle such as #1F");
    auto const result = std::from_chars(word.data() + 1, word.data() + word.size(), value, 16);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size())
        return Error::from_string(quoted(word) + " is not a handle such as #1F");
    return value;
}

ErrorOr<base::Point2> point(std::string_view word)
{
    auto const p = parse_point_text(word);
    if (!p)
        return Error::from_string(quoted(word) + " is not a point x,y");
    // A third coordinate is accepted and then dropped: "1,2,3" gives the point 1,2.
    return p->xy();
}

ErrorOr<bool> on_off(std::string_view action, std::string_view word)
{
    if (base::equals_ignoring_ascii_case(word, "on"))
        return true;
    if (base::equals_ignoring_ascii_case(word, "off"))
        return false;
    return bad(action, "ends in on or off, got " + quoted(word));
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
        // The whole rest of the line is the name, so a layer name with blanks inside needs no
        // quotes.
        spec.layer = text_argument(rest);
        if (spec.layer.empty())
            return Error::from_string("'@select layer' needs a layer name");
        return spec;
    }
    // No mode word matched, so each word must be a handle and spec.mode keeps its initial value.
    // Without arguments the list is empty, and a misspelt mode is reported as a bad handle.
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
    if (base::equals_ignoring_ascii_case(word, "cancel"))
        return MessageBoxReply { MessageBoxReply::Button::Cancel };
    return bad("answer", "takes yes, no, ok or cancel, got " + quoted(word));
}

ErrorOr<DialogAction> choose(int id, std::string_view rest)
{
    // "#3" chooses by index. A lone "#" is taken as text, and so is "#3" in double quotes, since
    // it then starts with the quote.
    if (rest.size() > 1 && rest.front() == '#') {
        int index = 0;
        auto const result = std::from_chars(rest.data() + 1, rest.data() + rest.size(), index);
        if (result.ec != std::errc() || result.ptr != rest.data() + rest.size() || index < 0)
            return bad("choose", "needs an index such as #0, got " + quoted(rest));
        auto action = DialogAction::of(DialogAction::Kind::ChooseIndex, id);
        action.index = index;
        return action;
    }
    return DialogAction::of(DialogAction::Kind::ChooseText, id, text_argument(rest));
}

ErrorOr<DialogAction> check(int id, std::string_view rest)
{
    // The state is the last word and whatever precedes it names an entry, blanks included: "Show
    // grid on" turns on the entry "Show grid". A state alone applies to the control itself.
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
    // The id is read before the action is looked at, so a bad id is reported first for each of
    // these actions.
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
    // For this action and "text" the argument may be missing, which gives an empty text.
    if (action == "dblclick")
        return DialogAction::of(Kind::DoubleClick, id, text_argument(rest));
    if (action == "text")
        return DialogAction::of(Kind::SetText, id, text_argument(rest));
    if (action == "choose")
        return TRY(choose(id, rest));
    // action_line passes on only the names in its own list, so a name added there needs a branch
    // here or it ends at this check.
    VERIFY(action == "check");
    return TRY(check(id, rest));
}

ErrorOr<Answer> action_line(std::string_view line)
{
    // Dropping the first character relies on the caller having seen the "@" there.
    auto const [word, arguments] = first_word(line.substr(1));
    // Folding the case once lets the comparisons below use plain lower-case names; the word as
    // typed is kept for the error message.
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
        // The "#" alone decides between a handle and a point, so a bad handle is never tried as
        // coordinates.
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
    return Error::from_string("unknown action " + quoted("@" + std::string(word)));
}

}

ErrorOr<std::optional<Answer>> parse_script_line(std::string_view line)
{
    // For a line of blanks find_last_not_of returns npos, and adding 1 wraps it to 0, which leaves
    // an empty line. The "\r" in the set removes the end of a CRLF line.
    line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    auto const content = base::without_outer_blanks(line);
    // A comment may be indented, and it yields success without an answer. An empty line is
    // different: it becomes a TypedLine with empty text.
    if (content.starts_with('#'))
        return std::optional<Answer> {};
    // An action needs the "@" in the first column and a letter right after it. "@5,5" is therefore
    // passed on as typed text, and so is an indented "@click 1".
    if (line.size() >= 2 && line[0] == '@' && ((line[1] >= 'a' && line[1] <= 'z') || (line[1] >= 'A' && line[1] <= 'Z')))
        return std::optional<Answer> { TRY(action_line(line)) };
    return std::optional<Answer> { TypedLine { std::string(line) } };
}

namespace {

// Within this unnamed namespace these two functions hide those of the same names from PointText.h;
// the point written here has two coordinates and no z.
std::string number_text(double value)
{
    std::array<char, 32> digits {};
    auto const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

std::string point_text(base::Point2 point) { return number_text(point.x) + "," + number_text(point.y); }

std::string handle_text(std::uint64_t value)
{
    // A 64-bit value has at most 16 hexadecimal digits, so the buffer always suffices. 31 is
    // written as "#1F", the form that handle reads.
    std::array<char, 20> digits {};
    auto const end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    return "#" + base::ascii_uppercased(std::string_view(digits.data(), end - digits.data()));
}

// Text that keeps its outer blanks, or that a parser would take for something else, is quoted.
std::string text_as_written(std::string_view text)
{
    // text_argument would trim outer blanks and strip a pair of quotes, so such texts get a pair
    // to lose. A leading "#" is quoted because "@choose" would read it as an index.
    bool const needs_quotes = text.empty() || text != base::without_outer_blanks(text) || (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        || text.starts_with('#');
    return needs_quotes ? "\"" + std::string(text) + "\"" : std::string(text);
}

std::string selection_line(Selecting const& selecting)
{
    auto const& spec = selecting.spec;
    std::string line = selecting.is_preselection ? "@preselect" : "@select";
    switch (spec.mode) {
    case SelectionSpec::Mode::Handles:
        // An empty list leaves the bare "@select", which selection reads back as an empty list of
        // handles.
        for (auto const value : spec.handles)
            line += " " + handle_text(value);
        return line;
    case SelectionSpec::Mode::Window:
    case SelectionSpec::Mode::Crossing:
        return line + (spec.mode == SelectionSpec::Mode::Window ? " window " : " crossing ") + point_text(spec.first_corner) + " " + point_text(spec.second_corner);
    case SelectionSpec::Mode::All:
        return line + " all";
    case SelectionSpec::Mode::Layer:
        return line + " layer " + text_as_written(spec.layer);
    }
    VERIFY_NOT_REACHED();
}

std::string dialog_line(DialogAction const& action)
{
    using Kind = DialogAction::Kind;
    std::string const id = std::to_string(action.control_id);
    // An empty text is the end of the line.
    std::string const text = action.text.empty() ? "" : " " + text_as_written(action.text);
    switch (action.kind) {
    case Kind::ExpectDialog:
        return "@dialog " + id;
    case Kind::Click:
        return "@click " + id;
    case Kind::DoubleClick:
        return "@dblclick " + id + text;
    case Kind::SetText:
        return "@text " + id + text;
    case Kind::ChooseText:
        return "@choose " + id + text;
    case Kind::ChooseIndex:
        return "@choose " + id + " #" + std::to_string(action.index);
    case Kind::Check:
        return "@check " + id + (action.checked ? " on" : " off");
    case Kind::CheckEntry:
        // Unlike the other texts, an entry is written even when empty, as a pair of quotes.
        // Without it the line would read back as a Check of the control itself.
        return "@check " + id + " " + text_as_written(action.text) + (action.checked ? " on" : " off");
    case Kind::Enter:
        return "@enter";
    case Kind::Escape:
        return "@esc";
    case Kind::Panel:
        return "@panel " + id;
    }
    VERIFY_NOT_REACHED();
}

std::string message_box_line(MessageBoxReply reply)
{
    switch (reply.button) {
    case MessageBoxReply::Button::Yes:
        return "@answer yes";
    case MessageBoxReply::Button::No:
        return "@answer no";
    case MessageBoxReply::Button::Ok:
        return "@answer ok";
    case MessageBoxReply::Button::Cancel:
        return "@answer cancel";
    // Escape and Default have no word after "@answer". Their lines read back as an EscapeKey and a
    // dialog Enter action, not as a MessageBoxReply.
    case MessageBoxReply::Button::Escape:
        return "@esc";
    case MessageBoxReply::Button::Default:
        return "@enter";
    }
    VERIFY_NOT_REACHED();
}

std::optional<int> whole_number(std::string_view word)
{
    int value = 0;
    auto const result = std::from_chars(word.data(), word.data() + word.size(), value);
    // The same whole-word rule as in control_id, but a mismatch gives nothing instead of an error,
    // so that the caller can treat the text as something else.
    if (word.empty() || result.ec != std::errc() || result.ptr != word.data() + word.size())
        return std::nullopt;
    return value;
}

}

std::optional<std::string> script_line_of(Answer const& answer)
{
    // The branch is chosen at compile time by the type the answer holds. An alternative not named
    // here has no script form and gives nothing.
    return std::visit(
        [](auto const& a) -> std::optional<std::string> {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, TypedLine>)
                return a.text;
            else if constexpr (std::is_same_v<A, EscapeKey>)
                return "@esc";
            else if constexpr (std::is_same_v<A, EntityPick>) {
                if (auto const* value = std::get_if<std::uint64_t>(&a.target))
                    return "@pick " + handle_text(*value);
                return "@pick " + point_text(std::get<base::Point2>(a.target));
            } else if constexpr (std::is_same_v<A, Selecting>)
                return selection_line(a);
            else if constexpr (std::is_same_v<A, DialogAction>)
                return dialog_line(a);
            else if constexpr (std::is_same_v<A, MessageBoxReply>)
                return message_box_line(a);
            else
                return std::nullopt;
        },
        answer);
}

std::optional<DialogAction> dialog_short_form(std::string_view typed)
{
    typed = base::without_outer_blanks(typed);
    if (typed.empty())
        return DialogAction::of(DialogAction::Kind::Enter);
    size_t const equals = typed.find('=');
    // Without "=" the position is npos, and substr then takes the whole text as the id.
    auto const id = whole_number(base::without_outer_blanks(typed.substr(0, equals)));
    if (!id)
        return std::nullopt;
    if (equals == std::string_view::npos)
        return DialogAction::of(DialogAction::Kind::Click, *id);
    // Only the first "=" separates: "12=a=b" sets control 12 to "a=b", and "12=" sets it to an
    // empty text.
    return DialogAction::of(DialogAction::Kind::SetText, *id, text_argument(typed.substr(equals + 1)));
}

std::optional<MessageBoxReply> message_box_button_named(std::string_view typed)
{
    using Button = MessageBoxReply::Button;
    struct Name {
        std::string_view word;
        Button button;
    };
    static constexpr std::array names {
        Name { "yes", Button::Yes }, Name { "y", Button::Yes }, Name { "是", Button::Yes },
        Name { "no", Button::No }, Name { "n", Button::No }, Name { "否", Button::No },
        Name { "ok", Button::Ok }, Name { "o", Button::Ok }, Name { "确定", Button::Ok },
        Name { "cancel", Button::Cancel }, Name { "c", Button::Cancel }, Name { "取消", Button::Cancel },
    };
    typed = base::without_outer_blanks(typed);
    if (typed.empty())
        return MessageBoxReply { Button::Default };
    // The whole text must equal one of the names, so "ye" matches nothing. Case folding covers
    // ASCII letters only; the Chinese names must match byte for byte.
    for (auto const& name : names)
        if (base::equals_ignoring_ascii_case(typed, name.word))
            return MessageBoxReply { name.button };
    return std::nullopt;
}

ErrorOr<std::optional<ScriptLine>> ScriptReader::next()
{
    while (m_at < m_text.size()) {
        size_t const end = std::min(m_text.find('\n', m_at), m_text.size());
        auto line = m_text.substr(m_at, end - m_at);
        // The position and the number move on before the line is judged, so a call after an error
        // continues with the following line. A newline at the very end of the text adds no empty
        // line after it.
        m_at = end + 1;
        ++m_number;
        auto const place = [&] { return "script " + m_file_name + ":" + std::to_string(m_number) + ": "; };
        // The limit applies to the line as it stands, before trailing blanks or a "\r" are
        // removed.
        if (line.size() > max_script_line_bytes)
            return Error::from_string(place() + "the line is " + std::to_string(line.size()) + " bytes long; a script line holds at most " + std::to_string(max_script_line_bytes));
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        auto answer = parse_script_line(line);
        if (answer.is_error())
            return Error::from_string(place() + answer.error().message());
        // A comment gives no answer and the loop goes on, but it has been counted, so the numbers
        // agree with the script's own lines.
        if (answer.value())
            return std::optional(ScriptLine { m_number, std::string(line), std::move(*answer.value()) });
    }
    return std::optional<ScriptLine> {};
}

}
