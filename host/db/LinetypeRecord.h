// A linetype: description and dash pattern; complex elements stay with the DXF layer.
#pragma once

#include "host/db/SymbolRecord.h"

#include <vector>

namespace db {

class LinetypeRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::LinetypeRecord;

    explicit LinetypeRecord(std::string name)
        : SymbolRecord(object_type, std::move(name))
    {
    }

    std::string const& description() const { return m_description; }
    void set_description(std::string description) { m_description = std::move(description); }

    // Dash lengths in drawing units (DXF group 49): positive draws, negative is a gap, 0 a dot.
    std::vector<double> const& dashes() const { return m_dashes; }
    void set_dashes(std::vector<double> dashes) { m_dashes = std::move(dashes); }
    double pattern_length() const;

private:
    std::string m_description;
    std::vector<double> m_dashes;
};

}
