// Drawing files inserted as blocks, as the frame's title blocks are, and references to blocks.
#include "helper/ArxLayer.h"
#include "helper/CArxBlock.h"
#include "tests/helper/HelperSession.h"

#include "host/db/BlockReference.h"
#include "host/dxf/Writer.h"
#include "tests/tools/DxfChecks.h"

#include <fstream>

using db::testing::DrawingBuilder;

namespace {

// A title block drawing of two lines on its own layer, inserted by the point (5, 5).
std::string WriteTitleBlock(std::string const& folder, std::string const& name, int lines)
{
    DrawingBuilder builder;
    builder.layer("TitleLines", 3);
    for (int i = 0; i < lines; ++i)
        builder.line({ 5, 5.0 + i }, { 50, 5.0 + i });
    auto drawing = builder.build();
    // $INSBASE is the header variable for a drawing's insertion base, with x, y and z under the
    // codes 10, 20 and 30. It must be set before the save to reach the file.
    drawing->header().others.push_back({ "$INSBASE", { { 10, "5" }, { 20, "5" }, { 30, "0" } } });
    std::string const path = folder + "/" + name;
    // An ASSERT would return without a value, which does not compile in a function that returns a
    // string.
    EXPECT_FALSE(dxf::save_drawing(*drawing, path).is_error());
    return path;
}

}

TEST(HelperBlocks, ADrawingFileBecomesABlockOnceAndIsInsertedOnTheCurrentLayer)
{
    DrawingBuilder builder;
    builder.layer("Frame");
    HelperSession session(builder);
    // Written as TITLE.DXF but asked for as \title.dxf, so the helper has to take a backslash and
    // find the file in another case.
    WriteTitleBlock(session.home(), "TITLE.DXF", 2);
    // Must come before the insertion, since the reference goes on the layer that is current then.
    ArxLayer::Arx_setLayer("Frame");

    // The block's name is independent of the file: it ends in .dwg although a DXF is read.
    AcDbObjectId const first = CArxBlock::Arx_InsertBlock(session.home() + "\\title.dxf", "标准图签.dwg", { 100, 0 }, 1.0, 0.5);
    ASSERT_FALSE(first.isNull());
    db::BlockRecord const* block = session.drawing().blocks().find("标准图签.dwg");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->origin(), base::Point3(5, 5, 0)) << "the file's insertion base";
    EXPECT_EQ(block->all_entities().size(), 2u);
    auto const* reference = static_cast<db::BlockReference const*>(session.drawing().model_space().all_entities().back());
    EXPECT_EQ(reference->layer()->name(), "Frame");
    EXPECT_EQ(reference->position, base::Point3(100, 0, 0));
    EXPECT_EQ(reference->rotation, 0.5);

    // The file now has five lines, so the count tells the cases apart: a block read again would
    // hold 5 entities, a reused one keeps 2.
    WriteTitleBlock(session.home(), "TITLE.DXF", 5);
    ASSERT_FALSE(CArxBlock::Arx_InsertBlock(session.home() + "\\title.dxf", "标准图签.dwg", { 0, 0 }, 2.0, 0).isNull());
    EXPECT_EQ(session.drawing().blocks().find("标准图签.dwg")->all_entities().size(), 2u) << "an existing block is reused, not redefined";
    EXPECT_EQ(session.drawing().model_space().all_entities().size(), 2u);

    std::string const saved = session.home() + "/with-title.dxf";
    ASSERT_FALSE(dxf::save_drawing(session.drawing(), saved).is_error());
    auto const check = test_tools::ezdxf_check(saved);
    EXPECT_TRUE(check.clean()) << check.output;
}

TEST(HelperBlocks, AMissingOrUnreadableFileDrawsNothing)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    // The length is given because the text holds zero bytes; without it the string would stop
    // after the 6 characters of AC1015 instead of taking all 10.
    std::ofstream(session.home() + "/binary.dwg", std::ios::binary) << std::string("AC1015\0\0\x01\x02", 10);
    struct Case {
        char const* file;
        bool reported;
    };
    // Both files give a null id, but only the one that exists and cannot be read is named in the
    // output.
    for (Case c : { Case { "\\missing.dwg", false }, { "\\binary.dwg", true } }) {
        std::string const path = session.home() + c.file;
        EXPECT_TRUE(CArxBlock::Arx_InsertBlock(path, "B", { 0, 0 }, 1, 0).isNull()) << c.file;
        EXPECT_EQ(session.output().find(path) != std::string::npos, c.reported) << session.output();
    }
    // A failed insertion must leave neither a reference nor a half-made block definition behind.
    EXPECT_TRUE(session.drawing().model_space().all_entities().empty());
    EXPECT_EQ(session.drawing().blocks().find("B"), nullptr);
}

TEST(HelperBlocks, ReferencesOfBlockDefinitionsOnly)
{
    DrawingBuilder builder;
    builder.block("CoorNet").line({ -5, 0 }, { 5, 0 }).end_block();
    HelperSession session(builder);
    AcDbObjectId const blockId = session.idOf(session.drawing().blocks().find("CoorNet"));
    AcDbObjectId const referenceId = CArxBlock::Arx_addblockspace(blockId, { 10, 20, 0 }, 1.0, 0.0);
    ASSERT_FALSE(referenceId.isNull());
    EXPECT_EQ(session.lastEntity(), referenceId);
    // Model space is a block record too, so its id has the right type and must still be refused;
    // the reference's id after it has the wrong type.
    EXPECT_TRUE(CArxBlock::Arx_addblockspace(session.idOf(&session.drawing().model_space()), { 0, 0, 0 }, 1, 0).isNull());
    EXPECT_TRUE(CArxBlock::Arx_addblockspace(referenceId, { 0, 0, 0 }, 1, 0).isNull());
}
