// The status bar's progress meter over the points of a grid large enough to take a while.
#pragma once

// Grids of up to this many points are drawn too soon to need a meter.
inline constexpr double kProgressGridPoints = 100'000;

// Sets up the meter for a grid of more than kProgressGridPoints points and restores the status
// bar when the grid is done. Step() after each point moves the meter only when another
// hundredth of the points is done, so a grid pays a comparison a point.
class GridProgress {
public:
    explicit GridProgress(double pointCount);
    ~GridProgress();
    GridProgress(GridProgress const&) = delete;
    GridProgress& operator=(GridProgress const&) = delete;

    void Step()
    {
        if (++m_done >= m_nextReport)
            Report();
    }

private:
    void Report();

    bool m_shown { false };
    int m_done { 0 };
    int m_step { 0 };
    int m_nextReport { 0 };
};
