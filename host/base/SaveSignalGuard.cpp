// A handler that only records the signal: everything else happens on the normal path of the save.
#include "host/base/SaveSignalGuard.h"

#include <unistd.h>

#include <iterator>

namespace base {

namespace {

// The one state a signal handler can reach: the first guarded signal since the innermost guard began.
volatile std::sig_atomic_t caught_signal = 0;

extern "C" void record_signal(int signal_number)
{
    if (caught_signal == 0)
        caught_signal = signal_number;
}

bool ends_the_program(struct sigaction const& action) { return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL; }

}

SaveSignalGuard::SaveSignalGuard(std::string what)
    : m_what(std::move(what))
    , m_outer_caught(caught_signal)
{
    caught_signal = 0;
    struct sigaction action {};
    action.sa_handler = record_signal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a write blocked on a slow disk returns, and the save notices the signal.
    action.sa_flags = 0;
    for (std::size_t i = 0; i < std::size(guarded); ++i) {
        ::sigaction(guarded[i], nullptr, &m_previous[i]);
        if (!(m_previous[i].sa_flags & SA_SIGINFO) && m_previous[i].sa_handler == SIG_IGN)
            continue;
        m_installed[i] = ::sigaction(guarded[i], &action, nullptr) == 0;
    }
}

SaveSignalGuard::~SaveSignalGuard()
{
    int const mine = caught_signal;
    caught_signal = m_outer_caught;
    for (std::size_t i = 0; i < std::size(guarded); ++i) {
        if (m_installed[i])
            ::sigaction(guarded[i], &m_previous[i], nullptr);
    }
    if (mine != SIGINT && mine != SIGTERM)
        return;
    for (std::size_t i = 0; i < std::size(guarded); ++i) {
        if (guarded[i] == mine && ends_the_program(m_previous[i]) && !m_saved) {
            std::string const last_word = m_what + " is not saved: " + reason(mine) + "; the previous file is kept\n";
            [[maybe_unused]] auto const written = ::write(STDERR_FILENO, last_word.data(), last_word.size());
        }
    }
    ::raise(mine);
}

std::optional<int> SaveSignalGuard::caught() const
{
    if (caught_signal == 0)
        return std::nullopt;
    return static_cast<int>(caught_signal);
}

std::string SaveSignalGuard::reason(int signal_number)
{
    switch (signal_number) {
    case SIGINT:
        return "stopped by an interrupt (SIGINT)";
    case SIGTERM:
        return "stopped by a request to end the program (SIGTERM)";
    case SIGXFSZ:
        return "stopped by the file size limit of this process (SIGXFSZ)";
    default:
        return "stopped by signal " + std::to_string(signal_number);
    }
}

}
