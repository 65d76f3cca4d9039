// The meter is the host's, reached through the running editor services; the range's start is
// kept there so that positions reach the meter counted from 0.
#include "host/sdk/AcEdStatusBar.h"

#include "host/sdk/EditorServices.h"

#include <algorithm>

int acedSetStatusBarProgressMeter(char const* label, int minPos, int maxPos)
{
    auto* services = sdk::EditorServices::running();
    if (!services || maxPos <= minPos)
        return -1;
    auto& bar = services->status_bar;
    bar.task.emplace();
    bar.minimum = minPos;
    bar.maximum = maxPos;
    bar.task->start(bar.meter, label ? label : "", static_cast<std::uint64_t>(maxPos) - minPos);
    return 0;
}

int acedSetStatusBarProgressMeterPos(int pos)
{
    auto* services = sdk::EditorServices::running();
    if (!services || !services->status_bar.task)
        return -1;
    auto& bar = services->status_bar;
    bar.task->set_position(static_cast<std::uint64_t>(std::clamp(pos, bar.minimum, bar.maximum)) - bar.minimum);
    return 0;
}

void acedRestoreStatusBar()
{
    if (auto* services = sdk::EditorServices::running())
        services->status_bar.task.reset();
}
