// The helper's list of names (UTF-8 byte strings), as its operations take and hand them over.
#pragma once

#include "host/sdk/AcArray.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The layer commands search a list of layer names once for every picked entity, so the list keeps
// an index of its names as the helper compares them (ASCII letter case aside): extended at a search
// after appends, made anew after any other change, and never copied with the list.
class ArxStringArray : public AcArray<std::string> {
public:
    using AcArray::AcArray;
    ArxStringArray() = default;
    ArxStringArray(AcArray<std::string> names)
        : AcArray(std::move(names))
    {
    }

    // The index of the first name equal to the text without regard to letter case, or -1.
    int findName(std::string_view text) const;

private:
    struct NameIndex {
        NameIndex() = default;
        NameIndex(NameIndex const&) { }
        NameIndex& operator=(NameIndex const&)
        {
            *this = NameIndex {};
            return *this;
        }
        NameIndex(NameIndex&&) = default;
        NameIndex& operator=(NameIndex&&) = default;
        ~NameIndex() = default;

        std::unordered_map<std::string, int> firstOfName;
        int indexed { 0 };
        std::uint64_t rewrites { 0 };
    };

    mutable NameIndex m_index;
};
