// Keeps a modal window's owner from taking input while the modal window is open.
#pragma once

namespace win {

class Window;

// Disables the owner for the guard's life and enables it again at the end; an owner that was
// disabled already, or none, is left as it is.
class DisabledOwner {
public:
    explicit DisabledOwner(Window* owner);
    ~DisabledOwner();
    DisabledOwner(DisabledOwner const&) = delete;
    DisabledOwner& operator=(DisabledOwner const&) = delete;

private:
    // Null when there is nothing to enable again.
    Window* m_owner;
};

}
