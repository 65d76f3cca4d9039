// The input requests of the command line: points, corners, keywords, texts, entities and selections.
#pragma once

#include "host/db/Handle.h"
#include "host/editor/CommandLine.h"
#include "host/editor/KeywordList.h"
#include "host/editor/SelectionSets.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace editor {

class DrawingState;
class SysVars;

enum class InputStatus {
    Normal,
    None,     // Enter alone
    Keyword,  // a keyword of the list, or arbitrary text where allowed
    Error,    // nothing picked (ERRNO 7), Enter at an entity prompt (ERRNO 52), no drawing
    Cancel,   // Esc, or the user could not answer
};

template<typename T>
struct Input {
    InputStatus status { InputStatus::Cancel };
    T value {};
    std::string keyword;
};

// Bits of an input request's control, as the platform numbers them.
enum InputControl : int {
    NoNullInput = 1,
    NoZero = 2,
    NoNegative = 4,
    ArbitraryInput = 128,
};

struct PickedEntity {
    db::Handle entity;
    base::Point3 point;  // current UCS
};

class EditorInput {
public:
    EditorInput(CommandLine& line, SysVars& variables, std::function<DrawingState*()> current_drawing)
        : m_line(line)
        , m_variables(variables)
        , m_current_drawing(std::move(current_drawing))
    {
    }

    // The drawing the requests work on; null when none is open.
    DrawingState* current_drawing() const { return m_current_drawing(); }
    // The variables the requests read (PICKBOX) and set (ERRNO).
    SysVars& variables() { return m_variables; }

    // Selections a program keeps until it frees them.
    SelectionSets& selection_sets() { return m_selection_sets; }

    // Control bits and keywords for the next request only.
    void init_get(int control, std::string_view keywords);

    // Points typed "x,y[,z]" in the current UCS, or "@dx,dy[,dz]" from the last point.
    Input<base::Point3> get_point(std::string_view prompt, std::optional<base::Point3> base_point = {});
    Input<base::Point3> get_corner(std::string_view prompt, base::Point3 base_point);
    // Enter gives None with an empty keyword; unknown input is refused with "无效的选项关键字。".
    Input<std::string> get_keyword(std::string_view prompt);
    // Any text; Enter gives None.
    Input<std::string> get_text(std::string_view prompt);
    // A number typed in decimal; Enter gives None.
    Input<double> get_real(std::string_view prompt);
    // A number typed in decimal, or a point whose distance from the base point (both in the
    // current UCS) it is; Enter gives None. NoZero and NoNegative apply to either.
    Input<double> get_distance(std::string_view prompt, base::Point3 base_point);
    // Degrees typed in decimal, or a point whose direction from the base point it is; in radians,
    // counter-clockwise from the UCS X axis. Enter gives None.
    Input<double> get_angle(std::string_view prompt, base::Point3 base_point);
    // An entity by a pick in the current view (the pick box), by a typed point, or by handle.
    Input<PickedEntity> pick_entity(std::string_view prompt);
    // Entities in the order chosen, without duplicates; Enter alone is an empty selection.
    Input<std::vector<db::Handle>> select(std::string_view prompt);

    // A selection made by code without asking (window, crossing, all, a layer, handles); fails
    // when no drawing is open or the description names no entity or layer.
    base::ErrorOr<std::vector<db::Handle>> select_by(SelectionSpec const& spec) const;
    // The pick-first set offered to the running command, taken without asking; empty when none.
    std::vector<db::Handle> take_pick_first() { return std::exchange(m_offered_pick_first, std::nullopt).value_or(std::vector<db::Handle> {}); }

    // The pick-first set, given to the next selection request instead of asking; cleared by it.
    void offer_pick_first(std::vector<db::Handle> entities) { m_offered_pick_first = std::move(entities); }
    void withdraw_pick_first() { m_offered_pick_first.reset(); }

private:
    struct Request {
        int control { 0 };
        KeywordList keywords;
    };
    Request take_request();
    Input<base::Point3> ask_point(Question question, std::string_view prompt, Request const& request);
    std::optional<base::Point3> typed_point(std::string_view text) const;
    // What a typed number stands for, and what a point stands for (only with a base point).
    struct Measure {
        double (*typed)(double number);
        double (*between)(base::Point3 from, base::Point3 to);
    };
    Input<double> ask_number(Question question, std::string_view prompt, std::optional<base::Point3> base_point, Measure measure);
    // Refuses the typed answer; false when the user could not answer anew (a script stopped).
    bool refuse(Question question, Request const& request, std::string_view typed);
    // The same, naming what the request takes in words of its own ("a number above 0").
    bool refuse_expecting(std::string_view expected, Request const& request, std::string_view typed);
    static std::string keyword_names(Request const& request);

    CommandLine& m_line;
    SysVars& m_variables;
    std::function<DrawingState*()> m_current_drawing;
    Request m_next_request;
    std::optional<std::vector<db::Handle>> m_offered_pick_first;
    SelectionSets m_selection_sets;
};

}
