// The table of system variables: type, range, and where each one lives.
#include "host/editor/SysVars.h"

#include "host/base/AsciiCase.h"
#include "host/editor/DrawingState.h"

#include <array>

namespace editor {

namespace {

using base::Error;
using base::ErrorOr;

// Reads and writes named variables through one static table, whose entries carry a getter and,
// where writing is allowed, a setter. get, set and is_read_only find the entry by name, ignoring
// case; the getters and setters work on the SysVars passed to them, so one table serves every
// instance. Host variables live in 16-bit members; the others go through drawing() and fail when
// no drawing is open, save LUNITS, which is constant. Setters check the value before they store
// it.
ErrorOr<std::int16_t> short_in_range(std::string_view name, SysVarValue const& value, int low, int high)
{
    // A value held as another type is refused, not converted. Both bounds are allowed: for
    // PICKBOX, 50 passes and 51 fails.
    auto const* number = std::get_if<std::int16_t>(&value);
    if (!number)
        return Error::from_string(std::string(name) + " takes a 16-bit integer");
    if (*number < low || *number > high)
        return Error::from_string(std::string(name) + " must be " + std::to_string(low) + " to " + std::to_string(high) + ", not " + std::to_string(*number));
    return *number;
}

}

struct SysVars::Entry {
    std::string_view name;
    std::function<ErrorOr<SysVarValue>(SysVars const&)> get;
    // Null for a read-only variable.
    std::function<ErrorOr<void>(SysVars&, SysVarValue const&)> set;
};

// Asked anew at each access, so the table follows a change of the current drawing. A missing
// callback and a callback that returns null give the same error.
ErrorOr<DrawingState*> SysVars::drawing() const
{
    DrawingState* const drawing = m_current_drawing ? m_current_drawing() : nullptr;
    if (!drawing)
        return Error::from_string("no drawing is open");
    return drawing;
}

std::span<SysVars::Entry const> SysVars::entries()
{
    // A host variable: a 16-bit member with its range.
    auto const host_short = [](std::string_view variable, std::int16_t SysVars::*member, int low, int high) {
        // The lambdas capture a pointer to member, not an object, and copy the bounds because they
        // outlive this call. The name is only viewed, so it must be a literal or something as
        // lasting.
        return Entry {
            variable,
            [member](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { vars.*member }; },
            [member, variable, low, high](SysVars& vars, SysVarValue const& value) -> ErrorOr<void> {
                // On a refused value TRY returns before the assignment, so the old value stays.
                vars.*member = TRY(short_in_range(variable, value, low, high));
                return {};
            },
        };
    };
    auto const ucs_axis = [](std::string_view variable, base::Vector3 base::Frame::*axis) {
        return Entry {
            variable,
            [axis](SysVars const& vars) -> ErrorOr<SysVarValue> {
                auto const v = TRY(vars.drawing())->ucs().*axis;
                return SysVarValue { base::Point3 { v.x, v.y, v.z } };
            },
            nullptr,
        };
    };
    // Built on the first call and kept for the life of the program, which the returned span and
    // the pointers from find() rely on. The count must match the entries: a larger one would leave
    // trailing entries with an empty name and no getter.
    static std::array<Entry, 21> const all {
        host_short("CMDECHO", &SysVars::m_cmdecho, 0, 1),
        host_short("UCSFOLLOW", &SysVars::m_ucsfollow, 0, 1),
        host_short("OSMODE", &SysVars::m_osmode, 0, 32767),
        host_short("PICKBOX", &SysVars::m_pickbox, 0, 50),
        host_short("ERRNO", &SysVars::m_errno, 0, 32767),
        host_short("UNDOLIMIT", &SysVars::m_undolimit, 0, 32767),
        Entry {
            "LUPREC",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { static_cast<std::int16_t>(TRY(vars.drawing())->database().header().linear_precision) }; },
            [](SysVars& vars, SysVarValue const& value) -> ErrorOr<void> {
                // The drawing is looked up before the value is checked, so with none open that is
                // the error reported, even for a bad value.
                auto& database = TRY(vars.drawing())->database();
                database.header().linear_precision = TRY(short_in_range("LUPREC", value, 0, 8));
                // Reached only after the new value is stored; a refused value notes no change.
                database.note_change();
                return {};
            },
        },
        Entry {
            "DIMZIN",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { static_cast<std::int16_t>(TRY(vars.drawing())->database().header().dimension_zero_suppression) }; },
            [](SysVars& vars, SysVarValue const& value) -> ErrorOr<void> {
                auto& database = TRY(vars.drawing())->database();
                database.header().dimension_zero_suppression = TRY(short_in_range("DIMZIN", value, 0, 15));
                database.note_change();
                return {};
            },
        },
        // 1 while the drawing has changes not yet saved.
        Entry {
            "DBMOD",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { static_cast<std::int16_t>(TRY(vars.drawing())->database().is_modified() ? 1 : 0) }; },
            nullptr,
        },
        Entry {
            "LUNITS",
            [](SysVars const&) -> ErrorOr<SysVarValue> { return SysVarValue { std::int16_t { 2 } }; },
            nullptr,
        },
        Entry {
            "CLAYER",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { TRY(vars.drawing())->database().current_layer().name() }; },
            [](SysVars& vars, SysVarValue const& value) -> ErrorOr<void> {
                // Here the type is checked first, so a number gives the type error even when no
                // drawing is open.
                auto const* name = std::get_if<std::string>(&value);
                if (!name)
                    return Error::from_string("CLAYER takes a text");
                auto& database = TRY(vars.drawing())->database();
                // The layer must already exist; an unknown name is an error and creates nothing.
                auto* layer = database.layers().find(*name);
                if (!layer)
                    return Error::from_string("there is no layer " + *name);
                return database.set_current_layer(*layer);
            },
        },
        Entry {
            "UCSNAME",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { TRY(vars.drawing())->database().header().ucs.name }; },
            nullptr,
        },
        Entry {
            "UCSORG",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { TRY(vars.drawing())->ucs().origin }; },
            nullptr,
        },
        ucs_axis("UCSXDIR", &base::Frame::x_axis),
        ucs_axis("UCSYDIR", &base::Frame::y_axis),
        // The view, in the current UCS: its centre, the point it looks at, and the direction to the viewer.
        Entry {
            "VIEWCTR",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> {
                auto const* drawing = TRY(vars.drawing());
                auto const& view = drawing->view();
                // The centre is held in the view's own frame, so it goes to world coordinates
                // first and then into the UCS. With a view frame equal to the world and a UCS
                // moved to (10, 0, 0), a centre of (15, 5) reads as (5, 5).
                return SysVarValue { drawing->ucs().to_frame(view.frame().to_world(base::Point3(view.centre))) };
            },
            nullptr,
        },
        Entry {
            "TARGET",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { TRY(vars.drawing())->ucs().to_frame(base::Point3 {}) }; },
            nullptr,
        },
        Entry {
            "VIEWDIR",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> {
                // The direction is the world Z axis seen from the UCS, whatever the view; in a UCS
                // equal to the world it is (0, 0, 1).
                auto const direction = TRY(vars.drawing())->ucs().to_frame(base::Vector3 { 0, 0, 1 });
                return SysVarValue { base::Point3 { direction.x, direction.y, direction.z } };
            },
            nullptr,
        },
        Entry {
            "VIEWSIZE",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { TRY(vars.drawing())->view().height }; },
            nullptr,
        },
        Entry {
            "VIEWTWIST",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> { return SysVarValue { TRY(vars.drawing())->view().twist }; },
            nullptr,
        },
        Entry {
            "SCREENSIZE",
            [](SysVars const& vars) -> ErrorOr<SysVarValue> {
                auto const& view = TRY(vars.drawing())->view();
                // Width and height in pixels travel as x and y of a point; z is just filled with
                // 0.
                return SysVarValue { base::Point3 { double(view.pixel_width), double(view.pixel_height), 0 } };
            },
            nullptr,
        },
    };
    return all;
}

SysVars::Entry const* SysVars::find(std::string_view name)
{
    // Whole names are compared, so a prefix finds nothing here.
    for (auto const& entry : entries())
        if (base::equals_ignoring_ascii_case(entry.name, name))
            return &entry;
    return nullptr;
}

std::vector<std::string> SysVars::names_starting(std::string_view prefix)
{
    std::vector<std::string> names;
    // Names come in table order, not sorted: "ucs" gives UCSFOLLOW, UCSNAME, UCSORG, UCSXDIR and
    // UCSYDIR. An empty prefix lists the whole table.
    for (auto const& entry : entries())
        if (base::starts_with_ignoring_ascii_case(entry.name, prefix))
            names.emplace_back(entry.name);
    return names;
}

ErrorOr<SysVarValue> SysVars::get(std::string_view name) const
{
    Entry const* entry = find(name);
    if (!entry)
        return Error::from_string("unknown system variable " + std::string(name));
    return entry->get(*this);
}

bool SysVars::is_read_only(std::string_view name) const
{
    Entry const* entry = find(name);
    // An unknown name gives false too, so false alone does not mean that the variable can be set.
    return entry && !entry->set;
}

ErrorOr<void> SysVars::set(std::string_view name, SysVarValue const& value)
{
    Entry const* entry = find(name);
    if (!entry)
        return Error::from_string("unknown system variable " + std::string(name));
    // Tested before the call, since calling an empty std::function throws. The message uses the
    // table's spelling of the name, not the caller's.
    if (!entry->set)
        return Error::from_string(std::string(entry->name) + " is read-only");
    return entry->set(*this, value);
}

}
