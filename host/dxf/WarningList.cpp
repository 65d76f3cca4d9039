// Counting repeated warnings.
#include "host/dxf/WarningList.h"

namespace dxf {

bool WarningList::count_repeat(AuditCode code, std::string_view message)
{
    std::string key = std::to_string(static_cast<int>(code));
    key += ' ';
    key += message;
    // On insertion this is the index that add() fills with its push_back right after the false
    // return, so nothing may be pushed in between.
    auto const [found, inserted] = m_first.try_emplace(std::move(key), m_warnings.size());
    if (inserted)
        return false;
    ++m_warnings[found->second].count;
    return true;
}

LoadWarnings WarningList::take()
{
    for (LoadWarning& warning : m_warnings) {
        if (warning.count > 1)
            warning.message += " (" + std::to_string(warning.count) + " times; this is the first)";
    }
    // The stored indexes point into the list handed over below.
    m_first.clear();
    return std::move(m_warnings);
}

}
