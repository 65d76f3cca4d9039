// The SIGINT handler and its note.
#include "host/editor/InterruptKey.h"

namespace editor {

namespace {

// A signal handler can reach nothing but a flag of this type.
volatile std::sig_atomic_t interrupt_pressed = 0;

extern "C" void note_interrupt(int) { interrupt_pressed = 1; }

}

InterruptKey::InterruptKey()
{
    struct sigaction action {};
    action.sa_handler = note_interrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting for a key returns, so the cancel is seen at once.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &m_previous);
}

InterruptKey::~InterruptKey() { sigaction(SIGINT, &m_previous, nullptr); }

bool InterruptKey::take_pressed()
{
    bool const pressed = interrupt_pressed != 0;
    interrupt_pressed = 0;
    return pressed;
}

}
