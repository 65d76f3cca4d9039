// Table kinds and the name index of a table.
#include "host/db/SymbolTable.h"

#include <array>

namespace db {

namespace {

// Ties each table kind to its DXF name and record type, and keeps a table's record list and name
// index in step. The list holds records in the order they were added; the index leads from a name
// to one record. Records without a name, and viewports whose name is taken, are in the list alone,
// so removing a name first checks that the entry is the record's own.
struct KindInfo {
    std::string_view name;
    ObjectType record;
};

// Indexed by the TableKind value, so the rows must follow the enum: Layer is 2 and its row is the
// third. A row left out would still compile and leave an empty name at the end.
constexpr std::array<KindInfo, table_kind_count> kind_infos { {
    { "VPORT", ObjectType::OpaqueRecord },
    { "LTYPE", ObjectType::LinetypeRecord },
    { "LAYER", ObjectType::LayerRecord },
    { "STYLE", ObjectType::TextStyleRecord },
    { "VIEW", ObjectType::ViewRecord },
    { "UCS", ObjectType::UcsRecord },
    { "APPID", ObjectType::OpaqueRecord },
    { "DIMSTYLE", ObjectType::OpaqueRecord },
    { "BLOCK_RECORD", ObjectType::BlockRecord },
} };

}

std::string_view table_name(TableKind kind) { return kind_infos[static_cast<std::size_t>(kind)].name; }
ObjectType record_type(TableKind kind) { return kind_infos[static_cast<std::size_t>(kind)].record; }

std::unique_ptr<SymbolTable> SymbolTable::make(TableKind kind)
{
    // Viewport, Appid and DimStyle share OpaqueTable; the kind passed on tells them apart.
    switch (record_type(kind)) {
    case ObjectType::LayerRecord:
        return std::make_unique<LayerTable>(kind);
    case ObjectType::LinetypeRecord:
        return std::make_unique<LinetypeTable>(kind);
    case ObjectType::TextStyleRecord:
        return std::make_unique<TextStyleTable>(kind);
    case ObjectType::UcsRecord:
        return std::make_unique<UcsTable>(kind);
    case ObjectType::ViewRecord:
        return std::make_unique<ViewTable>(kind);
    case ObjectType::BlockRecord:
        return std::make_unique<BlockTable>(kind);
    case ObjectType::OpaqueRecord:
        return std::make_unique<OpaqueTable>(kind);
    default:
        VERIFY_NOT_REACHED();
    }
}

SymbolRecord* SymbolTable::find_record(std::string_view name) const
{
    auto const found = m_by_name.find(name);
    return found == m_by_name.end() ? nullptr : found->second;
}

// Stays outside the name index, and several may share the empty name.
static bool is_unnamed_shape_file(SymbolRecord const& record)
{
    // The type test must come first, as the cast is valid only for a text style.
    return record.type() == ObjectType::TextStyleRecord && static_cast<TextStyleRecord const&>(record).is_shape_file();
}

static base::Error name_error(SymbolTable const& table, std::string_view name)
{
    if (name.empty())
        return base::Error::from_string(std::string("a ") + std::string(table_name(table.kind())) + " record needs a name");
    return base::Error::from_string(std::string(table_name(table.kind())) + " record \"" + std::string(name) + "\" already exists");
}

base::ErrorOr<void> SymbolTable::insert(SymbolRecord& record)
{
    // RecordTable casts its records to one type unchecked and relies on this test.
    if (record.type() != record_type(m_kind))
        return base::Error::from_string(std::string("a ") + std::string(table_name(m_kind)) + " table cannot hold this kind of record");
    // A drawing with a tiled screen has one "*Active" viewport per tile; the index keeps the first.
    bool const allows_duplicates = m_kind == TableKind::Viewport;
    if (record.name().empty() && is_unnamed_shape_file(record)) {
        m_records.push_back(&record);
        return {};
    }
    if (record.name().empty() || (!allows_duplicates && m_by_name.contains(record.name())))
        return name_error(*this, record.name());
    // emplace leaves an existing entry alone, which is how the first of several equal viewport
    // names stays indexed.
    m_by_name.emplace(record.name(), &record);
    m_records.push_back(&record);
    return {};
}

base::ErrorOr<void> SymbolTable::rename(SymbolRecord& record, std::string name)
{
    auto const existing = m_by_name.find(name);
    // Lets a record change only the case of its name, as from "walls" to "Walls", which finds its
    // own entry.
    bool const same_record = existing != m_by_name.end() && existing->second == &record;
    if (name.empty() || (existing != m_by_name.end() && !same_record))
        return name_error(*this, name);
    // Must run while the record still has its old name, since that is the key it looks up.
    forget_name(record);
    m_by_name.emplace(name, &record);
    record.m_name = std::move(name);
    return {};
}

void SymbolTable::forget_name(SymbolRecord const& record)
{
    auto const found = m_by_name.find(record.name());
    if (found != m_by_name.end() && found->second == &record)
        m_by_name.erase(found);
}

void SymbolTable::remember_name(SymbolRecord& record)
{
    if (!record.name().empty())
        m_by_name.emplace(record.name(), &record);
}

void SymbolTable::remove_last(SymbolRecord const& record)
{
    // Additions have to be undone newest first, or this fails.
    VERIFY(!m_records.empty() && m_records.back() == &record);
    m_records.pop_back();
    forget_name(record);
}

}
