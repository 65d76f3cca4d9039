// Linetype pattern arithmetic.
#include "host/db/LinetypeRecord.h"

#include <cmath>

namespace db {

// Sums the dashes by magnitude, since gaps are negative: 12, -6, 0, -6 gives 24, and no dashes
// give 0.
double LinetypeRecord::pattern_length() const
{
    double length = 0;
    for (LinetypeDash const& dash : m_dashes)
        length += std::fabs(dash.length);
    return length;
}

}
