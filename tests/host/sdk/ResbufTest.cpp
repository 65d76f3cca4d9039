// Result-buffer chains: building, value kinds, 16-bit truncation and release.
#include "host/sdk/Resbuf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Follows rbnext through raw pointers, so the chain keeps its nodes; a null chain gives an empty
// vector.
std::vector<short> types_of(resbuf const* chain)
{
    std::vector<short> types;
    for (resbuf const* node = chain; node; node = node->rbnext.get())
        types.push_back(node->restype);
    return types;
}

}

TEST(Resbuf, SixteenBitValuesKeepTheirLowBitsAndReadBackSignExtended)
{
    struct Case {
        int stored;
        int readBack;
    };
    // Only the low 16 bits survive and the top one of them becomes the sign: 50000 - 65536 =
    // -15536, 70000 - 65536 = 4464, and 65536 leaves 0. 32767 and 32768 stand on either side of
    // the sign change.
    Case const cases[] = { { 1000, 1000 }, { 50000, -15536 }, { 32767, 32767 }, { 32768, -32768 }, { 65536, 0 }, { -1, -1 }, { 70000, 4464 } };
    for (Case const& c : cases) {
        // The same number goes in under a DXF group code and under an ads type code, so both ways
        // to a 16-bit integer must truncate alike.
        ResbufChain chain = acutBuildList(70, c.stored, RTSHORT, c.stored, 0);
        ASSERT_TRUE(chain) << c.stored;
        int const fromGroupCode = chain->resval.rint;
        int const fromShort = chain->rbnext->resval.rint;
        EXPECT_EQ(fromGroupCode, c.readBack) << c.stored;
        EXPECT_EQ(fromShort, c.readBack) << c.stored;
    }
}

TEST(Resbuf, BuildListKeepsOrderAndTheValueOfEachKind)
{
    // A name is a pair of numbers; both halves are compared at the end of the walk.
    ads_name const name { 7, 3 };
    ResbufChain chain = acutBuildList(1, "图框", 70, 1, 10, AcGePoint3d(1, 2, 3), 40, 2.5, 90, 100000, RTSTR, std::string("text"), RTREAL, 4,
        RTPOINT, AcGePoint2d(5, 6), 330, name, 0);
    ASSERT_TRUE(chain);
    EXPECT_EQ(types_of(chain.get()), (std::vector<short> { 1, 70, 10, 40, 90, RTSTR, RTREAL, RTPOINT, 330 }));
    resbuf const* node = chain.get();
    EXPECT_EQ(node->resval.rstring, "图框");
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rint, 1);
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rpoint[2], 3);
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rreal, 2.5);
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rlong, 100000);
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rstring, "text");
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rreal, 4) << "an integer stands for a real";
    node = node->rbnext.get();
    // A two-dimensional point fills the same rpoint array as a three-dimensional one, with y at
    // index 1.
    EXPECT_EQ(node->resval.rpoint[1], 6);
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rlname[0], 7);
    EXPECT_EQ(node->resval.rlname[1], 3);
}

TEST(Resbuf, BuildListRefusesValuesThatDoNotFitTheirType)
{
    // A typed pointer, because a bare nullptr has a type of its own and would not test the null
    // string case.
    char const* const nullText = nullptr;
    EXPECT_FALSE(acutBuildList(70, "five", 0)) << "a string for a 16-bit integer";
    EXPECT_FALSE(acutBuildList(1, 5, 0)) << "an integer for a string";
    EXPECT_FALSE(acutBuildList(70, 2.5, 0)) << "a real would lose its fraction";
    EXPECT_FALSE(acutBuildList(1, nullText, 0));
    EXPECT_FALSE(acutBuildList(4999, 1, 0)) << "no such type code";
    // The first pair is valid, but the closing 70 has no value after it, so the whole list is
    // refused rather than cut short.
    EXPECT_FALSE(acutBuildList(70, 1, 70)) << "a last code other than the terminator";
}

TEST(Resbuf, TheTerminatingZeroMayBeLeftOut)
{
    // The temporary chain lives until the end of the full expression, so its nodes still exist
    // while types_of walks them.
    EXPECT_EQ(types_of(acutBuildList(70, 1, 1, "no terminator").get()), (std::vector<short> { 70, 1 }));
    // The 0 stands where a type code is expected. The 1 and 2 after it would otherwise make a
    // second node of type 1.
    EXPECT_EQ(types_of(acutBuildList(70, 1, 0, 1, 2).get()), (std::vector<short> { 70 })) << "0 ends the list";
}

TEST(Resbuf, ReleasingAChainReleasesEveryNodeWithoutDeepRecursion)
{
    ResbufChain chain = acutNewRb(70);
    resbuf* tail = chain.get();
    // Each node owns the next. If destroying one destroyed its successor from inside, a million
    // links would nest a million calls and run out of stack.
    for (int i = 0; i < 1'000'000; ++i) {
        tail->rbnext = acutNewRb(1);
        tail = tail->rbnext.get();
    }
    // The release empties the caller's chain as well as freeing the nodes, so tail must not be
    // used from here on.
    EXPECT_EQ(acutRelRb(chain), RTNORM);
    EXPECT_FALSE(chain);
}

TEST(Resbuf, TypeCodesHaveTheKindsOfTheDxfReference)
{
    struct Case {
        int type;
        ResbufKind kind;
    };
    // Neighbouring codes can differ in kind: 70 is a 16-bit integer, 80 a string and 90 a long,
    // while 1071 is a long and 1072 has no kind. Codes 5 and 105 read as strings, but 340 and 360
    // as names. The ads type codes go through the same function.
    Case const cases[] = {
        { 1, ResbufKind::String }, { 5, ResbufKind::String }, { 10, ResbufKind::Point }, { 40, ResbufKind::Real }, { 62, ResbufKind::Short },
        { 70, ResbufKind::Short }, { 90, ResbufKind::Long }, { 280, ResbufKind::Short }, { 290, ResbufKind::Short }, { 300, ResbufKind::String },
        { 340, ResbufKind::Name }, { 360, ResbufKind::Name }, { 1000, ResbufKind::String }, { 1071, ResbufKind::Long }, { RTSHORT, ResbufKind::Short },
        { RTLONG, ResbufKind::Long }, { RTANG, ResbufKind::Real }, { RT3DPOINT, ResbufKind::Point }, { RTENAME, ResbufKind::Name },
        { 20, ResbufKind::Real }, { 105, ResbufKind::String }, { 160, ResbufKind::Int64 }, { 80, ResbufKind::String }, { 310, ResbufKind::String },
        { 1072, ResbufKind::None }, { RTNONE, ResbufKind::None },
    };
    for (Case const& c : cases)
        EXPECT_EQ(acutResbufKind(c.type), c.kind) << c.type;
}
