// A symbol table: its records in table order and a case-insensitive index of their names.
#pragma once

#include "host/base/AsciiCase.h"
#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"
#include "host/db/LinetypeRecord.h"
#include "host/db/LiveRange.h"
#include "host/db/OpaqueRecord.h"
#include "host/db/SymbolRecord.h"
#include "host/db/TextStyleRecord.h"
#include "host/db/UcsRecord.h"
#include "host/db/ViewRecord.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {

// The tables of a drawing, in the order a DXF file lists them.
enum class TableKind : std::uint8_t {
    Viewport,
    Linetype,
    Layer,
    TextStyle,
    View,
    Ucs,
    Appid,
    DimStyle,
    BlockRecord,
};
constexpr int table_kind_count = 9;

// The DXF name of the table ("LAYER", "BLOCK_RECORD").
std::string_view table_name(TableKind kind);
// The record type a table of this kind holds.
ObjectType record_type(TableKind kind);

class SymbolTable : public Object {
public:
    static constexpr ObjectType object_type = ObjectType::SymbolTable;

    // A table of the kind, typed as the accessors of Database expect.
    static std::unique_ptr<SymbolTable> make(TableKind kind);

    TableKind kind() const { return m_kind; }

    // The live record of that name, compared without regard to ASCII case; null when none.
    SymbolRecord* find_record(std::string_view name) const;
    // Live records in table order.
    LiveRange<SymbolRecord> all_records() const { return LiveRange<SymbolRecord>(record_slots()); }

protected:
    explicit SymbolTable(TableKind kind)
        : Object(object_type)
        , m_kind(kind)
    {
    }
    // Every record ever added, erased ones included, in table order.
    std::span<SymbolRecord* const> record_slots() const { return m_records; }

private:
    friend class Database;

    base::ErrorOr<void> insert(SymbolRecord& record);
    base::ErrorOr<void> rename(SymbolRecord& record, std::string name);
    void forget_name(SymbolRecord const& record);
    // Indexes a record of the table under its name again (after the record came back by undo).
    void remember_name(SymbolRecord& record);
    // Takes the last record out, which must be that one, and its name: undoing its addition.
    void remove_last(SymbolRecord const& record);

    std::vector<SymbolRecord*> m_records;
    std::unordered_map<std::string, SymbolRecord*, base::AsciiCaseInsensitiveHash, base::AsciiCaseInsensitiveEqual> m_by_name;
    TableKind m_kind;
};

// A table whose records are all of type Record.
template<typename Record>
class RecordTable final : public SymbolTable {
public:
    explicit RecordTable(TableKind kind)
        : SymbolTable(kind)
    {
        VERIFY(record_type(kind) == Record::object_type);
    }
    Record* find(std::string_view name) const { return static_cast<Record*>(find_record(name)); }
    LiveRange<Record, SymbolRecord> records() const { return LiveRange<Record, SymbolRecord>(record_slots()); }
};

using LayerTable = RecordTable<LayerRecord>;
using LinetypeTable = RecordTable<LinetypeRecord>;
using TextStyleTable = RecordTable<TextStyleRecord>;
using UcsTable = RecordTable<UcsRecord>;
using ViewTable = RecordTable<ViewRecord>;
using BlockTable = RecordTable<BlockRecord>;
using OpaqueTable = RecordTable<OpaqueRecord>;

}
