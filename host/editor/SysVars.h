// The system variables a program reads and sets by name: the host's own and those kept in the drawing.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <span>
#include <variant>
#include <vector>

namespace editor {

class DrawingState;

// A 16-bit integer, a real, a text or a 3D point.
using SysVarValue = std::variant<std::int16_t, double, std::string, base::Point3>;

class SysVars {
public:
    // Drawing variables are read from and written to the current drawing; without one they fail.
    explicit SysVars(std::function<DrawingState*()> current_drawing)
        : m_current_drawing(std::move(current_drawing))
    {
    }

    // Names compare without regard to letter case. Fails for an unknown name.
    base::ErrorOr<SysVarValue> get(std::string_view name) const;
    bool is_known(std::string_view name) const { return find(name) != nullptr; }
    bool is_read_only(std::string_view name) const;
    // The variables' names that start with prefix, ignoring letter case.
    static std::vector<std::string> names_starting(std::string_view prefix);
    // Fails for an unknown or read-only name, a value of another type, or one out of range.
    base::ErrorOr<void> set(std::string_view name, SysVarValue const& value);

    bool command_echo() const { return m_cmdecho != 0; }
    bool ucs_follow() const { return m_ucsfollow != 0; }
    int pick_box() const { return m_pickbox; }
    // UNDOLIMIT: how many commands U and UNDO can take back; 0 keeps none.
    int undo_limit() const { return m_undolimit; }
    // ERRNO: why the last input request failed (7 nothing picked, 52 Enter at an entity prompt).
    void set_error_number(int number) { m_errno = static_cast<std::int16_t>(number); }

private:
    struct Entry;
    static std::span<Entry const> entries();
    static Entry const* find(std::string_view name);
    base::ErrorOr<DrawingState*> drawing() const;

    std::function<DrawingState*()> m_current_drawing;
    std::int16_t m_cmdecho { 1 };
    std::int16_t m_ucsfollow { 0 };
    std::int16_t m_osmode { 4133 };
    std::int16_t m_pickbox { 3 };
    std::int16_t m_errno { 0 };
    std::int16_t m_undolimit { 100 };
};

}
