// Typed values: the value type of every group code range, and the widths integers keep.
#include "host/db/TypedValue.h"

#include <gtest/gtest.h>

namespace db {
namespace {

// Probes the edges of the ranges, such as 20 and 39 or 290 next to 289, since an error in a range
// table shows there first.
TEST(TypedValue, ClassifiesGroupCodeRanges)
{
    struct Case {
        int code;
        ValueKind kind;
    };
    // A point is classed by its first code only: 10, 210 and 1010 are points, while 20, 220 and
    // 1020 are plain reals. Some kinds sit apart from their neighbours, such as the handles at 5
    // and 105 among strings, and 1071, which is wider than 1070.
    for (auto const& [code, kind] : std::initializer_list<Case> {
             { 0, ValueKind::String }, { 1, ValueKind::String }, { 5, ValueKind::Handle }, { 9, ValueKind::String },
             { 10, ValueKind::Point }, { 18, ValueKind::Point }, { 20, ValueKind::Real }, { 39, ValueKind::Real },
             { 40, ValueKind::Real }, { 59, ValueKind::Real }, { 60, ValueKind::Int16 }, { 70, ValueKind::Int16 },
             { 79, ValueKind::Int16 }, { 90, ValueKind::Int32 }, { 99, ValueKind::Int32 }, { 100, ValueKind::String },
             { 102, ValueKind::String }, { 105, ValueKind::Handle }, { 110, ValueKind::Point }, { 112, ValueKind::Point },
             { 140, ValueKind::Real }, { 160, ValueKind::Int64 }, { 170, ValueKind::Int16 }, { 210, ValueKind::Point },
             { 220, ValueKind::Real }, { 270, ValueKind::Int16 }, { 280, ValueKind::Int16 }, { 289, ValueKind::Int16 },
             { 290, ValueKind::Bool }, { 300, ValueKind::String }, { 310, ValueKind::Binary }, { 320, ValueKind::Handle },
             { 330, ValueKind::Handle }, { 340, ValueKind::Handle }, { 350, ValueKind::Handle }, { 360, ValueKind::Handle },
             { 369, ValueKind::Handle }, { 370, ValueKind::Int16 }, { 390, ValueKind::Handle }, { 400, ValueKind::Int16 },
             { 410, ValueKind::String }, { 420, ValueKind::Int32 }, { 430, ValueKind::String }, { 440, ValueKind::Int32 },
             { 450, ValueKind::Int32 }, { 460, ValueKind::Real }, { 470, ValueKind::String }, { 480, ValueKind::Handle },
             { 999, ValueKind::String }, { 1000, ValueKind::String }, { 1004, ValueKind::Binary }, { 1005, ValueKind::Handle },
             { 1010, ValueKind::Point }, { 1020, ValueKind::Real }, { 1040, ValueKind::Real }, { 1070, ValueKind::Int16 },
             { 1071, ValueKind::Int32 } })
        EXPECT_EQ(value_kind(code), kind) << code;
}

// A number too large for its code is not an error. It keeps its low bits and is read as signed, so
// the value stored may differ from the value given.
TEST(TypedValue, IntegersKeepTheWidthOfTheirCode)
{
    struct Case {
        int code;
        std::int64_t given;
        std::int64_t kept;
    };
    // In 16 bits 50000 becomes 50000 minus 65536, or -15536, and 65539 becomes 3. The 32-bit codes
    // keep 50000 but cut 0x100000001 down to 1, which code 160 holds whole. For code 290 any
    // nonzero number becomes 1.
    for (auto const& [code, given, kept] : std::initializer_list<Case> {
             { 70, 50000, -15536 }, { 70, 32767, 32767 }, { 70, 32768, -32768 }, { 70, 65536 + 3, 3 }, { 70, -1, -1 },
             { 1070, 50000, -15536 }, { 90, 50000, 50000 }, { 90, 0x1'0000'0001, 1 }, { 90, 0x8000'0000, -0x8000'0000ll },
             { 160, 0x1'0000'0001, 0x1'0000'0001 }, { 290, 7, 1 }, { 290, 0, 0 } }) {
        auto value = TypedValue::integer(code, given);
        // The value may be read only when there is no error, so the test stops here otherwise.
        ASSERT_FALSE(value.is_error()) << code;
        EXPECT_EQ(value.value().as_integer(), kept) << code << " " << given;
    }
}

// Each maker checks the code against the type it builds, so a typed value cannot hold something
// its code does not allow.
TEST(TypedValue, RefusesAValueOfAnotherTypeOrAnUnknownCode)
{
    EXPECT_EQ(TypedValue::integer(1, 5).error().message(), "group code 1 does not hold an integer");
    EXPECT_EQ(TypedValue::text(70, "5").error().message(), "group code 70 does not hold a string");
    // Code 10 stands for a whole point, so a single real is refused, just as a point is refused
    // for code 40 below.
    EXPECT_TRUE(TypedValue::real(10, 1.0).is_error());
    EXPECT_TRUE(TypedValue::point(40, {}).is_error());
    EXPECT_TRUE(TypedValue::handle(70, Handle { 1 }).is_error());
    // The range is checked on its own and gets its own message. Both ends are tried just outside,
    // with -1 here and 1072 next.
    EXPECT_EQ(TypedValue::text(-1, "x").error().message(), "group code -1 is outside 0 to 1071");
    EXPECT_TRUE(TypedValue::integer(1072, 1).is_error());

    // Binary chunks and codes DXF leaves undefined are kept as text.
    EXPECT_EQ(TypedValue::text(310, "0A0B").value().as_text(), "0A0B");
    // Code 81 lies between the 16-bit codes ending at 79 and the 32-bit codes starting at 90.
    EXPECT_EQ(TypedValue::text(81, "odd").value().kind(), ValueKind::String);
    EXPECT_EQ(TypedValue::point(10, { 1, 2, 3 }).value().as_point(), (base::Point3 { 1, 2, 3 }));
    EXPECT_EQ(TypedValue::handle(330, Handle { 0x2A }).value().as_handle(), Handle { 0x2A });
}

}
}
