// The base of symbol-table records: a name that the table keeps unique without regard to case.
#pragma once

#include "host/sdk/AcDbObject.h"

#include <memory>
#include <string>

namespace db {
class SymbolRecord;
}

class AcDbSymbolTableRecord : public AcDbObject {
public:
    // UTF-8, spelled as given.
    Acad::ErrorStatus getName(std::string& name) const;
    // A record of a table is renamed at once: eDuplicateRecord for a name another record has,
    // eInvalidInput for an empty name, a layer name with one of the characters < > / \ " : ; ? * | = `
    // (which DXF readers refuse in layer names), or a record that keeps its name (layer "0", model
    // space). A new record takes the name when it is added.
    Acad::ErrorStatus setName(char const* name);
    // Whether the record comes from an externally referenced drawing.
    bool isDependent() const;

protected:
    AcDbSymbolTableRecord() = default;
    explicit AcDbSymbolTableRecord(std::unique_ptr<db::SymbolRecord> created);
    db::SymbolRecord& coreRecord() const;

private:
    friend class sdk::Internals;
};
