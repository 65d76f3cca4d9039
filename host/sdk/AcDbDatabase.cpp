// The facade of a drawing database: tables, dictionaries, current layer, text style and UCS.
#include "host/sdk/AcDbDatabase.h"

#include "host/sdk/AcDbDictionary.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcDbSymbolTable.h"
#include "host/sdk/AdsName.h"
#include "host/sdk/Internals.h"

#include "host/db/BlockImport.h"
#include "host/dxf/Loader.h"

#include <filesystem>

using sdk::Internals;

// Fronts a core database that is either its own, kept alive by m_owned, or a document's, known
// only through m_core. Reads and changes go through m_core, so they work alike for both kinds. Ids
// are made from core objects by Internals::idOf, and the table and dictionary getters pass such
// ids on to the object pointer's open. The constructor takes m_core from m_owned, so m_owned must
// stay declared before it. Each facade is registered under a serial, which is given back on
// destruction or exchanged when another drawing is read in.
AcDbDatabase::AcDbDatabase()
    : m_owned(db::Database::create_new())
    , m_core(m_owned.get())
    , m_serial(sdk::registerDatabase(*this))
{
}

// m_owned stays empty here, and that is what later marks the drawing as not replaceable by
// readDxfFile.
AcDbDatabase::AcDbDatabase(db::Database& core)
    : m_core(&core)
    , m_serial(sdk::registerDatabase(*this))
{
}

AcDbDatabase::~AcDbDatabase()
{
    // An object still open would point into a database that is gone.
    VERIFY(m_open.empty());
    sdk::unregisterDatabase(m_serial);
    // Otherwise the host services would keep a pointer to a destroyed database. They are
    // dereferenced without a test, so they must still exist when a database is destroyed.
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

Acad::ErrorStatus AcDbDatabase::readDxfFile(char const* path)
{
    // An empty m_owned means the drawing belongs to a document. Open objects would be left
    // pointing into the core database that is destroyed below.
    if (!m_owned || !m_open.empty() || !path)
        return Acad::eInvalidInput;
    std::error_code error;
    // The overload with an error code reports trouble through its result instead of throwing. A
    // path that names a directory gives eFileNotFound as well.
    if (!std::filesystem::is_regular_file(path, error))
        return Acad::eFileNotFound;
    // Loaded into a separate database, so nothing of this drawing has been touched if the load
    // fails.
    auto loaded = dxf::load_file(path);
    if (loaded.is_error())
        return Acad::eFileAccessErr;
    // The assignment destroys the old core database and leaves m_core dangling until the next
    // line, so nothing that uses m_core may come between the two.
    m_owned = std::move(loaded.value().database);
    m_core = m_owned.get();
    // Ads names of the drawing read before must not reach this one: it takes a new number.
    sdk::unregisterDatabase(m_serial);
    m_serial = sdk::registerDatabase(*this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, char const* blockName, AcDbDatabase* source)
{
    if (!source || source == this || !blockName || !*blockName)
        return Acad::eInvalidInput;
    // Looked up before the import, so a name already taken is refused before anything is copied.
    if (m_core->blocks().find(blockName))
        return Acad::eDuplicateRecord;
    auto block = db::import_as_block(*m_core, *source->m_core, blockName);
    if (block.is_error())
        return sdk::statusOf(block);
    blockId = Internals::idOf(*this, block.value());
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::clayer() const
{
    return Internals::idOf(*this, &m_core->current_layer());
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId)
{
    db::LayerRecord* layer = nullptr;
    // Resolving with a LayerRecord pointer also checks the kind of object: the id of a text style,
    // for instance, does not pass.
    if (Acad::ErrorStatus const status = Internals::resolveAs(*this, layerId, layer); status != Acad::eOk)
        return status;
    // The core can still refuse a layer that resolved, so its result is translated to an SDK
    // status.
    return sdk::statusOf(m_core->set_current_layer(*layer));
}

AcDbObjectId AcDbDatabase::textstyle() const
{
    return Internals::idOf(*this, &m_core->current_text_style());
}

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId styleId)
{
    db::TextStyleRecord* style = nullptr;
    if (Acad::ErrorStatus const status = Internals::resolveAs(*this, styleId, style); status != Acad::eOk)
        return status;
    m_core->set_current_text_style(*style);
    return Acad::eOk;
}

// These ids are taken from m_core at each call, so after readDxfFile they name the tables of the
// new drawing.
AcDbObjectId AcDbDatabase::blockTableId() const { return Internals::idOf(*this, &m_core->blocks()); }
AcDbObjectId AcDbDatabase::layerTableId() const { return Internals::idOf(*this, &m_core->layers()); }
AcDbObjectId AcDbDatabase::textStyleTableId() const { return Internals::idOf(*this, &m_core->text_styles()); }
AcDbObjectId AcDbDatabase::UCSTableId() const { return Internals::idOf(*this, &m_core->ucs_table()); }
AcDbObjectId AcDbDatabase::viewTableId() const { return Internals::idOf(*this, &m_core->views()); }
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return Internals::idOf(*this, &m_core->named_objects()); }
AcDbObjectId AcDbDatabase::groupDictionaryId() const { return Internals::idOf(*this, &m_core->group_dictionary()); }
// This is the model space in every case; no other space is consulted.
AcDbObjectId AcDbDatabase::currentSpaceId() const { return Internals::idOf(*this, &m_core->model_space()); }

// The type of the caller's pointer picks the overload and with it the table, so another kind of
// table needs its own overload and id getter.
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbObjectPointer<AcDbBlockTable>& table, AcDb::OpenMode mode) { return table.open(blockTableId(), mode); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbObjectPointer<AcDbLayerTable>& table, AcDb::OpenMode mode) { return table.open(layerTableId(), mode); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbObjectPointer<AcDbTextStyleTable>& table, AcDb::OpenMode mode) { return table.open(textStyleTableId(), mode); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbObjectPointer<AcDbUCSTable>& table, AcDb::OpenMode mode) { return table.open(UCSTableId(), mode); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbObjectPointer<AcDbViewTable>& table, AcDb::OpenMode mode) { return table.open(viewTableId(), mode); }

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbObjectPointer<AcDbDictionary>& dictionary, AcDb::OpenMode mode)
{
    return dictionary.open(namedObjectsDictionaryId(), mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbObjectPointer<AcDbDictionary>& dictionary, AcDb::OpenMode mode)
{
    return dictionary.open(groupDictionaryId(), mode);
}

// The UCS is read from the drawing's header at each call, so a change made there shows at once.
AcGePoint3d AcDbDatabase::ucsorg() const { return sdk::fromCore(m_core->header().ucs.frame.origin); }
AcGeVector3d AcDbDatabase::ucsxdir() const { return sdk::fromCore(m_core->header().ucs.frame.x_axis); }
AcGeVector3d AcDbDatabase::ucsydir() const { return sdk::fromCore(m_core->header().ucs.frame.y_axis); }

AcDbObjectId AcDbDatabase::ucsname() const
{
    std::string const& name = m_core->header().ucs.name;
    // The header holds the UCS by name only, so its record is searched for in the UCS table on
    // each call.
    return name.empty() ? AcDbObjectId::kNull : Internals::idOf(*this, m_core->ucs_table().find(name));
}
