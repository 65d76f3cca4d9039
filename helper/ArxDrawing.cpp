// The working database and the layer lookups every layer and drawing operation starts from.
#include "helper/ArxDrawing.h"

#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcDbLayerTableRecord.h"
#include "host/sdk/AcDbSymUtil.h"
#include "host/sdk/AcDbSymbolTable.h"

#include <algorithm>

namespace {

// Changes only the bytes A to Z. Each byte of a multi-byte UTF-8 character is 0x80 or above, so
// such characters pass through whole, and the result does not depend on the locale.
char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}

AcDbDatabase* ArxDrawing::WorkingDatabase()
{
    return acdbHostApplicationServices()->workingDatabase();
}

AcDbObjectId ArxDrawing::AppendToModelSpace(AcDbEntity* entity)
{
    AcDbDatabase* database = WorkingDatabase();
    if (!database)
        return AcDbObjectId::kNull;
    // Model space is open for write only until this method returns, while the entity is left for
    // the caller to close.
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(acdbSymUtil()->blockModelSpaceId(database), AcDb::kForWrite);
    AcDbObjectId entityId;
    if (modelSpace.openStatus() != Acad::eOk || modelSpace->appendAcDbEntity(entityId, entity) != Acad::eOk)
        return AcDbObjectId::kNull;
    return entityId;
}

AcDbObjectId ArxDrawing::FindLayer(std::string const& name)
{
    AcDbDatabase* database = WorkingDatabase();
    AcDbObjectPointer<AcDbLayerTable> layers;
    AcDbObjectId layerId;
    if (!database || database->getSymbolTable(layers, AcDb::kForRead) != Acad::eOk || layers->getAt(name.c_str(), layerId) != Acad::eOk)
        return AcDbObjectId::kNull;
    return layerId;
}

// The colour applies only to a layer created here; a layer that already exists keeps its own.
AcDbObjectId ArxDrawing::EnsureLayer(std::string const& name, int colorIndex)
{
    if (AcDbObjectId const found = FindLayer(name); !found.isNull())
        return found;
    AcDbDatabase* database = WorkingDatabase();
    AcDbObjectPointer<AcDbLayerTable> layers;
    if (!database || database->getSymbolTable(layers, AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbLayerTableRecord> layer;
    layer.create();
    // Name and colour are set before the record joins the table, so a refused value leaves the
    // table unchanged.
    if (layer->setName(name.c_str()) != Acad::eOk || layer->setColorIndex(colorIndex) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId layerId;
    if (layers->add(layerId, layer) != Acad::eOk)
        return AcDbObjectId::kNull;
    return layerId;
}

// Lengths must match as well: "Wall" equals "WALL" but not "Wall1".
bool ArxDrawing::IsSameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// Uses the same folding as IsSameName, so the two must change together; the result can serve as a
// lookup key where comparing pairs would be slow.
std::string ArxDrawing::FoldedName(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), FoldAscii);
    return folded;
}
