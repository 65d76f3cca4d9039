// The owner's disabling for the life of a modal window.
#include "host/win/DisabledOwner.h"

#include "host/win/Window.h"

namespace win {

DisabledOwner::DisabledOwner(Window* owner)
    : m_owner(owner && owner->is_enabled() ? owner : nullptr)
{
    if (m_owner)
        m_owner->enable(false);
}

DisabledOwner::~DisabledOwner()
{
    if (m_owner)
        m_owner->enable(true);
}

}
