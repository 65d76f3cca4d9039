// Labels and the groups that hold them: text styles, alignment, group names.
#include "helper/ArxGroup.h"
#include "helper/ArxLine.h"
#include "helper/ArxText.h"
#include "tests/helper/HelperSession.h"

#include "host/db/Group.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"

using db::testing::DrawingBuilder;

// Calls the helper functions within a HelperSession over a small built drawing, then inspects the
// host database itself, so that the checks do not rest on the helpers' own view. The helpers that
// make something answer with an object id, and a null id means that they refused. The session has
// to exist before the first call, and the drawing's earlier contents must be in the builder by
// then.
TEST(HelperTexts, StylesAreFoundOrMadeCurrentAndLabelsEndAtTheirPoint)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    AcDbObjectId const styleId = ArxText::Arx_GetTextStyle("坐标网");
    ASSERT_FALSE(styleId.isNull());
    db::TextStyleRecord const& style = session.drawing().current_text_style();
    EXPECT_EQ(style.name(), "坐标网");
    EXPECT_EQ(style.big_font_file, "gbcbig.shx");
    EXPECT_EQ(ArxText::Arx_GetTextStyle("坐标网"), styleId) << "found, not made again";

    AcDbObjectId const textId = ArxText::Arx_CreateText({ 100, 50, 0 }, "Y500", 5, 1.5707963, ArxText::kMiddleRight, 31);
    ASSERT_FALSE(textId.isNull());
    // The new text is taken as the last entity of model space, so nothing else may be drawn before
    // this line.
    auto const* text = static_cast<db::Text const*>(session.drawing().model_space().all_entities().back());
    EXPECT_EQ(text->contents, "Y500");
    EXPECT_EQ(text->style, &style);
    // The single code kMiddleRight sets both the horizontal and the vertical alignment.
    EXPECT_EQ(text->horizontal, db::TextHorizontal::Right);
    EXPECT_EQ(text->vertical, db::TextVertical::Middle);
    EXPECT_EQ(text->alignment_point, base::Point3(100, 50, 0));
    EXPECT_EQ(text->rotation, 1.5707963);
    EXPECT_EQ(text->colour(), 31);
    EXPECT_TRUE(ArxText::Arx_CreateText({ 0, 0, 0 }, "x", 5, 0, 9, 7).isNull()) << "unknown alignment code";
}

TEST(HelperGroups, EachRunGetsANewGroupUnderTheFirstFreeName)
{
    DrawingBuilder builder;
    builder.group("CoorNet").line({ 0, 0 }, { 1, 0 }).end_group();
    HelperSession session(builder);
    AcDbObjectId const second = ArxGroup::Arx_CreateGroup("CoorNet");
    // Names are compared without regard to case: CoorNet and CoorNet_2 are taken, so this one
    // becomes coornet_3 and keeps its own spelling.
    AcDbObjectId const third = ArxGroup::Arx_CreateGroup("coornet");
    ASSERT_FALSE(second.isNull());
    ASSERT_FALSE(third.isNull());
    auto* const groups = &session.drawing().group_dictionary();
    auto* const first = session.drawing().lookup_as<db::Group>(*groups, "CoorNet");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->members().count(), 1u) << "earlier groups are left alone";
    EXPECT_NE(session.drawing().lookup_as<db::Group>(*groups, "CoorNet_2"), nullptr);
    EXPECT_NE(session.drawing().lookup_as<db::Group>(*groups, "coornet_3"), nullptr);
    EXPECT_TRUE(ArxGroup::Arx_CreateGroup("").isNull());

    AcDbObjectId const line = ArxLine::Arx_CreateLine({ 0, 0, 0 }, { 5, 0, 0 }, 7, AcDb::kLnWt025);
    EXPECT_TRUE(ArxGroup::Arx_addEntToGroup(second, line));
    EXPECT_FALSE(ArxGroup::Arx_addEntToGroup(second, AcDbObjectId::kNull));
    EXPECT_FALSE(ArxGroup::Arx_addEntToGroup(line, line)) << "not a group";
    auto* const group = session.drawing().lookup_as<db::Group>(*groups, "CoorNet_2");
    // The null id that was refused must not have been added, so the line is the only member.
    ASSERT_EQ(group->members().count(), 1u);
}
