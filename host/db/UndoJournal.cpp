// Opening, closing and bounding the undo history.
#include "host/db/UndoJournal.h"

#include "host/base/Verify.h"

namespace db {

// Nested begin and end calls collapse into one step, which end moves to the done list only if it
// holds entries or the globals differ. Undo and redo take steps from the back of their lists while
// nothing is recording.
void UndoJournal::begin(std::string name, DatabaseGlobals globals)
{
    if (m_depth++ > 0)
        return;
    m_first_new_handle = globals.seed;
    m_open = UndoStep { std::move(name), {}, {}, {}, {}, std::move(globals) };
}

void UndoJournal::end(DatabaseGlobals const& now, std::size_t limit)
{
    // An end without a begin is ignored: the short circuit keeps the depth from dropping below
    // zero.
    if (m_depth == 0 || --m_depth > 0)
        return;
    UndoStep step = std::move(*m_open);
    m_open.reset();
    // Returning before the clear keeps redo possible after a command that changed nothing.
    if (step.entries.empty() && step.globals == now)
        return;
    m_undone.clear();
    m_done.push_back(std::move(step));
    while (m_done.size() > limit)
        m_done.pop_front();
}

void UndoJournal::end_all(DatabaseGlobals const& now, std::size_t limit)
{
    while (m_depth > 0)
        end(now, limit);
}

namespace {

template<typename Steps>
std::optional<UndoStep> take_newest(Steps& steps)
{
    if (steps.empty())
        return std::nullopt;
    UndoStep step = std::move(steps.back());
    steps.pop_back();
    return step;
}

}

std::optional<UndoStep> UndoJournal::take_newest_done()
{
    VERIFY(!is_recording());
    return take_newest(m_done);
}

std::optional<UndoStep> UndoJournal::take_newest_undone()
{
    VERIFY(!is_recording());
    return take_newest(m_undone);
}

}
