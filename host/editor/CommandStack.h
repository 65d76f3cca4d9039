// The registered commands: groups of named commands, looked up without regard to letter case.
#pragma once

#include "host/base/AsciiCase.h"
#include "host/base/ErrorOr.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace editor {

// The group of the host's own commands (ZOOM, UCS).
constexpr std::string_view host_command_group = "ACAD_MAIN";

// Command flag bits as the platform numbers them.
enum CommandFlag : int {
    Transparent = 1,  // may run inside another command waiting for input ('NAME)
    UsePickSet = 2,   // takes the selection made before it started
};

struct Command {
    std::string group;
    std::string global_name;
    std::string local_name;
    int flags { 0 };
    std::function<void()> function;
    // One line for HELP; programs' commands come without one.
    std::string description {};

    bool is_transparent() const { return flags & Transparent; }
    bool uses_pick_set() const { return flags & UsePickSet; }
};

class CommandStack {
public:
    // Refuses empty names and a name (global or local) the group already has. A command of the
    // same name in an older group stays, hidden until the newer group is removed.
    base::ErrorOr<void> add(Command command);
    // False when there is no such group. Commands of the group that are running finish normally.
    bool remove_group(std::string_view group);
    bool has_group(std::string_view group) const;

    // By global or local name, newest group first; null when unknown. Shared, so that a command
    // keeps living while it runs even when its group is removed meanwhile.
    std::shared_ptr<Command const> lookup(std::string_view name) const;
    // The global names of the commands that lookup finds and that start with prefix, ignoring letter case.
    std::vector<std::string> names_starting(std::string_view prefix) const;
    // The groups' names, oldest first.
    std::vector<std::string> group_names() const;
    // The group's commands in the order they were added; empty for an unknown group.
    std::vector<std::shared_ptr<Command const>> commands_of(std::string_view group) const;

private:
    struct Group {
        std::string name;
        std::unordered_map<std::string, std::shared_ptr<Command const>, base::AsciiCaseInsensitiveHash, base::AsciiCaseInsensitiveEqual> by_name;
        std::vector<std::shared_ptr<Command const>> in_order;
    };
    Group* find_group(std::string_view name);
    Group const* find_group(std::string_view name) const;

    std::vector<Group> m_groups;  // oldest first
};

}
