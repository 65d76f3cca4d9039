// The loader's warnings, a repair that repeats (the same missing linetype on many entities) reported once with its count.
#pragma once

#include "host/dxf/Audit.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace dxf {

class WarningList {
public:
    // message says what was repaired without saying where; locate gives the message with the
    // file and position, and is asked only for the first warning of its code and message.
    template<typename Locate>
    void add(AuditCode code, std::string_view message, Locate locate)
    {
        if (count_repeat(code, message))
            return;
        m_warnings.push_back({ code, locate() });
    }

    // The warnings in the order of their first occurrence; repeated ones say how often.
    LoadWarnings take();

private:
    // True when the warning was given before; its count then grows.
    bool count_repeat(AuditCode code, std::string_view message);

    LoadWarnings m_warnings;
    // By code and message: the index of the warning in m_warnings.
    std::unordered_map<std::string, std::size_t> m_first;
};

}
