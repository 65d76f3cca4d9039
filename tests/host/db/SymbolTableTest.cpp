// Symbol-table names: case-insensitive lookup that keeps the spelling, renaming, table order.
#include "host/db/Database.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

namespace db {
namespace {

// Copies the layer names in table order, so that order and spelling are compared in one step.
std::vector<std::string> layer_names(Database const& database)
{
    std::vector<std::string> names;
    for (LayerRecord* layer : database.layers().records())
        names.push_back(layer->name());
    return names;
}

TEST(SymbolTable, FindsNamesInAnyAsciiCaseAndKeepsTheSpelling)
{
    auto database = testing::DrawingBuilder {}.layer("Road-Edge").layer("图框").layer("Ä").build();
    // Each spelling must reach the same record, and the record answers with the name it was given,
    // not the one asked for.
    for (char const* asked : { "Road-Edge", "road-edge", "ROAD-EDGE" })
        EXPECT_EQ(database->layers().find(asked)->name(), "Road-Edge") << asked;
    EXPECT_NE(database->layers().find("图框"), nullptr);
    // Only ASCII letters fold: "ä" is another name than "Ä".
    EXPECT_EQ(database->layers().find("ä"), nullptr);

    auto clash = database->add_record(database->layers(), std::make_unique<LayerRecord>("ROAD-edge"));
    ASSERT_TRUE(clash.is_error());
    // The message quotes the name that was offered, not the stored spelling it collides with.
    EXPECT_EQ(clash.error().message(), "LAYER record \"ROAD-edge\" already exists");
    EXPECT_TRUE(database->add_record(database->layers(), std::make_unique<LayerRecord>("")).is_error());
    // A record of another kind does not go into the table.
    EXPECT_TRUE(database->add_record(database->layers(), std::make_unique<BlockRecord>("X")).is_error());

    // A record made first and named later joins under its late name, checked as any other.
    auto late = std::make_unique<LayerRecord>("");
    // A record outside any table can be named freely. The check comes when it is added, where this
    // name folds to the same key as Road-Edge.
    late->set_name("road-EDGE");
    EXPECT_TRUE(database->add_record(database->layers(), std::move(late)).is_error());
    auto named_late = std::make_unique<BlockRecord>("");
    named_late->set_name("图签");
    auto added = database->add_record(database->blocks(), std::move(named_late));
    ASSERT_FALSE(added.is_error()) << added.error().message();
    EXPECT_EQ(database->blocks().find("图签"), added.value());

    // Layer 0 comes first and the others follow in the order they were added. The list also shows
    // that none of the refused records was left in the table.
    EXPECT_EQ(layer_names(*database), (std::vector<std::string> { "0", "Road-Edge", "图框", "Ä" }));
}

// Viewports are the exception to unique names: two records whose names differ only in case may
// stand side by side.
TEST(SymbolTable, ViewportsMayShareTheActiveName)
{
    auto database = Database::create_new();
    auto second = database->add_record(database->viewports(), std::make_unique<OpaqueRecord>("*ACTIVE"));
    ASSERT_FALSE(second.is_error());
    EXPECT_EQ(database->viewports().records().count(), 2u);
    // The lookup by name must not lead to the newcomer.
    EXPECT_NE(database->viewports().find("*Active"), second.value());
}

TEST(SymbolTable, ShapeFileStylesNeedNoNameAndStayOutOfTheIndex)
{
    auto database = Database::create_new();
    TextStyleTable& styles = database->text_styles();
    // Makes a nameless style carrying the shape-file flag. The flag is what excuses the missing
    // name, as the unflagged style at the end of the test shows.
    auto shape_file = [](std::string file) {
        auto style = std::make_unique<TextStyleRecord>("");
        style->set_flags(text_style_flag_shape_file);
        style->font_file = std::move(file);
        return style;
    };
    auto const first = database->add_record(styles, shape_file("ltypeshp.shx"));
    auto const second = database->add_record(styles, shape_file("gdt.shx"));
    ASSERT_FALSE(first.is_error()) << first.error().message();
    ASSERT_FALSE(second.is_error()) << second.error().message();
    // With no name to tell them apart, the two styles are still separate objects with their own
    // handles.
    EXPECT_NE(first.value()->handle(), second.value()->handle());
    EXPECT_EQ(styles.find(""), nullptr);
    // A lookup cannot find nameless records, so they are counted by walking the table, which
    // proves that both were really added.
    std::size_t unnamed = 0;
    for (TextStyleRecord const* style : styles.records())
        unnamed += style->name().empty() ? 1 : 0;
    EXPECT_EQ(unnamed, 2u);
    // A text style proper still needs its name.
    auto const plain = database->add_record(styles, std::make_unique<TextStyleRecord>(""));
    ASSERT_TRUE(plain.is_error());
    EXPECT_EQ(plain.error().message(), "a STYLE record needs a name");
}

TEST(SymbolTable, RenamingKeepsTheIndexRight)
{
    auto database = testing::DrawingBuilder {}.layer("A").layer("B").build();
    LayerRecord& a = *database->layers().find("A");

    ASSERT_FALSE(database->rename(a, "Kerb").is_error());
    // The old key must leave the index, or A would still lead to the renamed layer.
    EXPECT_EQ(database->layers().find("a"), nullptr);
    EXPECT_EQ(database->layers().find("KERB"), &a);
    // A new spelling of the same name is allowed; another record's name is not.
    ASSERT_FALSE(database->rename(a, "KERB").is_error());
    EXPECT_EQ(a.name(), "KERB");
    // The name b folds to that of the existing layer B, so the clash is found in any case.
    EXPECT_TRUE(database->rename(a, "b").is_error());
    EXPECT_TRUE(database->rename(a, "").is_error());
    // After the two refused renames the layer must still be found under its last good name.
    EXPECT_EQ(database->layers().find("kerb"), &a);
    // The freed name can be taken again.
    EXPECT_FALSE(database->add_record(database->layers(), std::make_unique<LayerRecord>("A")).is_error());

    // Layer 0 and model space keep their names, whatever the new name would be.
    EXPECT_TRUE(database->rename(*database->layers().find("0"), "Zero").is_error());
    EXPECT_TRUE(database->rename(database->model_space(), "*Model").is_error());
}

}
}
