// Adding, removing and finding registered commands.
#include "host/editor/CommandStack.h"

#include <algorithm>
#include <utility>

namespace editor {

CommandStack::Group const* CommandStack::find_group(std::string_view name) const
{
    // The result points into m_groups, so it holds only until a group is added or removed.
    auto const found = std::find_if(m_groups.begin(), m_groups.end(), [&](Group const& group) { return base::equals_ignoring_ascii_case(group.name, name); });
    return found == m_groups.end() ? nullptr : &*found;
}

CommandStack::Group* CommandStack::find_group(std::string_view name)
{
    // Casting const away is sound because this overload runs on a non-const stack.
    return const_cast<Group*>(std::as_const(*this).find_group(name));
}

base::ErrorOr<void> CommandStack::add(Command command)
{
    // Both checks come before any change, so a refused command leaves no empty group behind.
    if (command.group.empty() || command.global_name.empty() || command.local_name.empty())
        return base::Error::from_string("a command needs a group, a global and a local name");
    Group* group = find_group(command.group);
    if (group && (group->by_name.contains(command.global_name) || group->by_name.contains(command.local_name)))
        return base::Error::from_string("command group " + group->name + " already has a command " + command.global_name);
    // A new group goes to the end, which makes it the newest for lookup; adding to an existing
    // group does not move it. This has to come before command is moved from below.
    if (!group)
        group = &m_groups.emplace_back(Group { command.group, {}, {} });
    auto shared = std::make_shared<Command const>(std::move(command));
    group->by_name.emplace(shared->global_name, shared);
    // When both names are equal apart from letter case, this emplace does nothing and the command
    // keeps one entry in by_name. It still appears just once in in_order.
    group->by_name.emplace(shared->local_name, shared);
    group->in_order.push_back(std::move(shared));
    return {};
}

bool CommandStack::remove_group(std::string_view name)
{
    return std::erase_if(m_groups, [&](Group const& group) { return base::equals_ignoring_ascii_case(group.name, name); }) > 0;
}

bool CommandStack::has_group(std::string_view name) const
{
    return find_group(name) != nullptr;
}

std::vector<std::shared_ptr<Command const>> CommandStack::commands_of(std::string_view name) const
{
    Group const* group = find_group(name);
    // Returns a copy, so the caller's list stays valid if the group is removed later.
    return group ? group->in_order : std::vector<std::shared_ptr<Command const>> {};
}

std::vector<std::string> CommandStack::group_names() const
{
    std::vector<std::string> names;
    for (auto const& group : m_groups)
        names.push_back(group.name);
    return names;
}

std::vector<std::string> CommandStack::names_starting(std::string_view prefix) const
{
    // A command is listed only if lookup by its global name returns that same object. With "LINE"
    // in two groups, the older one fails this test and the name appears once, at the newer group's
    // place.
    std::vector<std::string> names;
    for (auto const& group : m_groups)
        for (auto const& command : group.in_order)
            if (base::starts_with_ignoring_ascii_case(command->global_name, prefix) && lookup(command->global_name) == command
                && std::find(names.begin(), names.end(), command->global_name) == names.end())
                names.push_back(command->global_name);
    return names;
}

std::shared_ptr<Command const> CommandStack::lookup(std::string_view name) const
{
    // Walks from the newest group back, so the first match is the one that hides the others.
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group)
        if (auto const found = group->by_name.find(name); found != group->by_name.end())
            return found->second;
    return nullptr;
}

}
