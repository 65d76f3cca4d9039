// The meter counts grid points, which stay below kMaximumGridPoints and so fit its int range.
#include "module/grid/GridProgress.h"

#include "module/grid/GridPreparation.h"

#include "host/sdk/AcEdStatusBar.h"

#include <algorithm>
#include <climits>

GridProgress::GridProgress(double pointCount)
    : m_nextReport(INT_MAX)
{
    if (!(pointCount > kProgressGridPoints && pointCount <= kMaximumGridPoints))
        return;
    int const points = static_cast<int>(pointCount);
    m_shown = acedSetStatusBarProgressMeter("正在绘制坐标网", 0, points) == 0;
    m_step = std::max(points / 100, 1);
    m_nextReport = m_shown ? m_step : INT_MAX;
}

GridProgress::~GridProgress()
{
    if (m_shown)
        acedRestoreStatusBar();
}

void GridProgress::Report()
{
    acedSetStatusBarProgressMeterPos(m_done);
    m_nextReport = m_done + m_step;
}
