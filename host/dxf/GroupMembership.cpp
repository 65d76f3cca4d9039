// Member-to-group pairs sorted by member, found by a hint or a binary search.
#include "host/dxf/GroupMembership.h"

#include <algorithm>

namespace dxf {

// Must run after the last add and before the first groups_of, whose binary search needs sorted
// pairs.
void GroupMembership::finish()
{
    auto const by_member = [](auto const& a, auto const& b) { return a.first < b.first; };
    // A stable sort keeps a member's groups in the order they were added.
    if (!std::is_sorted(m_pairs.begin(), m_pairs.end(), by_member))
        std::stable_sort(m_pairs.begin(), m_pairs.end(), by_member);
}

std::span<std::pair<db::Handle, db::Handle> const> GroupMembership::groups_of(db::Handle member) const
{
    auto first = m_pairs.begin();
    if (m_hint < m_pairs.size() && m_pairs[m_hint].first == member)
        first += static_cast<std::ptrdiff_t>(m_hint);
    else
        first = std::lower_bound(m_pairs.begin(), m_pairs.end(), member, [](auto const& pair, db::Handle h) { return pair.first < h; });
    auto last = first;
    while (last != m_pairs.end() && last->first == member)
        ++last;
    // Points past this member's run: if its pairs are 4 and 5, the next call tries pair 6 first.
    m_hint = static_cast<std::size_t>(last - m_pairs.begin());
    return { first, last };
}

}
