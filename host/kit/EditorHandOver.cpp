// The dialog's hand-over to the editor and back.
#include "host/kit/EditorHandOver.h"

#include "host/win/WindowSystem.h"

namespace kit {

// Pairs each begin with one complete: a second begin, or a complete without a begin, changes
// nothing.
bool EditorHandOver::begin()
{
    if (m_active)
        return false;
    m_active = true;
    m_dialog.show(false);
    win::Window* owner = m_dialog.owner();
    m_owner_was_disabled = owner && !owner->is_enabled();
    if (m_owner_was_disabled)
        owner->enable(true);
    return true;
}

void EditorHandOver::complete(bool restore)
{
    if (!m_active)
        return;
    m_active = false;
    if (!restore)
        return;
    // An owner that was already enabled before begin is left enabled.
    if (m_owner_was_disabled)
        m_dialog.owner()->enable(false);
    m_dialog.show(true);
}

}
