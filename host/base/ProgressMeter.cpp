// A hundredth of the total between reports keeps a bar's hundred steps and nothing more.
#include "host/base/ProgressMeter.h"

#include <algorithm>

namespace base {

ProgressTask::ProgressTask(ProgressMeter* meter, std::string_view label, std::uint64_t total)
{
    start(meter, label, total);
}

ProgressTask::~ProgressTask()
{
    if (m_meter)
        m_meter->finish();
}

void ProgressTask::start(ProgressMeter* meter, std::string_view label, std::uint64_t total)
{
    if (!meter || m_meter)
        return;
    m_meter = meter;
    m_step = std::max<std::uint64_t>(total / 100, 1);
    m_meter->start(label, total);
    report(m_position);
}

void ProgressTask::report(std::uint64_t position)
{
    m_meter->set_position(position);
    m_next_report = position + m_step;
}

}
