// Record names over the core's name index.
#include "host/sdk/AcDbSymbolTableRecord.h"

#include "host/sdk/Internals.h"

#include "host/db/LayerRecord.h"
#include "host/db/SymbolRecord.h"

// Gives table records their names. A new record belongs to no table, so setName only checks the
// name's form and addRecord looks for duplicates later; a resident record is checked against its
// owning table and renamed through the database.
AcDbSymbolTableRecord::AcDbSymbolTableRecord(std::unique_ptr<db::SymbolRecord> created)
    : AcDbObject(std::move(created))
{
}

db::SymbolRecord& AcDbSymbolTableRecord::coreRecord() const
{
    return static_cast<db::SymbolRecord&>(coreObject());
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(std::string& name) const
{
    name = coreRecord().name();
    return Acad::eOk;
}

namespace {

bool isUsableName(db::SymbolRecord const& record, std::string_view name)
{
    if (name.empty())
        return false;
    // Only layers have a rule about characters; for other records any name that isn't empty
    // passes.
    return record.type() != db::ObjectType::LayerRecord || db::is_usable_layer_name(name);
}

}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(char const* name)
{
    return change([&] {
        // The null test must come first, as a string_view cannot be made from a null pointer.
        if (!name || !isUsableName(coreRecord(), name))
            return Acad::eInvalidInput;
        if (isNewObject()) {
            coreRecord().set_name(name);
            return Acad::eOk;
        }
        db::Database& core = sdk::Internals::core(*database());
        db::SymbolRecord& record = coreRecord();
        auto const* const table = static_cast<db::SymbolTable const*>(core.find(record.owner()));
        // The lookup ignores case, so it may find the record itself: renaming "Walls" to "WALLS"
        // is a respelling, not a duplicate.
        if (db::SymbolRecord const* const other = table->find_record(name); other && other != &record)
            return Acad::eDuplicateRecord;
        // The core can still refuse the name, and its result is passed on as an SDK status.
        return sdk::statusOf(core.rename(record, name));
    });
}

bool AcDbSymbolTableRecord::isDependent() const
{
    return coreRecord().is_xref_dependent();
}
