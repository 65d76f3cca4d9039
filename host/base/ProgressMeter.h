// How far long work has come (a load, a save, a large grid), for whatever shows it to a person.
#pragma once

#include <cstdint>
#include <string_view>

namespace base {

class ProgressMeter {
public:
    virtual ~ProgressMeter() = default;
    // Work of `total` steps begins; positions then run from 0 to total.
    virtual void start(std::string_view label, std::uint64_t total) = 0;
    virtual void set_position(std::uint64_t position) = 0;
    // The work is over, however it ended: nothing of the meter is left shown.
    virtual void finish() = 0;
};

// One piece of work on a meter, which may be none: positions reach the meter only when they
// pass another hundredth of the total, so that work may report every step at the cost of a
// comparison. The meter is finished when the task ends.
class ProgressTask {
public:
    ProgressTask() = default;
    ProgressTask(ProgressMeter* meter, std::string_view label, std::uint64_t total);
    ~ProgressTask();
    ProgressTask(ProgressTask const&) = delete;
    ProgressTask& operator=(ProgressTask const&) = delete;

    bool is_shown() const { return m_meter != nullptr; }
    // For a task made without a meter: starts showing it from its last position on.
    void start(ProgressMeter* meter, std::string_view label, std::uint64_t total);

    void set_position(std::uint64_t position)
    {
        m_position = position;
        if (position >= m_next_report)
            report(position);
    }
    // One step further than the last position.
    void step() { set_position(m_position + 1); }

private:
    void report(std::uint64_t position);

    ProgressMeter* m_meter { nullptr };
    std::uint64_t m_position { 0 };
    std::uint64_t m_step { 0 };
    std::uint64_t m_next_report { UINT64_MAX };
};

}
