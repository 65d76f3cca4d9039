// An axis-aligned box in world coordinates, as the extents of entities come.
#pragma once

#include "host/sdk/AcGePoint3d.h"

#include <algorithm>

class AcDbExtents {
public:
    AcDbExtents() = default;
    AcDbExtents(AcGePoint3d const& minimum, AcGePoint3d const& maximum)
        : m_min(minimum)
        , m_max(maximum)
    {
    }

    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    void addPoint(AcGePoint3d const& point)
    {
        m_min = { std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z) };
        m_max = { std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z) };
    }

private:
    // Empty until a point is added: the minimum above the maximum.
    AcGePoint3d m_min { 1e20, 1e20, 1e20 };
    AcGePoint3d m_max { -1e20, -1e20, -1e20 };
};
