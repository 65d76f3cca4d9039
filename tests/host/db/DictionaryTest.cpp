// Dictionaries, xrecord chains and groups.
#include "host/db/Database.h"
#include "host/db/Xrecord.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

namespace db {
namespace {

// Exercises the name-to-handle lists of a drawing and the two kinds of object filed in them here,
// xrecords and groups. A dictionary keeps its entries in order and finds them without regard to
// case, and it must stay consistent through renames and removals. The database resolves the
// handles to objects and drops an object's entry when that object is erased. This helper lists the
// names in stored order, so that a test can compare order and spelling in one step.
std::vector<std::string> entry_names(Dictionary const& dictionary)
{
    std::vector<std::string> names;
    for (DictionaryEntry const& entry : dictionary.entries())
        names.push_back(entry.name);
    return names;
}

TEST(Dictionary, EntriesKeepOrderAndSpellingAndCompareWithoutCase)
{
    Dictionary dictionary;
    ASSERT_FALSE(dictionary.add("jy_zbx_dict", Handle { 1 }, false).is_error());
    ASSERT_FALSE(dictionary.add("层显示记忆", Handle { 2 }, true).is_error());
    ASSERT_FALSE(dictionary.add("Zeta", Handle { 3 }, false).is_error());
    EXPECT_EQ(dictionary.find("JY_ZBX_DICT"), Handle { 1 });
    EXPECT_EQ(dictionary.find("层显示记忆"), Handle { 2 });
    EXPECT_EQ(dictionary.add("ZETA", Handle { 4 }, false).error().message(), "the dictionary already has an entry \"ZETA\"");
    EXPECT_TRUE(dictionary.add("", Handle { 4 }, false).is_error());

    // The old name is found despite its different case, and the entry keeps its handle and its
    // place in the order.
    ASSERT_FALSE(dictionary.rename("zeta", "Alpha").is_error());
    EXPECT_FALSE(dictionary.find("Zeta").has_value());
    // A rename obeys the same uniqueness rule as add(), again without regard to case.
    EXPECT_TRUE(dictionary.rename("Alpha", "JY_ZBX_DICT").is_error());

    // Removal from the front keeps the index of the later entries right.
    EXPECT_TRUE(dictionary.remove("Jy_Zbx_Dict"));
    // The first removal has taken the entry away, so a second one reports that it found nothing.
    EXPECT_FALSE(dictionary.remove("jy_zbx_dict"));
    EXPECT_EQ(entry_names(dictionary), (std::vector<std::string> { "层显示记忆", "Alpha" }));
    // The entry moved from position 2 to 1 when the first one went. A lookup with stale positions
    // would fail or give another handle.
    EXPECT_EQ(dictionary.find("alpha"), Handle { 3 });
    // Removes by handle instead of by name, which shifts Alpha once more, to position 0.
    EXPECT_TRUE(dictionary.remove_value(Handle { 2 }));
    EXPECT_EQ(dictionary.find("ALPHA"), Handle { 3 });
    EXPECT_TRUE(dictionary.entries()[0].name == "Alpha");
}

TEST(Dictionary, XrecordChainsReadBackAsWritten)
{
    // Each factory can fail for a value that does not suit its group code, hence value() on every
    // item.
    TypedValues chain { TypedValue::text(1, "比例字高").value(), TypedValue::integer(70, 50000).value(),
        TypedValue::real(40, 2.5).value(), TypedValue::point(10, { 1, 2, 0 }).value(),
        TypedValue::integer(90, 100000).value(), TypedValue::handle(330, Handle { 0x1F }).value() };
    auto database = testing::DrawingBuilder {}.xrecord("jy_zbx_dict", "jy_zbx_num_xrec", chain).build();

    auto* folder = database->lookup_as<Dictionary>(database->named_objects(), "JY_ZBX_DICT");
    ASSERT_NE(folder, nullptr);
    auto* record = database->lookup_as<Xrecord>(*folder, "jy_zbx_num_xrec");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->values, chain);
    // Code 70 holds a signed 16-bit integer, so 50000 wraps to 50000 - 65536 = -15536. The chain
    // is equal to its source because both went through the same conversion.
    EXPECT_EQ(record->values[1].as_integer(), -15536);

    // Erasing the xrecord drops its entry, so the name can be filed again.
    ASSERT_FALSE(database->erase(*record).is_error());
    EXPECT_EQ(database->lookup(*folder, "jy_zbx_num_xrec"), nullptr);
    EXPECT_FALSE(database->add_to_dictionary(*folder, "jy_zbx_num_xrec", std::make_unique<Xrecord>()).is_error());
    // The name was filed again one line earlier, so the upper-case spelling is now a duplicate.
    EXPECT_TRUE(database->add_to_dictionary(*folder, "JY_ZBX_NUM_XREC", std::make_unique<Xrecord>()).is_error());
}

TEST(Group, NameIsTheKeyAndMembersKeepTheirOrder)
{
    auto database = testing::DrawingBuilder {}
                        .group("CoorNet")
                        .line({ 0, 0 }, { 1, 0 })
                        .text({ 0, 0 }, 2.5, "A0")
                        .circle({ 0, 0 }, 1)
                        .end_group()
                        .line({ 5, 5 }, { 6, 6 })
                        .build();
    auto* group = database->lookup_as<Group>(database->group_dictionary(), "coornet");
    ASSERT_NE(group, nullptr);
    // The group was looked up in lower case, but its name comes back as spelled in the dictionary
    // entry.
    EXPECT_EQ(database->group_name(*group), "CoorNet");
    EXPECT_EQ(group->owner(), database->group_dictionary().handle());
    EXPECT_TRUE(group->selectable);

    std::vector<Entity*> members(group->members().begin(), group->members().end());
    std::vector<Entity*> model(database->model_space().entities().begin(), database->model_space().entities().end());
    ASSERT_EQ(model.size(), 4u);
    // The first three entities were added while the group was open. The fourth came after
    // end_group() and belongs to model space alone.
    EXPECT_EQ(members, std::vector<Entity*>(model.begin(), model.begin() + 3));

    EXPECT_TRUE(database->add_group("COORNET").is_error());
    ASSERT_FALSE(database->erase(*group).is_error());
    EXPECT_FALSE(database->group_dictionary().find("CoorNet").has_value());
    // Erasing a group removes the grouping and its entry, and leaves the members in the drawing.
    EXPECT_FALSE(model[0]->is_erased());
}

}
}
