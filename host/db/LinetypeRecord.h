// A linetype: description and dash pattern; the shapes and texts of complex elements stay with the DXF layer.
#pragma once

#include "host/db/Extras.h"
#include "host/db/SymbolRecord.h"

#include <vector>

namespace db {

struct LinetypeDash {
    // In drawing units (DXF group 49): positive draws, negative is a gap, 0 a dot.
    double length { 0 };
    // A complex element drawn at the dash, as DXF groups 74 (flags), 75 (shape number or text
    // index), 340 (the style of its shape file or font), 46 (scale), 50 (rotation), 44 and 45
    // (offsets), 9 (text); empty for a plain dash.
    Tags element {};
};

class LinetypeRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::LinetypeRecord;

    explicit LinetypeRecord(std::string name)
        : SymbolRecord(object_type, std::move(name))
    {
    }

    std::string const& description() const { return m_description; }
    void set_description(std::string description) { m_description = std::move(description); }

    std::vector<LinetypeDash> const& dashes() const { return m_dashes; }
    void set_dashes(std::vector<LinetypeDash> dashes) { m_dashes = std::move(dashes); }
    double pattern_length() const;

private:
    std::string m_description;
    std::vector<LinetypeDash> m_dashes;
};

}
