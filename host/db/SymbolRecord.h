// The base of symbol-table records: a name and the raw flag bits of DXF group 70.
#pragma once

#include "host/base/Verify.h"
#include "host/db/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace db {

// Flag bits shared by all records (DXF group 70).
constexpr int record_flag_xref_dependent = 16;
constexpr int record_flag_xref_resolved = 32;
constexpr int record_flag_referenced = 64;

class SymbolRecord : public Object {
public:
    // UTF-8, spelled as given; tables compare names without regard to ASCII case.
    // Renaming goes through Database::rename, which keeps the table's index right.
    std::string const& name() const { return m_name; }
    // Names a record that no database holds yet (VERIFY), so that a caller may make it first and
    // name it just before add_record checks the name.
    void set_name(std::string name)
    {
        VERIFY(!handle());
        m_name = std::move(name);
    }

    // All bits as stored, including those the database gives no meaning to.
    int flags() const { return m_flags; }
    void set_flags(int flags) { m_flags = static_cast<std::int16_t>(flags); }
    bool is_xref_dependent() const { return (m_flags & record_flag_xref_dependent) != 0; }

    static bool is_record_type(ObjectType type) { return type >= ObjectType::LayerRecord && type <= ObjectType::OpaqueRecord; }

protected:
    SymbolRecord(ObjectType type, std::string name)
        : Object(type)
        , m_name(std::move(name))
    {
    }
    void set_flag(int bit, bool on) { m_flags = static_cast<std::int16_t>(on ? (m_flags | bit) : (m_flags & ~bit)); }

private:
    friend class SymbolTable;

    std::string m_name;
    std::int16_t m_flags { 0 };
};

}
