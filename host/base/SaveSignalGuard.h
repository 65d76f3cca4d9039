// While a file is being saved, the signals that would end the program (SIGINT, SIGTERM) and the
// one that the file size limit sends (SIGXFSZ) are caught, so that the save can stop cleanly: its
// temporary file removed, the previous file kept, and the reason told.
#pragma once

#include <csignal>
#include <optional>
#include <string>

namespace base {

// Installed for one save and restoring the handlers it found. A signal whose handler was "ignore"
// stays ignored. When the guard ends, a caught SIGINT or SIGTERM is raised again under the handler
// found before, which may end the program (after the reason is written to standard error) or, in
// an interactive session, cancel the request that saved; SIGXFSZ is not raised again, since its
// default action kills without a word and the save's error already says why.
class SaveSignalGuard {
public:
    explicit SaveSignalGuard(std::string what);
    SaveSignalGuard(SaveSignalGuard const&) = delete;
    SaveSignalGuard& operator=(SaveSignalGuard const&) = delete;
    ~SaveSignalGuard();

    // The signal caught since the guard was installed, if any.
    std::optional<int> caught() const;
    // The save is complete: a signal raised again at the end no longer says it is not.
    void mark_saved() { m_saved = true; }
    // "stopped by an interrupt (SIGINT)": why the save stopped, for its error.
    static std::string reason(int signal_number);

private:
    static constexpr int guarded[] = { SIGINT, SIGTERM, SIGXFSZ };

    std::string m_what;
    struct sigaction m_previous[std::size(guarded)] {};
    bool m_installed[std::size(guarded)] {};
    int m_outer_caught;
    bool m_saved { false };
};

}
