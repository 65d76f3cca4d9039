// The working database: the drawing that acdb calls without a database of their own work on.
#pragma once

class AcDbDatabase;

class AcDbHostApplicationServices {
public:
    // The current document's database; null while no drawing is open.
    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }
    // The document manager's: called whenever another document becomes current, and with null
    // when the last one closes. A database that is destroyed stops being the working one.
    void setWorkingDatabase(AcDbDatabase* database) { m_workingDatabase = database; }

private:
    AcDbDatabase* m_workingDatabase { nullptr };
};

// The host's one instance.
AcDbHostApplicationServices* acdbHostApplicationServices();
// The working database, as the SDK's older name has it.
AcDbDatabase* acdbCurDwg();
