// Input requests: turning answers into points, keywords, texts, entities and selections.
#include "host/editor/EditorInput.h"

#include "host/base/Utf8Text.h"
#include "host/db/Extents.h"
#include "host/editor/Conversions.h"
#include "host/editor/DrawingState.h"
#include "host/editor/EntityFinder.h"
#include "host/editor/PointText.h"
#include "host/editor/SysVars.h"

namespace editor {

namespace {

// Asks the user for values and converts the answers, refusing unusable ones until one fits or the
// user gives up. The request methods first take the control bits and keywords left by init_get,
// which serve one request only. Apart from get_text, they then loop: ask, stop on cancel, try the
// accepted readings in a fixed order, and otherwise reject and ask again. Points are returned in
// the current UCS, while the drawing's last point is kept in world coordinates. The drawing is
// looked up through a callback when needed and may be null.
constexpr int error_nothing_picked = 7;
constexpr int error_enter_at_entity_prompt = 52;

template<typename T>
Input<T> with_status(InputStatus status)
{
    Input<T> input;
    input.status = status;
    return input;
}

template<typename T>
Input<T> normal(T value)
{
    Input<T> input;
    input.status = InputStatus::Normal;
    input.value = std::move(value);
    return input;
}

template<typename T>
Input<T> keyword(std::string word)
{
    Input<T> input;
    input.status = InputStatus::Keyword;
    input.keyword = std::move(word);
    return input;
}

// Esc, or a user who could not answer: the request ends either way.
bool cancelled(base::ErrorOr<Answer> const& answer)
{
    return answer.is_error() || std::holds_alternative<EscapeKey>(answer.value());
}

}

void EditorInput::init_get(int control, std::string_view keywords)
{
    // Replaces whatever an earlier call left, so two calls in a row do not add up.
    m_next_request = { control, KeywordList::parse(keywords) };
}

EditorInput::Request EditorInput::take_request()
{
    // Leaves a default request behind: no control bits and no keywords. Taking it before asking
    // means that even a cancelled request uses up its settings.
    return std::exchange(m_next_request, {});
}

bool EditorInput::refuse(Question question, Request const& request, std::string_view typed)
{
    // Without keywords the command line words the rejection from the kind of question alone. True
    // means the caller may ask again.
    if (request.keywords.is_empty())
        return !m_line.reject(question).is_error();
    if (question == Question::Keyword)
        return !m_line.reject("expected one of the keywords " + keyword_names(request) + ", got '" + base::excerpt(typed) + "'").is_error();
    return refuse_expecting(describe(question), request, typed);
}

bool EditorInput::refuse_expecting(std::string_view expected, Request const& request, std::string_view typed)
{
    // Where keywords are taken too, the reason names them, not only the kind of answer.
    std::string const keywords = request.keywords.is_empty() ? "" : " or one of the keywords " + keyword_names(request);
    return !m_line.reject("expected " + std::string(expected) + keywords + ", got '" + base::excerpt(typed) + "'").is_error();
}

std::string EditorInput::keyword_names(Request const& request)
{
    std::string words;
    for (auto const& word : request.keywords.keywords())
        words += (words.empty() ? "" : "/") + word;
    return words;
}

std::optional<base::Point3> EditorInput::typed_point(std::string_view text) const
{
    if (!text.starts_with('@'))
        return parse_point_text(text);
    DrawingState const* drawing = m_current_drawing();
    // The last point is stored in world coordinates and converted to the UCS of this moment, so
    // "@" still means the same place after a UCS change. With no drawing or no last point, a
    // default point stands in.
    base::Point3 const from = drawing && drawing->last_point ? drawing->ucs().to_frame(*drawing->last_point) : base::Point3 {};
    if (text.size() == 1)
        return from;
    auto const offset = parse_point_text(text.substr(1));
    if (!offset)
        return std::nullopt;
    // Subtracting the default point turns the parsed coordinates into a displacement. With a last
    // point of (3,4), "@1,2" gives (4,6).
    return from + (*offset - base::Point3 {});
}

Input<base::Point3> EditorInput::ask_point(Question question, std::string_view prompt, Request const& request)
{
    while (true) {
        auto answer = m_line.ask(question, prompt);
        if (cancelled(answer))
            return with_status<base::Point3>(InputStatus::Cancel);
        auto const& text = std::get<TypedLine>(answer.value()).text;
        if (text.empty()) {
            // With NoNullInput set, this branch returns nothing and the empty answer falls through
            // to the refusal below.
            if (!(request.control & NoNullInput))
                return with_status<base::Point3>(InputStatus::None);
        } else if (auto word = request.keywords.match(text)) {
            // Keywords are matched before points, so a keyword wins over a text that could also be
            // read as coordinates. Arbitrary text comes last, and carries the Keyword status too.
            return keyword<base::Point3>(std::move(*word));
        } else if (auto point = typed_point(text)) {
            // The accepted point becomes the start for the next relative input, stored in world
            // coordinates although the caller gets it in the UCS.
            if (DrawingState* drawing = m_current_drawing())
                drawing->last_point = drawing->ucs().to_world(*point);
            return normal(*point);
        } else if (request.control & ArbitraryInput) {
            return keyword<base::Point3>(text);
        }
        if (!refuse(question, request, text))
            return with_status<base::Point3>(InputStatus::Cancel);
    }
}

Input<base::Point3> EditorInput::get_point(std::string_view prompt, std::optional<base::Point3> base_point)
{
    auto const request = take_request();
    // Making the base point the last point lets "@1,0" count from it: a base of (2,3) gives (3,3).
    // The change stays even if the request is then cancelled.
    if (DrawingState* drawing = m_current_drawing(); drawing && base_point)
        drawing->last_point = drawing->ucs().to_world(*base_point);
    return ask_point(Question::Point, prompt, request);
}

Input<base::Point3> EditorInput::get_corner(std::string_view prompt, base::Point3 base_point)
{
    auto const request = take_request();
    if (DrawingState* drawing = m_current_drawing())
        drawing->last_point = drawing->ucs().to_world(base_point);
    return ask_point(Question::Corner, prompt, request);
}

Input<std::string> EditorInput::get_keyword(std::string_view prompt)
{
    auto const request = take_request();
    while (true) {
        auto answer = m_line.ask(Question::Keyword, prompt);
        if (cancelled(answer))
            return with_status<std::string>(InputStatus::Cancel);
        auto const& text = std::get<TypedLine>(answer.value()).text;
        if (text.empty()) {
            // An empty answer under NoNullInput skips the message printed for a wrong keyword and
            // goes straight to the refusal.
            if (!(request.control & NoNullInput))
                return with_status<std::string>(InputStatus::None);
        } else if (auto word = request.keywords.match(text)) {
            return normal(std::move(*word));
        } else if (request.control & ArbitraryInput) {
            // Arbitrary text is returned as a Normal value here, where a point request would
            // return it as a Keyword.
            return normal(text);
        } else {
            m_line.print("\n无效的选项关键字。");
        }
        if (!refuse(Question::Keyword, request, text))
            return with_status<std::string>(InputStatus::Cancel);
    }
}

Input<std::string> EditorInput::get_text(std::string_view prompt)
{
    // The settings do not apply to free text, but they must still be used up, or they would govern
    // the following request.
    take_request();
    auto answer = m_line.ask(Question::Text, prompt);
    if (cancelled(answer))
        return with_status<std::string>(InputStatus::Cancel);
    auto text = std::get<TypedLine>(answer.value()).text;
    if (text.empty())
        return with_status<std::string>(InputStatus::None);
    return normal(std::move(text));
}

namespace {

// Whether the control bits let the number through.
bool allows(int control, double value)
{
    return !((control & NoZero) && value == 0) && !((control & NoNegative) && value < 0);
}

// The bounds of allows() as an error message names them.
std::string bound(int control)
{
    // Called for a number that allows() turned down, so at least one of the two bits is set.
    if ((control & NoZero) && (control & NoNegative))
        return " above 0";
    return control & NoZero ? " other than 0" : " of 0 or more";
}

}

Input<double> EditorInput::get_real(std::string_view prompt)
{
    // Without a base point ask_number reads no points, so the null second function is never
    // called.
    return ask_number(Question::Text, prompt, {}, { [](double number) { return number; }, nullptr });
}

Input<double> EditorInput::ask_number(Question question, std::string_view prompt, std::optional<base::Point3> base_point, Measure measure)
{
    auto const request = take_request();
    // Relative points typed at this prompt count from the base point. Unlike in ask_point, a point
    // given as the answer does not move the last point further.
    if (DrawingState* drawing = m_current_drawing(); drawing && base_point)
        drawing->last_point = drawing->ucs().to_world(*base_point);
    while (true) {
        auto answer = m_line.ask(question, prompt);
        if (cancelled(answer))
            return with_status<double>(InputStatus::Cancel);
        auto const& text = std::get<TypedLine>(answer.value()).text;
        if (text.empty() && !(request.control & NoNullInput))
            return with_status<double>(InputStatus::None);
        // Keywords come before numbers, so a keyword made of digits would win over the same
        // number.
        if (auto word = request.keywords.match(text))
            return keyword<double>(std::move(*word));
        std::optional<double> value;
        // A plain number is tried first, and a point only when there is a base to measure from.
        // For a distance from (0,0), "5" is 5 directly, and "3,4" fails as a number and is
        // measured as 5.
        if (auto number = parse_distance(text); !number.is_error())
            value = measure.typed(number.value());
        else if (auto point = base_point ? typed_point(text) : std::nullopt)
            value = measure.between(*base_point, *point);
        // The limits apply to the converted result, so with NoZero a point on top of the base
        // point is refused just like a typed 0. The error then names the limit, such as "a number
        // above 0".
        if (value && allows(request.control, *value))
            return normal(*value);
        // A number out of bounds is told as such: "expected a point, got '0'" sends the user
        // looking for the wrong mistake.
        std::string const expected = value ? "a number" + bound(request.control) : base_point ? "a number or a point" : "a number";
        if (!refuse_expecting(expected, request, text))
            return with_status<double>(InputStatus::Cancel);
    }
}

Input<double> EditorInput::get_distance(std::string_view prompt, base::Point3 base_point)
{
    // Measure holds plain function pointers, so these lambdas must not capture anything.
    return ask_number(Question::Point, prompt, base_point, { [](double number) { return number; }, [](base::Point3 from, base::Point3 to) { return from.distance_to(to); } });
}

Input<double> EditorInput::get_angle(std::string_view prompt, base::Point3 base_point)
{
    // Both ways end in radians: a typed 90 becomes π/2, and angle_between already answers in
    // radians. Typed angles are not wrapped, so 450 stays 5π/2 and -90 stays negative, which
    // NoNegative refuses; a pointed direction is never negative.
    return ask_number(Question::Point, prompt, base_point, { [](double degrees) { return degrees * base::pi / 180; }, angle_between });
}

Input<PickedEntity> EditorInput::pick_entity(std::string_view prompt)
{
    auto const request = take_request();
    while (true) {
        auto answer = m_line.ask(Question::Entity, prompt);
        if (cancelled(answer))
            return with_status<PickedEntity>(InputStatus::Cancel);
        // Fetched anew after each answer, so no drawing pointer is held while the user is being
        // asked.
        DrawingState* drawing = m_current_drawing();
        if (!drawing)
            return with_status<PickedEntity>(InputStatus::Error);
        EntityFinder const finder(drawing->database(), drawing->ucs());
        std::optional<base::Point2> point;
        if (auto const* pick = std::get_if<EntityPick>(&answer.value())) {
            if (auto const* handle = std::get_if<std::uint64_t>(&pick->target)) {
                auto entity = finder.entity(db::Handle { *handle });
                if (!entity.is_error()) {
                    // An entity named by handle has no pick position, so the centre of its
                    // extents, converted to the current UCS, is returned as the point.
                    db::ExtentsCalculator extents;
                    auto const centre = extents.entity_extents(*entity.value()).centre();
                    return normal(PickedEntity { entity.value()->handle(), drawing->ucs().to_frame(base::Point3(centre)) });
                }
                if (m_line.reject(entity.error().message()).is_error())
                    return with_status<PickedEntity>(InputStatus::Cancel);
                // A handle that finds no entity is rejected and asked again, whereas a pick that
                // hits nothing ends the request below.
                continue;
            }
            point = std::get<base::Point2>(pick->target);
        } else {
            auto const& text = std::get<TypedLine>(answer.value()).text;
            // Enter ends the request with an error whatever the control bits say; NoNullInput is
            // not consulted here.
            if (text.empty()) {
                m_variables.set_error_number(error_enter_at_entity_prompt);
                return with_status<PickedEntity>(InputStatus::Error);
            }
            if (auto word = request.keywords.match(text))
                return keyword<PickedEntity>(std::move(*word));
            // Only x and y matter for picking, so a typed z is dropped.
            if (auto typed = typed_point(text))
                point = typed->xy();
            else if (!refuse(Question::Entity, request, text))
                return with_status<PickedEntity>(InputStatus::Cancel);
        }
        // No point at this stage means the text was refused and the user can answer again.
        if (!point)
            continue;
        // The pick box is converted from pixels to drawing units, so it keeps its size on screen
        // at any zoom: 3 pixels at 0.5 units each reach 1.5 units.
        double const tolerance = m_variables.pick_box() * drawing->view().units_per_pixel();
        if (db::Entity* entity = finder.pick_at(*point, tolerance))
            return normal(PickedEntity { entity->handle(), base::Point3(*point) });
        m_variables.set_error_number(error_nothing_picked);
        return with_status<PickedEntity>(InputStatus::Error);
    }
}

base::ErrorOr<std::vector<db::Handle>> EditorInput::select_by(SelectionSpec const& spec) const
{
    DrawingState const* drawing = m_current_drawing();
    if (!drawing)
        return base::Error::from_string("no drawing is open");
    return EntityFinder(drawing->database(), drawing->ucs()).select(spec);
}

Input<std::vector<db::Handle>> EditorInput::select(std::string_view prompt)
{
    // Taken even when the pick-first set answers the request, so that the settings do not pass on
    // to a later one.
    auto const request = take_request();
    // Taking the set also clears it, so a second selection in the same command asks the user. An
    // empty set counts as none.
    if (auto offered = take_pick_first(); !offered.empty())
        return normal(std::move(offered));
    while (true) {
        auto answer = m_line.ask(Question::Selection, prompt);
        if (cancelled(answer))
            return with_status<std::vector<db::Handle>>(InputStatus::Cancel);
        // Checked before selecting, because select_by would report the missing drawing as a bad
        // answer and the loop would ask again.
        if (!m_current_drawing())
            return with_status<std::vector<db::Handle>>(InputStatus::Error);
        if (auto const* typed = std::get_if<TypedLine>(&answer.value())) {
            // Enter gives a Normal status with no entities, not None, so callers must check the
            // size as well.
            if (typed->text.empty())
                return normal(std::vector<db::Handle> {});
            if (!refuse(Question::Selection, request, typed->text))
                return with_status<std::vector<db::Handle>>(InputStatus::Cancel);
            continue;
        }
        auto chosen = select_by(std::get<Selecting>(answer.value()).spec);
        if (!chosen.is_error()) {
            m_line.print("\n找到 " + std::to_string(chosen.value().size()) + " 个");
            return normal(chosen.release_value());
        }
        if (m_line.reject(chosen.error().message()).is_error())
            return with_status<std::vector<db::Handle>>(InputStatus::Cancel);
    }
}

}
