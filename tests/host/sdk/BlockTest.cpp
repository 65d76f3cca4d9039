// Blocks, references and groups through the facade, in the steps the cross grid takes.
#include "host/sdk/AcDbBlockReference.h"
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbDictionary.h"
#include "host/sdk/AcDbGroup.h"
#include "host/sdk/AcDbLine.h"
#include "tests/host/sdk/SdkDrawing.h"

#include "host/db/BlockReference.h"
#include "host/db/Line.h"

#include <gtest/gtest.h>

using db::testing::DrawingBuilder;

namespace {

// A block of two lines in colour 31 and line weight 0.25 mm, as the cross block is made.
AcDbObjectId createCrossBlock(AcDbDatabase& database)
{
    // The name is set before the record goes to the table, because the table refuses a record that
    // has none, as the unnamed case in the first test shows.
    AcDbObjectPointer<AcDbBlockTableRecord> record;
    record.create();
    record->setName("CoorNet");
    AcDbObjectPointer<AcDbBlockTable> table;
    if (database.getSymbolTable(table, AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId recordId;
    // The record stays open after it is added, so the origin and the lines set below reach the
    // block that is already in the drawing. The caller gets `recordId` to find it again.
    EXPECT_EQ(table->add(recordId, record), Acad::eOk);
    table->close();
    record->setOrigin({ 1, 2, 0 });
    // A horizontal and a vertical line, ten units long, cross at (0, 0). The origin set above is
    // (1, 2, 0), so the lines' coordinates and the block's origin stay distinguishable.
    for (auto [start, end] : { std::pair { AcGePoint3d(-5, 0, 0), AcGePoint3d(5, 0, 0) }, std::pair { AcGePoint3d(0, -5, 0), AcGePoint3d(0, 5, 0) } }) {
        AcDbObjectPointer<AcDbLine> line;
        line.create(start, end);
        EXPECT_EQ(line->setColorIndex(31), Acad::eOk);
        // The enumerator stands for 0.25 mm and reads back from the core entity as 25, in
        // hundredths of a millimetre.
        EXPECT_EQ(line->setLineWeight(AcDb::kLnWt025), Acad::eOk);
        EXPECT_EQ(record->appendAcDbEntity(line), Acad::eOk);
        EXPECT_EQ(line.close(), Acad::eOk);
    }
    record->close();
    return recordId;
}

}

// The block is made through the facade and then read from the core database, so a value that
// stayed in the facade object without reaching the drawing would fail here.
TEST(Blocks, ANewBlockTakesItsNameOriginAndEntities)
{
    DrawingBuilder builder;
    SdkDrawing drawing(builder);
    AcDbObjectId const blockId = createCrossBlock(drawing.database());
    ASSERT_FALSE(blockId.isNull());

    // The lookup uses lower case on purpose: block names are matched without regard to case, while
    // the stored name keeps the spelling it was given.
    db::BlockRecord const* const block = drawing.core().blocks().find("coornet");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(drawing.idOf(block), blockId);
    EXPECT_EQ(block->name(), "CoorNet");
    EXPECT_EQ(block->origin(), base::Point3(1, 2, 0));
    ASSERT_EQ(block->all_entities().size(), 2u);
    for (db::Entity const* line : block->all_entities()) {
        EXPECT_EQ(line->colour(), 31);
        EXPECT_EQ(line->lineweight(), 25);
        // The helper sets no layer on its lines, so they are expected on the layer that is current
        // in the drawing.
        EXPECT_EQ(line->layer(), &drawing.core().current_layer());
    }

    AcDbObjectPointer<AcDbBlockTable> table;
    ASSERT_EQ(drawing.database().getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> duplicate;
    duplicate.create();
    // Differs from "CoorNet" in case alone, which is enough to count as the same name.
    duplicate->setName("COORNET");
    EXPECT_EQ(table->add(duplicate), Acad::eDuplicateRecord);
    AcDbObjectPointer<AcDbBlockTableRecord> unnamed;
    unnamed.create();
    EXPECT_EQ(table->add(unnamed), Acad::eInvalidInput);
}

// Follows the path from a placed reference to its block and on to the block's entities, then
// checks in the core database that the changes made on the way arrived.
TEST(Blocks, AReferenceLeadsToItsBlockWhoseEntitiesTakeAColour)
{
    DrawingBuilder builder;
    SdkDrawing drawing(builder);
    AcDbObjectId const blockId = createCrossBlock(drawing.database());

    AcDbObjectId referenceId;
    {
        // The inner scope lets go of the reference and of model space before the reference is
        // opened again by its id below.
        AcDbObjectPointer<AcDbBlockReference> reference;
        reference.create(AcGePoint3d(50, 50, 0), blockId);
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(drawing.database().currentSpaceId(), AcDb::kForWrite);
        ASSERT_EQ(modelSpace->appendAcDbEntity(referenceId, reference), Acad::eOk);
    }

    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->blockTableRecord(), blockId);
    reference->close();

    AcDbObjectPointer<AcDbBlockTableRecord> definition(blockId, AcDb::kForWrite);
    ASSERT_EQ(definition.openStatus(), Acad::eOk);
    std::unique_ptr<AcDbBlockTableRecordIterator> iterator;
    ASSERT_EQ(definition->newIterator(iterator), Acad::eOk);
    int walked = 0;
    for (iterator->start(); !iterator->done(); iterator->step()) {
        // Declared inside the loop, so one entity is let go before the iterator steps to the next.
        // It is opened for write because its colour is changed.
        AcDbObjectPointer<AcDbEntity> entity;
        ASSERT_EQ(iterator->getEntity(entity, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(entity->setColorIndex(7), Acad::eOk);
        ++walked;
    }
    EXPECT_EQ(walked, 2);
    // Both lines were made in colour 31, so a 7 here can come from nothing but the loop above.
    for (db::Entity const* line : drawing.core().blocks().find("CoorNet")->all_entities())
        EXPECT_EQ(line->colour(), 7);
}

TEST(Blocks, AReferenceToNoBlockJoinsNoDatabase)
{
    DrawingBuilder builder;
    SdkDrawing drawing(builder);
    AcDbObjectPointer<AcDbBlockReference> reference;
    // A reference may be made with a null block id. The refusal comes later, when it is appended
    // to model space.
    reference.create(AcGePoint3d(0, 0, 0), AcDbObjectId::kNull);
    EXPECT_TRUE(reference->blockTableRecord().isNull());
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(drawing.database().currentSpaceId(), AcDb::kForWrite);
    EXPECT_EQ(modelSpace->appendAcDbEntity(reference), Acad::eInvalidInput);

    // Nor does an entity on a layer of another drawing.
    AcDbDatabase other;
    AcDbObjectPointer<AcDbLine> line;
    line.create(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // The line is in no database yet, so the layer name is looked up in the working database.
    // Switching that to `other` for one call gives the line the layer "0" of the other drawing. It
    // is switched back at once, as `other` lives no longer than this test.
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    ASSERT_EQ(line->setLayer("0"), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&drawing.database());
    // Both drawings have a layer "0", but an equal name does not help: the layer has to belong to
    // the drawing that takes the entity.
    EXPECT_EQ(modelSpace->appendAcDbEntity(line), Acad::eWrongDatabase);
}

// Starts from Park showing Tree, then tries the two ways to close a loop: appending a new
// reference, and pointing an existing one at another block.
TEST(Blocks, AReferenceThatWouldShowItsOwnBlockIsRefused)
{
    DrawingBuilder builder;
    builder.block("Tree").line({ 0, 0 }, { 1, 0 }).end_block();
    builder.block("Park").insert("Tree", { 0, 0 }).end_block();
    SdkDrawing drawing(builder);
    AcDbObjectId const treeId = drawing.idOf(drawing.core().blocks().find("Tree"));
    AcDbObjectId const parkId = drawing.idOf(drawing.core().blocks().find("Park"));
    // Makes a reference to `blockId` and tries to put it in `ownerId`, handing back the status, so
    // refused and accepted cases take the same path.
    auto const append = [&](AcDbObjectId ownerId, AcDbObjectId blockId) {
        AcDbObjectPointer<AcDbBlockReference> reference;
        reference.create(AcGePoint3d(0, 0, 0), blockId);
        AcDbObjectPointer<AcDbBlockTableRecord> owner(ownerId, AcDb::kForWrite);
        return owner->appendAcDbEntity(reference);
    };
    EXPECT_EQ(append(treeId, treeId), Acad::eSelfReference) << "a block holding itself";
    // Park already shows Tree, so Park inside Tree would give Tree, Park, Tree and so on. The
    // check has to follow nested blocks, not just compare the owner with the block.
    EXPECT_EQ(append(treeId, parkId), Acad::eSelfReference) << "a cycle through two blocks";
    EXPECT_EQ(append(drawing.database().currentSpaceId(), parkId), Acad::eOk);
    // The one entity is the line the builder drew.
    EXPECT_EQ(drawing.core().blocks().find("Tree")->all_entities().size(), 1u) << "the refused references were not added";

    // A resident reference is not turned into one that shows its own block either.
    AcDbObjectId referenceId;
    {
        AcDbObjectPointer<AcDbBlockReference> reference;
        reference.create(AcGePoint3d(0, 0, 0), treeId);
        AcDbObjectPointer<AcDbBlockTableRecord> park(parkId, AcDb::kForWrite);
        // A second reference to Tree inside Park is allowed, since repeating a block makes no
        // cycle.
        ASSERT_EQ(park->appendAcDbEntity(referenceId, reference), Acad::eOk);
    }
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForWrite);
    // The reference sits in Park, so pointing it at Park would make Park show itself. The refused
    // call leaves it on Tree.
    EXPECT_EQ(reference->setBlockTableRecord(parkId), Acad::eSelfReference);
    EXPECT_EQ(reference->blockTableRecord(), treeId);
}

// Builds a group in an order unlike the drawing's, erases one member behind the group's back, and
// checks what the group then reports.
TEST(Groups, MembersKeepTheirOrderAndErasedOnesDropOut)
{
    DrawingBuilder builder;
    builder.line({ 0, 0 }, { 1, 0 }).line({ 0, 1 }, { 1, 1 }).line({ 0, 2 }, { 1, 2 });
    SdkDrawing drawing(builder);
    auto const entities = drawing.core().model_space().all_entities();

    AcDbObjectId groupId;
    {
        AcDbObjectPointer<AcDbDictionary> groups;
        ASSERT_EQ(drawing.database().getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        AcDbObjectPointer<AcDbGroup> group;
        group.create("grid");
        // The dictionary key becomes the group's name, while the "grid" given to `create` is its
        // description. The checks on `name` and `description` keep the two apart.
        ASSERT_EQ(groups->setAt("CoorNet", group, groupId), Acad::eOk);
        // Drawing order would be 0, 1, 2. Appending 2, 0, 1 shows that the group keeps its own
        // order.
        for (db::Entity const* entity : { entities[2], entities[0], entities[1] })
            EXPECT_EQ(group->append(drawing.idOf(entity)), Acad::eOk);
        // The current layer's id is valid but names no entity, so the group refuses it, and the
        // member list read below does not contain it.
        EXPECT_EQ(group->append(drawing.database().clayer()), Acad::eNotThatKindOfClass);
        EXPECT_EQ(group->name(), "CoorNet");
    }
    {
        // The line is erased through its own pointer and the group is not told. From 2, 0, 1 the
        // group must then report 2, 1, and its count must agree.
        AcDbObjectPointer<AcDbLine> erased(drawing.idOf(entities[0]), AcDb::kForWrite);
        ASSERT_EQ(erased->erase(), Acad::eOk);
    }
    AcDbObjectPointer<AcDbGroup> group(groupId, AcDb::kForRead);
    AcDbObjectIdArray members;
    ASSERT_EQ(group->allEntityIds(members), Acad::eOk);
    EXPECT_EQ(members, (AcDbObjectIdArray { drawing.idOf(entities[2]), drawing.idOf(entities[1]) }));
    EXPECT_EQ(group->numEntities(), 2u);
    EXPECT_EQ(group->description(), "grid");
}
