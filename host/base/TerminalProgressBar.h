// A progress bar drawn in place on one line of a terminal: "载入 site.dxf [#####-----]  50%".
#pragma once

#include "host/base/ProgressMeter.h"

#include <chrono>
#include <string>

namespace base {

// Writes to the file descriptor, which the caller has found to be a terminal. The line is
// redrawn at most every 100 ms, and only when the percentage changed; finish() clears it, so
// that what the terminal showed before goes on undisturbed.
class TerminalProgressBar final : public ProgressMeter {
public:
    explicit TerminalProgressBar(int descriptor);
    ~TerminalProgressBar() override;
    TerminalProgressBar(TerminalProgressBar const&) = delete;
    TerminalProgressBar& operator=(TerminalProgressBar const&) = delete;

    void start(std::string_view label, std::uint64_t total) override;
    void set_position(std::uint64_t position) override;
    void finish() override;

private:
    void draw(int percent);
    void write(std::string const& text) const;

    int m_descriptor;
    std::string m_label;
    std::uint64_t m_total { 0 };
    int m_shown_percent { -1 };
    bool m_active { false };
    std::chrono::steady_clock::time_point m_last_draw {};
};

}
