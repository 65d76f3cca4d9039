// Finding a name in the helper's list of names through the list's own index.
#include "helper/ArxStringArray.h"

#include "helper/ArxDrawing.h"

int ArxStringArray::findName(std::string_view text) const
{
    if (m_index.rewrites != rewrites() || m_index.indexed > length()) {
        m_index = NameIndex {};
        m_index.rewrites = rewrites();
    }
    for (; m_index.indexed < length(); ++m_index.indexed)
        m_index.firstOfName.try_emplace(ArxDrawing::FoldedName((*this)[m_index.indexed]), m_index.indexed);
    auto const found = m_index.firstOfName.find(ArxDrawing::FoldedName(text));
    return found == m_index.firstOfName.end() ? -1 : found->second;
}
