// Reading a drawing file into a database of its own, as title blocks are read before they are copied.
#include "host/sdk/AcDbBlockReference.h"
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbLine.h"
#include "tests/host/sdk/SdkDrawing.h"

#include "host/db/BlockReference.h"
#include "host/dxf/Writer.h"
#include "tests/tools/DxfChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using db::testing::DrawingBuilder;

// Takes a drawing out to a DXF file and back into a database that belongs to no document, then
// copies such a database into another drawing as a block. Saved files also go through the ezdxf
// check, so a file that merely our own reader accepts is not enough. The tests share no drawing:
// each builds its source with the builder, acts through the facade, and looks at the result
// through facade iterators or directly in the core database.
TEST(DatabaseFile, ADrawingReadFromAFileShowsItsEntities)
{
    std::filesystem::path const folder = std::filesystem::path(::testing::TempDir()) / "sdk_database_file";
    std::filesystem::create_directories(folder);
    std::string const path = (folder / "title.dxf").string();
    auto written = DrawingBuilder {}.layer("签名").line({ 0, 0 }, { 180, 0 }).build();
    ASSERT_FALSE(dxf::save_drawing(*written, path).is_error());
    test_tools::CheckResult const check = test_tools::ezdxf_check(path);
    EXPECT_TRUE(check.clean()) << check.output;

    AcDbDatabase title;
    ASSERT_EQ(title.readDxfFile(path.c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(title.currentSpaceId(), AcDb::kForRead);
    std::unique_ptr<AcDbBlockTableRecordIterator> iterator;
    // A new iterator already stands on the first entity, so the line can be fetched without
    // calling `start`.
    ASSERT_EQ(modelSpace->newIterator(iterator), Acad::eOk);
    AcDbObjectPointer<AcDbEntity> entity;
    ASSERT_EQ(iterator->getEntity(entity, AcDb::kForRead), Acad::eOk);
    // The entity is opened as the base type. The cast gives null for another kind of entity, which
    // the next check catches before the line is used.
    auto const* line = dynamic_cast<AcDbLine*>(entity.object());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->endPoint(), AcGePoint3d(180, 0, 0));
    EXPECT_EQ(line->layer(), "签名");
    // Entity and model space belong to the drawing `title` holds now, so both are closed before
    // `title` is asked to read again.
    entity.close();
    modelSpace.close();

    EXPECT_EQ(title.readDxfFile((folder / "missing.dxf").string().c_str()), Acad::eFileNotFound);
    // The section is opened but neither it nor the file is ended. The temporary stream closes at
    // the end of the statement, so the text is on disk before it is read.
    std::ofstream(folder / "broken.dxf") << "0\nSECTION\n2\nENTITIES\n";
    EXPECT_EQ(title.readDxfFile((folder / "broken.dxf").string().c_str()), Acad::eFileAccessErr);
    EXPECT_TRUE(title.layerTableId().isValid()) << "a failed read keeps the drawing";

    DrawingBuilder builder;
    SdkDrawing document(builder);
    // The same file was read without trouble above, so the refusal concerns the database and not
    // the file.
    EXPECT_EQ(document.database().readDxfFile(path.c_str()), Acad::eInvalidInput) << "a document's drawing is not replaced";
}

// Gives source and target one layer in common with different colours, and the source a block and a
// layer the target lacks, so both the merging and the copying show in a single insert.
TEST(DatabaseFile, ADrawingBecomesABlockWithTheLayersStylesAndBlocksItNeeds)
{
    DrawingBuilder sourceBuilder;
    // The circle in this block is the sole user of its layer, so the layer can reach the target
    // only if nested blocks are followed.
    sourceBuilder.block("logo").layer("标志", 5).circle({ 0, 0 }, 3).end_block();
    // The layer holds for the three entities that follow: line, text and reference. The last line
    // goes on "0", which gives the order of layers checked below.
    sourceBuilder.layer("签名", 2).line({ 0, 0 }, { 180, 0 }).text({ 5, 5 }, 3.5, "设计").insert("logo", { 170, 20 });
    sourceBuilder.layer("0").line({ 0, 56 }, { 180, 56 });
    AcDbDatabase title(sourceBuilder.database());

    DrawingBuilder targetBuilder;
    // Colour 1 here against 2 in the source tells which drawing's layer survives.
    targetBuilder.layer("签名", 1);
    SdkDrawing drawing(targetBuilder);
    AcDbObjectId blockId;
    ASSERT_EQ(drawing.database().insert(blockId, "图签栏A3", &title), Acad::eOk);
    // Differs in the case of one letter, so it is a duplicate. The next call is refused for
    // another reason: a database cannot be inserted into itself.
    EXPECT_EQ(drawing.database().insert(blockId, "图签栏a3", &title), Acad::eDuplicateRecord);
    EXPECT_EQ(drawing.database().insert(blockId, "other", &drawing.database()), Acad::eInvalidInput);

    db::BlockRecord const* const block = drawing.core().blocks().find("图签栏A3");
    ASSERT_NE(block, nullptr);
    // The two refused inserts were given the same `blockId`, so this also shows that they left it
    // unchanged.
    EXPECT_EQ(drawing.idOf(block), blockId);
    std::vector<std::string> layers;
    for (db::Entity const* entity : block->entities())
        layers.push_back(entity->layer()->name());
    EXPECT_EQ(layers, (std::vector<std::string> { "签名", "签名", "签名", "0" }));
    EXPECT_EQ(drawing.core().layers().find("签名")->colour(), 1) << "a layer the target has keeps its own properties";
    ASSERT_NE(drawing.core().layers().find("标志"), nullptr) << "a layer only a nested block uses comes along";
    EXPECT_EQ(drawing.core().layers().find("标志")->colour(), 5);

    // Entities keep the source's order, so index 2 is the reference, after the line and the text.
    auto const* reference = dynamic_cast<db::BlockReference const*>(block->all_entities()[2]);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->block().name(), "logo");
    // Comparing addresses shows that the reference points at the target's own copy of the block
    // and not back into `title`.
    EXPECT_EQ(&reference->block(), drawing.core().blocks().find("logo"));
    EXPECT_EQ(reference->block().all_entities().size(), 1u);
    EXPECT_TRUE(drawing.core().model_space().all_entities().empty()) << "only the block is made; inserting it is a reference's work";

    // Inserted, the block makes a drawing other programs read cleanly.
    {
        AcDbObjectPointer<AcDbBlockReference> insertion;
        insertion.create(AcGePoint3d(831, 10, 0), blockId);
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(drawing.database().currentSpaceId(), AcDb::kForWrite);
        ASSERT_EQ(modelSpace->appendAcDbEntity(insertion), Acad::eOk);
    }
    std::string const path = test_tools::test_output_folder("sdk_database_file") + "/inserted.dxf";
    ASSERT_FALSE(dxf::save_drawing(drawing.core(), path).is_error());
    test_tools::CheckResult const check = test_tools::ezdxf_check(path);
    EXPECT_TRUE(check.clean()) << check.output;
}
