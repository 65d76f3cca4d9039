// Title blocks and other drawing files as block definitions, and references to blocks.
#include "helper/CArxBlock.h"

#include "helper/ArxDrawing.h"

#include "host/sdk/AcDbBlockReference.h"
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/HostFiles.h"

namespace {

// The block of that name, defined from the drawing file when the drawing has none yet.
AcDbObjectId FindOrDefineBlock(AcDbDatabase& database, std::string const& drawingPath, std::string const& blockName)
{
    {
        // The inner scope closes the block table again before insert adds a record to it.
        AcDbObjectPointer<AcDbBlockTable> blocks;
        AcDbObjectId blockId;
        if (database.getSymbolTable(blocks, AcDb::kForRead) == Acad::eOk && blocks->getAt(blockName.c_str(), blockId) == Acad::eOk)
            return blockId;
    }
    AcDbDatabase source;
    switch (source.readDxfFile(acrxHostPath(drawingPath.c_str()).c_str())) {
    case Acad::eOk:
        break;
    case Acad::eFileNotFound:
        return AcDbObjectId::kNull;
    default:
        acutPrintf("\n无法读取图形文件 %s: 不是 DXF 图形。", drawingPath.c_str());
        return AcDbObjectId::kNull;
    }
    AcDbObjectId blockId;
    if (database.insert(blockId, blockName.c_str(), &source) != Acad::eOk)
        return AcDbObjectId::kNull;
    // The origin is the point of the definition that lands on a reference's position: with an
    // insertion base of (10, 5), scale 1 and no rotation, geometry at (12, 5) appears 2 units to
    // the right of the position.
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk || block->setOrigin(source.insbase()) != Acad::eOk)
        return AcDbObjectId::kNull;
    return blockId;
}

}

// Rejects an absent database or empty name before any file is read, then gets the definition and
// leaves the reference to Arx_addblockspace. A definition made here stays in the drawing even if
// the reference then fails.
AcDbObjectId CArxBlock::Arx_InsertBlock(std::string const& drawingPath, std::string const& blockName, AcGePoint2d const& position, double scale, double rotation)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    if (!database || blockName.empty())
        return AcDbObjectId::kNull;
    AcDbObjectId const blockId = FindOrDefineBlock(*database, drawingPath, blockName);
    if (blockId.isNull())
        return AcDbObjectId::kNull;
    return Arx_addblockspace(blockId, { position.x, position.y, 0 }, scale, rotation);
}

AcDbObjectId CArxBlock::Arx_addblockspace(AcDbObjectId blockId, AcGePoint3d const& position, double scale, double rotation)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    // Model space and paper space layouts are block table records too, so a successful open alone
    // does not make the id one that may be referenced.
    if (block.openStatus() != Acad::eOk || block->isLayout())
        return AcDbObjectId::kNull;
    block.close();
    AcDbObjectPointer<AcDbBlockReference> reference;
    reference.create(position, blockId);
    // One factor serves all three axes. Both values are set before the append, so a refused one
    // returns while the reference is still outside the database.
    if (reference->setScaleFactors(AcGeScale3d(scale)) != Acad::eOk || reference->setRotation(rotation) != Acad::eOk)
        return AcDbObjectId::kNull;
    return ArxDrawing::AppendToModelSpace(reference);
}
