// Handles: hexadecimal spelling, uniqueness, the seed and adoption from files.
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/OpaqueObject.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

#include <set>

namespace db {
namespace {

// Checks both directions of the spelling. Writing gives capitals with no prefix and no leading
// zeros, while zero still gets one digit. Reading takes either case and leading zeros, but refuses
// anything that is not purely hexadecimal digits.
TEST(Handle, SpellsAndReadsHexadecimal)
{
    EXPECT_EQ(Handle { 0 }.to_hex(), "0");
    EXPECT_EQ(Handle { 0x2A }.to_hex(), "2A");
    EXPECT_EQ(Handle { 0xFFFFFFFFFFFFFFFF }.to_hex(), "FFFFFFFFFFFFFFFF");

    struct Case {
        char const* text;
        std::optional<std::uint64_t> value;
    };
    // An empty optional marks text that must be refused. Sixteen digits fill 64 bits, so sixteen
    // Fs are read, while a 1 followed by sixteen zeros overflows. The characters @ and ` stand
    // just before A and a in ASCII, which catches a range check that starts one too early.
    for (auto const& [text, value] : std::initializer_list<Case> {
             { "2a", 0x2A }, { "2A", 0x2A }, { "0", 0 }, { "00000000000000FF", 0xFF },
             { "", std::nullopt }, { " 2A", std::nullopt }, { "2A ", std::nullopt }, { "-1", std::nullopt },
             { "G1", std::nullopt }, { "10000000000000000", std::nullopt }, { "fFfFfFfFfFfFfFfF", 0xFFFFFFFFFFFFFFFF },
             { "0x1F", std::nullopt }, { "@", std::nullopt }, { "`", std::nullopt }, { "+1", std::nullopt } }) {
        auto const handle = Handle::from_hex(text);
        // Stops here on a mismatch, because the dereference below needs both optionals to agree.
        ASSERT_EQ(handle.has_value(), value.has_value()) << text;
        if (value) {
            EXPECT_EQ(handle->value, *value) << text;
        }
    }
}

TEST(Handle, NewObjectsGetUniqueHandlesThatAreNeverReused)
{
    auto database = testing::DrawingBuilder {}.line({ 0, 0 }, { 1, 0 }).line({ 1, 0 }, { 2, 0 }).build();
    std::set<Handle> seen;
    for (Entity* entity : database->model_space().entities())
        EXPECT_TRUE(seen.insert(entity->handle()).second);
    EXPECT_EQ(seen.size(), 2u);

    Entity& first = **database->model_space().entities().begin();
    // The handle is copied before the erase so that it can be compared with the next one given
    // out.
    Handle const erased = first.handle();
    ASSERT_FALSE(database->erase(first).is_error());
    Handle const seed = database->handle_seed();
    auto& line = database->append(database->model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 1 }));
    // The next object takes exactly the seed read after the erase, so erasing did not hand its
    // handle back.
    EXPECT_EQ(line.handle(), seed);
    EXPECT_GT(line.handle(), erased);
    EXPECT_GT(database->handle_seed(), line.handle());
}

TEST(Handle, AdoptionRefusesNullAndDuplicateHandlesAndKeepsTheSeedAboveAll)
{
    auto database = Database::create_empty();
    ASSERT_FALSE(database->adopt(Handle { 0x400 }, {}, std::make_unique<OpaqueObject>("PLACEHOLDER")).is_error());
    // Adopting a handle puts the seed one past it: 400 gives 401.
    EXPECT_EQ(database->handle_seed(), Handle { 0x401 });

    auto duplicate = database->adopt(Handle { 0x400 }, {}, std::make_unique<OpaqueObject>("PLACEHOLDER"));
    ASSERT_TRUE(duplicate.is_error());
    EXPECT_EQ(duplicate.error().message(), "handle 400 is used by two objects");
    EXPECT_TRUE(database->adopt(Handle {}, {}, std::make_unique<OpaqueObject>("PLACEHOLDER")).is_error());

    // A lower handle read later, and a lower $HANDSEED, leave the seed where it is.
    ASSERT_FALSE(database->adopt(Handle { 0x20 }, {}, std::make_unique<OpaqueObject>("PLACEHOLDER")).is_error());
    database->raise_handle_seed(Handle { 0x100 });
    EXPECT_EQ(database->handle_seed(), Handle { 0x401 });
    database->raise_handle_seed(Handle { 0x1000 });
    // Raising sets the seed to the given handle itself, not one past it as adoption does.
    EXPECT_EQ(database->handle_seed(), Handle { 0x1000 });

    // The standard objects a file lacked get handles from the seed, above everything read.
    database->ensure_standard_objects();
    EXPECT_GE(database->model_space().handle(), Handle { 0x1000 });
    // Filling in the standard objects leaves an adopted object with a low handle where it was.
    EXPECT_NE(database->find(Handle { 0x20 }), nullptr);
}

}
}
