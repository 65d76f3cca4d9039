// The cross grid, its cross definition and the placing of one cross.
#include "module/grid/CrossGrid.h"

#include "module/grid/GridPreparation.h"
#include "module/grid/GridProgress.h"
#include "module/grid/GridWalk.h"

#include "helper/ArxEntity.h"
#include "helper/ArxGroup.h"
#include "helper/ArxTransClass.h"
#include "helper/CArxBlock.h"

#include "host/sdk/AcDbBlockReference.h"
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcDbLine.h"

#include <array>
#include <memory>
#include <utility>

namespace {

// Half an arm of the cross, in drawing units: a cross is 10 by 10 whatever the scale.
constexpr double kArm = 5.0;
// The colour a new definition's lines are made with; every insertion then gives them the grid's.
constexpr int kNewCrossColour = 31;
// Definitions read back from a file may differ from a fresh one in the last digits.
constexpr double kSameCrossTolerance = 1e-6;

// The definition's base point and its two lines for the current UCS, in world coordinates.
struct CrossShape {
    AcGePoint3d origin;
    std::array<std::pair<AcGePoint3d, AcGePoint3d>, 2> lines;
};

// Runs the definition's points through the current UCS, so the cross turns with it. In an
// unrotated UCS placed at world (100, 200) the base point is (100, 200) and the first line goes
// from (95, 200) to (105, 200). The arm along X comes first: IsSameCross compares lines by
// position in this order.
CrossShape CurrentCrossShape()
{
    auto world = ArxTransClass::Arx_UcsToWcsPoint;
    return { world({ 0, 0, 0 }),
        { { { world({ -kArm, 0, 0 }), world({ kArm, 0, 0 }) }, { world({ 0, -kArm, 0 }), world({ 0, kArm, 0 }) } } } };
}

CString CrossBlockName(int number)
{
    // Number 1 gives the bare name; the suffix starts at "_2".
    CString name(kGridGroupName);
    if (number > 1)
        name.AppendFormat("_%d", number);
    return name;
}

// True only when base point, line order, end points, colour and line weight all agree. InsertCross
// recolours the lines of a definition it uses, so the colour found here is that of the last grid
// drawn with it.
bool IsSameCross(AcDbObjectId blockId, CrossShape const& shape, int colour)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk || !block->origin().isEqualTo(shape.origin, kSameCrossTolerance))
        return false;
    std::unique_ptr<AcDbBlockTableRecordIterator> entities;
    if (block->newIterator(entities) != Acad::eOk)
        return false;
    std::size_t count = 0;
    for (entities->start(); !entities->done(); entities->step(), ++count) {
        AcDbObjectId lineId;
        entities->getEntityId(lineId);
        AcDbObjectPointer<AcDbLine> line;
        // The count is tested before anything else, so a third entity ends the comparison before
        // lines[count] could be read out of range. An entity that is not a line fails to open as
        // one and also counts as a difference.
        if (count >= shape.lines.size() || acdbOpenObject(line, lineId, AcDb::kForRead) != Acad::eOk)
            return false;
        auto const& [start, end] = shape.lines[count];
        if (!line->startPoint().isEqualTo(start, kSameCrossTolerance) || !line->endPoint().isEqualTo(end, kSameCrossTolerance)
            || line->colorIndex() != colour || line->lineWeight() != AcDb::kLnWt025)
            return false;
    }
    // A definition with no line or just one gets through the loop without a mismatch, so the
    // number of lines has to be checked as well.
    return count == shape.lines.size();
}

// Needs the table open for write and closes it, so the caller cannot use it afterwards. The record
// joins the table before its lines are appended, so they go into a record that already belongs to
// the database.
AcDbObjectId MakeCrossBlock(AcDbObjectPointer<AcDbBlockTable>& table, CString const& name, CrossShape const& shape)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block;
    block.create();
    block->setName(name);
    AcDbObjectId blockId;
    table->add(blockId, block);
    table.close();
    block->setOrigin(shape.origin);
    for (auto const& [start, end] : shape.lines) {
        AcDbObjectPointer<AcDbLine> line;
        line.create(start, end);
        line->setColorIndex(kNewCrossColour, true);
        line->setLineWeight(AcDb::kLnWt025, true);
        block->appendAcDbEntity(line);
    }
    return blockId;
}

}

AcDbObjectId CreateCrossBlock(int colour)
{
    AcDbObjectPointer<AcDbBlockTable> table;
    if (acdbHostApplicationServices()->workingDatabase()->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId::kNull;
    CrossShape const shape = CurrentCrossShape();
    // Ends at the first name that is free or holds a matching cross. If "CoorNet" has another
    // colour and "CoorNet_2" does not exist, "CoorNet_2" is made; a later call with the same UCS
    // and colour finds it once InsertCross has coloured it.
    for (int number = 1;; ++number) {
        CString const name = CrossBlockName(number);
        AcDbObjectId existing;
        if (table->getAt(name, existing) != Acad::eOk)
            return MakeCrossBlock(table, name, shape);
        if (IsSameCross(existing, shape, colour))
            return existing;
    }
}

void InsertCross(AcGePoint3d const& gridPoint, int colour, AcDbObjectId blockId, AcDbObjectId groupId)
{
    // Rotation stays 0 because the definition's lines already follow the UCS axes; turning the
    // reference too would apply the angle twice.
    AcDbObjectId const referenceId = CArxBlock::Arx_addblockspace(blockId, ArxTransClass::Arx_UcsToWcsPoint(gridPoint), 1.0, 0.0);
    ArxGroup::Arx_addEntToGroup(groupId, referenceId);
    // When the reference cannot be opened, both recolourings are skipped.
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk)
        return;
    AcDbObjectId const definitionId = reference->blockTableRecord();
    reference.close();
    AcDbObjectPointer<AcDbBlockTableRecord> definition(definitionId, AcDb::kForWrite);
    std::unique_ptr<AcDbBlockTableRecordIterator> entities;
    if (definition.openStatus() == Acad::eOk && definition->newIterator(entities) == Acad::eOk) {
        for (entities->start(); !entities->done(); entities->step()) {
            AcDbObjectId entityId;
            entities->getEntityId(entityId);
            ArxEntity::Arx_ChangeEntColor(entityId, colour);
        }
    }
    definition.close();
    ArxEntity::Arx_ChangeEntColor(referenceId, colour);
}

void DrawCrossGrid(double spacing, AcGePoint3d const& origin, AcGePoint3d const& lowerLeft, AcGePoint3d const& upperRight, CString const& systemName, int isWorldSystem)
{
    // Without a prepared context nothing is drawn and FinishGrid is not called.
    std::optional<GridContext> const prepared = PrepareGrid(spacing, origin, lowerLeft, upperRight, systemName, isWorldSystem);
    if (!prepared)
        return;
    GridContext const& grid = *prepared;
    // One definition is looked up before the walk and shared by the whole grid.
    AcDbObjectId const blockId = CreateCrossBlock(grid.colour);
    if (grid.hasGridPoints) {
        GridProgress progress(grid.pointCount);
        WalkGridPoints(grid, lowerLeft.z, upperRight, [&](AcGePoint3d const& point) {
            InsertCross(point, grid.colour, blockId, grid.group);
            progress.Step();
        });
    }
    // Also runs when the range holds no grid point.
    FinishGrid(grid);
}
