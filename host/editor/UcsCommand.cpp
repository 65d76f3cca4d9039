// UCS: changes the current UCS of the drawing and, with UCSFOLLOW 1, shows its plan view.
#include "host/editor/UcsCommand.h"

#include "host/base/AsciiCase.h"
#include "host/db/UcsRecord.h"
#include "host/editor/CommandLine.h"
#include "host/editor/DrawingState.h"
#include "host/editor/EditorInput.h"
#include "host/editor/SysVars.h"
#include "host/editor/ViewChanges.h"

#include <cmath>

namespace editor {

namespace {

// Asks for an option or a point and changes the drawing's current UCS or its table of named ones.
// The paths that switch the UCS end in make_current(), which notes the change, shows the plan view
// when UCSFOLLOW asks for it and, except for Prev, stacks the old UCS in the drawing for a later
// Prev. Saving and deleting work on the table and touch at most the current UCS's name. An object
// serves one run of the command and only refers to its caller's objects.
class UcsChange {
public:
    UcsChange(CommandLine& line, EditorInput& input, SysVars const& variables, DrawingState& drawing)
        : m_line(line)
        , m_input(input)
        , m_variables(variables)
        , m_drawing(drawing)
        , m_database(drawing.database())
    {
    }

    void run()
    {
        // The keywords apply to the question that follows, so they must be set before it.
        m_input.init_get(0, "New Prev Restore Save Del World");
        auto const choice = m_input.get_point("\n输入选项 [新建(N)/上一个(P)/恢复(R)/保存(S)/删除(D)/世界(W)] <世界>:");
        // A point given at once is the new origin, so only the angle is still asked.
        if (choice.status == InputStatus::Normal)
            return rotate_about(choice.value);
        if (choice.status == InputStatus::None)
            return make_current({});
        if (choice.status != InputStatus::Keyword)
            return;
        // Del is the one keyword not compared below: a keyword added to the list without its own
        // branch would end in remove().
        auto const& option = choice.keyword;
        if (option == "World")
            make_current({});
        else if (option == "New")
            new_origin();
        else if (option == "Prev")
            previous();
        else if (option == "Restore")
            restore();
        else if (option == "Save")
            save();
        else
            remove();
    }

private:
    db::CurrentUcs& current() { return m_database.header().ucs; }

    void make_current(db::CurrentUcs ucs, bool remember = true)
    {
        // Prev passes false. After World, A, B the stack holds World and A, and two Prevs lead
        // back to World; pushing B on the way would make them swap between A and B.
        if (remember)
            m_drawing.previous_ucs.push_back(current());
        current() = std::move(ucs);
        m_database.note_change();
        // Comes last because show_plan_view() gets only the drawing and must find the new UCS in
        // it.
        if (m_variables.ucs_follow())
            show_plan_view(m_drawing);
    }

    void new_origin()
    {
        auto const origin = m_input.get_point("\n指定新 UCS 的原点 <0,0,0>:");
        if (origin.status == InputStatus::Normal)
            rotate_about(origin.value);
        else if (origin.status == InputStatus::None)
            rotate_about({});
    }

    // The origin in the current UCS; the new UCS turns about its Z axis by an angle in degrees.
    void rotate_about(base::Point3 origin)
    {
        auto const angle = m_input.get_real("\n指定绕 Z 轴的旋转角度 <0>:");
        if (angle.status != InputStatus::Normal && angle.status != InputStatus::None)
            return;
        // Enter comes through here too, so the default of 0 rests on the value get_real() returns
        // with None.
        double const radians = angle.value * base::pi / 180;
        auto const& frame = current().frame;
        // Built apart from the current frame, since frame refers to the very UCS that
        // make_current() overwrites.
        base::Frame turned;
        turned.origin = frame.to_world(origin);
        // At 90 degrees the new X axis is (0, 1, 0) and the new Y axis (-1, 0, 0) in the current
        // UCS, up to rounding, before both are taken to world.
        turned.x_axis = frame.to_world(base::Vector3 { std::cos(radians), std::sin(radians), 0 });
        turned.y_axis = frame.to_world(base::Vector3 { -std::sin(radians), std::cos(radians), 0 });
        // The name stays empty until the UCS is saved.
        make_current({ {}, turned });
    }

    void previous()
    {
        if (m_drawing.previous_ucs.empty()) {
            m_line.print("\n没有上一个 UCS。");
            return;
        }
        // Moved out first, because pop_back() destroys the element.
        auto ucs = std::move(m_drawing.previous_ucs.back());
        m_drawing.previous_ucs.pop_back();
        make_current(std::move(ucs), false);
    }

    // A name of the UCS table, asked with the prompt; null when none was given or it is unknown.
    db::UcsRecord* named(char const* prompt)
    {
        auto const name = m_input.get_text(prompt);
        if (name.status != InputStatus::Normal)
            return nullptr;
        auto* record = m_database.ucs_table().find(name.value);
        if (!record)
            m_line.print("\n找不到 UCS“" + name.value + "”。");
        return record;
    }

    void restore()
    {
        if (auto* record = named("\n输入要恢复的 UCS 名称:"))
            make_current({ record->name(), record->frame });
    }

    void save()
    {
        auto const name = m_input.get_text("\n输入保存当前 UCS 的名称:");
        if (name.status != InputStatus::Normal)
            return;
        // A name already in the table has its frame replaced without a question.
        if (auto* record = m_database.ucs_table().find(name.value)) {
            record->frame = current().frame;
            current().name = record->name();
            return;
        }
        auto added = m_database.add_record(m_database.ucs_table(), std::make_unique<db::UcsRecord>(name.value, current().frame));
        if (added.is_error()) {
            m_line.print("\n" + added.error().message());
            return;
        }
        // Reached only once the record is in the table, so a failed save leaves the current name
        // as it was.
        current().name = added.value()->name();
    }

    void remove()
    {
        auto* record = named("\n输入要删除的 UCS 名称:");
        if (!record)
            return;
        // Worked out before the erase, so that record is not read after it.
        bool const was_current = base::equals_ignoring_ascii_case(current().name, record->name());
        if (auto erased = m_database.erase(*record); erased.is_error()) {
            m_line.print("\n" + erased.error().message());
            return;
        }
        // Only the name goes; the drawing keeps working in the same frame.
        if (was_current)
            current().name.clear();
    }

    CommandLine& m_line;
    EditorInput& m_input;
    SysVars const& m_variables;
    DrawingState& m_drawing;
    db::Database& m_database;
};

}

void run_ucs(CommandLine& line, EditorInput& input, SysVars const& variables, DrawingState* drawing)
{
    // Without a drawing the command ends silently, as UcsChange needs a reference to one.
    if (!drawing)
        return;
    UcsChange(line, input, variables, *drawing).run();
}

}
