// A new drawing is a complete metric R2000 drawing: saving it adds nothing, and ezdxf finds nothing missing.
#include "host/dxf/Template.h"
#include "host/dxf/Writer.h"

#include "tests/tools/DxfChecks.h"

#include <gtest/gtest.h>

#include <string>

TEST(Template, ANewDrawingIsCompleteAndMetric)
{
    auto const drawing = dxf::new_drawing();
    db::Database const& database = *drawing.database;
    EXPECT_EQ(database.current_layer().name(), "0");
    EXPECT_EQ(database.current_text_style().name(), "Standard");
    EXPECT_EQ(database.header().insertion_units, 4);
    EXPECT_EQ(database.header().linear_precision, 4);
    EXPECT_EQ(database.header().dimension_zero_suppression, 8);
    EXPECT_TRUE(database.find(database.model_space().layout()));
    EXPECT_TRUE(database.find(database.paper_space().layout()));

    std::string const path = test_tools::test_output_folder("dxf-template") + "/new-drawing.dxf";
    ASSERT_FALSE(dxf::save_drawing(database, path, drawing.classes).is_error());
    auto const check = test_tools::ezdxf_check(path);
    EXPECT_TRUE(check.clean()) << check.output;

    // Whatever the writer had to add would take handles from the seed up.
    auto const bytes = dxf::write_drawing_to_string(database, drawing.classes).release_value();
    EXPECT_NE(bytes.find("$HANDSEED\r\n  5\r\n" + database.handle_seed().to_hex() + "\r\n"), std::string::npos);
}
