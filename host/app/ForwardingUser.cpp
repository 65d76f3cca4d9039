// Handing each question to the present drawing's user.
#include "host/app/ForwardingUser.h"

namespace app {

namespace {

// Passes each question, rejection and report to the current target and returns its result
// unchanged. Without a target, these calls return one shared error.
base::Error no_user() { return base::Error::from_string("no script or terminal answers the host's question"); }

}

base::ErrorOr<editor::Answer> ForwardingUser::next(editor::Question question)
{
    // Tested on each call, because set_target can change or clear the target between two
    // questions.
    if (!m_target)
        return no_user();
    return m_target->next(question);
}

base::ErrorOr<void> ForwardingUser::reject(std::string_view reason)
{
    if (!m_target)
        return no_user();
    return m_target->reject(reason);
}

base::ErrorOr<void> ForwardingUser::reject(editor::Question expected)
{
    if (!m_target)
        return no_user();
    return m_target->reject(expected);
}

base::ErrorOr<void> ForwardingUser::report_unknown_command(std::string_view name)
{
    if (!m_target)
        return no_user();
    return m_target->report_unknown_command(name);
}

}
