// Reading a drawing file into a database of its own, as title blocks are read before they are copied.
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbLine.h"
#include "tests/host/sdk/SdkDrawing.h"

#include "host/dxf/Writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using db::testing::DrawingBuilder;

TEST(DatabaseFile, ADrawingReadFromAFileShowsItsEntities)
{
    std::filesystem::path const folder = std::filesystem::path(::testing::TempDir()) / "sdk_database_file";
    std::filesystem::create_directories(folder);
    std::string const path = (folder / "title.dxf").string();
    auto written = DrawingBuilder {}.layer("签名").line({ 0, 0 }, { 180, 0 }).build();
    ASSERT_FALSE(dxf::save_drawing(*written, path).is_error());

    AcDbDatabase title;
    ASSERT_EQ(title.readDxfFile(path.c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(title.currentSpaceId(), AcDb::kForRead);
    std::unique_ptr<AcDbBlockTableRecordIterator> iterator;
    ASSERT_EQ(modelSpace->newIterator(iterator), Acad::eOk);
    AcDbObjectPointer<AcDbEntity> entity;
    ASSERT_EQ(iterator->getEntity(entity, AcDb::kForRead), Acad::eOk);
    auto const* line = dynamic_cast<AcDbLine*>(entity.object());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->endPoint(), AcGePoint3d(180, 0, 0));
    EXPECT_EQ(line->layer(), "签名");
    entity.close();
    modelSpace.close();

    EXPECT_EQ(title.readDxfFile((folder / "missing.dxf").string().c_str()), Acad::eFileNotFound);
    std::ofstream(folder / "broken.dxf") << "0\nSECTION\n2\nENTITIES\n";
    EXPECT_EQ(title.readDxfFile((folder / "broken.dxf").string().c_str()), Acad::eFileAccessErr);
    EXPECT_TRUE(title.layerTableId().isValid()) << "a failed read keeps the drawing";

    DrawingBuilder builder;
    SdkDrawing document(builder);
    EXPECT_EQ(document.database().readDxfFile(path.c_str()), Acad::eInvalidInput) << "a document's drawing is not replaced";
}
