// DBMOD: every change the database makes itself marks it changed, reading never does, and a
// load or save clears it.
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace db {
namespace {

using testing::DrawingBuilder;

// Runs single operations on a small drawing and watches the database's modified flag. Each case
// gets a freshly built drawing with one line on layer A, clears the flag, applies its change and
// expects the flag to be set. The flag must be cleared after building, because the builder itself
// appends entities and adds records. The second test does the reverse with refused changes and
// plain lookups, which have to leave the flag alone.
TEST(DatabaseChange, EveryOperationThatChangesTheDrawingMarksIt)
{
    struct Case {
        char const* what;
        // Returns void because ASSERT_FALSE needs that. A failed assertion leaves just this
        // function, so the flag is still checked afterwards.
        std::function<void(Database&)> change;
    };
    // The cases count on layer A existing and on the line being the first entity of model space.
    // The text style case sets the style that is already current, so even an assignment without
    // effect counts as a change.
    Case const cases[] = {
        { "append", [](Database& d) { d.append(d.model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 1, 0 })); } },
        { "erase", [](Database& d) { ASSERT_FALSE(d.erase(*d.model_space().all_entities().front()).is_error()); } },
        { "erase on layer", [](Database& d) { d.erase_entities_on(*d.layers().find("A")); } },
        { "set layer", [](Database& d) { d.set_layer(*d.model_space().all_entities().front(), *d.layers().find("0")); } },
        { "move entities", [](Database& d) { d.move_entities(*d.layers().find("A"), *d.layers().find("0")); } },
        { "add record", [](Database& d) { ASSERT_FALSE(d.add_record(d.layers(), std::make_unique<LayerRecord>("NEW")).is_error()); } },
        { "rename", [](Database& d) { ASSERT_FALSE(d.rename(*d.layers().find("A"), "B").is_error()); } },
        { "current layer", [](Database& d) { ASSERT_FALSE(d.set_current_layer(*d.layers().find("A")).is_error()); } },
        { "freeze", [](Database& d) { ASSERT_FALSE(d.set_frozen(*d.layers().find("A"), true).is_error()); } },
        { "text style", [](Database& d) { d.set_current_text_style(d.current_text_style()); } },
        { "group", [](Database& d) { ASSERT_FALSE(d.add_group("G").is_error()); } },
    };
    for (auto const& test : cases) {
        auto database = DrawingBuilder {}.layer("A").line({ 0, 0 }, { 1, 0 }).build();
        database->mark_unmodified();
        test.change(*database);
        EXPECT_TRUE(database->is_modified()) << test.what;
        database->mark_unmodified();
        EXPECT_FALSE(database->is_modified()) << test.what;
    }
}

TEST(DatabaseChange, RefusedChangesAndReadingLeaveItUnchanged)
{
    auto database = DrawingBuilder {}.layer("A").line({ 0, 0 }, { 1, 0 }).build();
    database->mark_unmodified();
    // The builder's layer() does not change the drawing's current layer. This is therefore layer
    // 0, which cannot be frozen while it is current.
    EXPECT_TRUE(database->set_frozen(database->current_layer(), true).is_error());
    EXPECT_TRUE(database->erase(*database->layers().find("0")).is_error());
    // The name 0 is taken by the standard layer, so the rename fails and must not mark the drawing
    // on its way out.
    EXPECT_TRUE(database->rename(*database->layers().find("A"), "0").is_error());
    (void)database->find(database->model_space().all_entities().front()->handle());
    (void)database->layers().find("A")->entities();
    EXPECT_FALSE(database->is_modified());
}

}
}
