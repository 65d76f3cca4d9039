// Xrecords by name in the named-object dictionary, as the add-on's records use them.
#include "helper/ArxDistionary.h"
#include "tests/helper/HelperSession.h"

using db::testing::DrawingBuilder;

namespace {

// Builds two links under group code 70, scale first and height second. The closing 0 ends the
// argument list of acutBuildList.
ResbufChain Pair(short scale, short height)
{
    return acutBuildList(70, scale, 70, height, 0);
}

// Walks the links up to the null end and takes rint from each without looking at its group code,
// so it suits only chains of 16-bit integers. A null chain gives an empty vector.
std::vector<short> Shorts(resbuf const* chain)
{
    std::vector<short> values;
    for (; chain; chain = chain->rbnext.get())
        values.push_back(chain->resval.rint);
    return values;
}

}

TEST(HelperDictionaries, AddCreatesReplacesAndReadsBackACopy)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    ResbufChain data;
    EXPECT_FALSE(ArxDistionary::Arx_ReadNamedObjDict("系统初始化", "比例字高", data));
    EXPECT_EQ(data, nullptr);

    ResbufChain chain = Pair(1000, 5);
    ASSERT_TRUE(ArxDistionary::Arx_AddNamedObjDict("系统初始化", "比例字高", chain.get()));
    ASSERT_NE(chain, nullptr) << "the caller keeps its chain";
    // The paste goes to the name just filed, so the read below must give 500 and 3, not the 1000
    // and 5 added first.
    chain = Pair(500, 3);
    ASSERT_TRUE(ArxDistionary::Arx_PasteNamedObjDict("系统初始化", "比例字高", chain.get()));
    ASSERT_TRUE(ArxDistionary::Arx_ReadNamedObjDict("系统初始化", "比例字高", data));
    EXPECT_EQ(Shorts(data.get()), (std::vector<short> { 500, 3 }));

    // Changing the chain that was read must not reach the stored record, so the second read still
    // has to give 500.
    data->resval.rint = 1;
    ResbufChain again;
    ASSERT_TRUE(ArxDistionary::Arx_ReadNamedObjDict("系统初始化", "比例字高", again));
    EXPECT_EQ(Shorts(again.get()), (std::vector<short> { 500, 3 })) << "what is read is a copy";

    resbuf bad(-1);
    EXPECT_FALSE(ArxDistionary::Arx_AddNamedObjDict("系统初始化", "新", &bad));
    ArxStringArray names;
    ASSERT_TRUE(ArxDistionary::Arx_ReadDictRecNameArr("系统初始化", names));
    EXPECT_EQ(names, (ArxStringArray { "比例字高" })) << "a refused chain files no empty record";
}

TEST(HelperDictionaries, NamesKeepTheirSpellingAndACaseOnlyMatchIsNotOverwritten)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    ResbufChain chain = Pair(1, 2);
    // plan2 is filed before plan1 so that a list sorted by name would differ from the expected
    // one.
    for (char const* name : { "plan2", "plan1", "Plan3" })
        ASSERT_TRUE(ArxDistionary::Arx_PasteNamedObjDict("层显示记忆", name, chain.get())) << name;

    ArxStringArray names;
    ASSERT_TRUE(ArxDistionary::Arx_ReadDictRecNameArr("层显示记忆", names));
    EXPECT_EQ(names, (ArxStringArray { "plan2", "plan1", "Plan3" })) << "in the dictionary's order";

    ResbufChain other = Pair(7, 7);
    // PLAN1 differs from the stored plan1 only in case, so the paste is refused. The read below,
    // with the same spelling, still finds the old values 1 and 2.
    EXPECT_FALSE(ArxDistionary::Arx_PasteNamedObjDict("层显示记忆", "PLAN1", other.get()));
    EXPECT_FALSE(ArxDistionary::Arx_AddNamedObjDict("层显示记忆", "", other.get()));
    EXPECT_FALSE(ArxDistionary::Arx_AddNamedObjDict("", "x", other.get()));
    ResbufChain data;
    ASSERT_TRUE(ArxDistionary::Arx_ReadNamedObjDict("层显示记忆", "PLAN1", data)) << "lookups ignore case";
    EXPECT_EQ(Shorts(data.get()), (std::vector<short> { 1, 2 }));

    EXPECT_TRUE(ArxDistionary::Arx_DeleteNamedObjDict("层显示记忆", "plan1"));
    EXPECT_FALSE(ArxDistionary::Arx_DeleteNamedObjDict("层显示记忆", "plan1"));
    EXPECT_FALSE(ArxDistionary::Arx_DeleteNamedObjDict("无此字典", "plan1"));
    ASSERT_TRUE(ArxDistionary::Arx_ReadDictRecNameArr("层显示记忆", names));
    EXPECT_EQ(names, (ArxStringArray { "plan2", "Plan3" }));
    // The names still hold two entries from the listing above, so this also shows that a failed
    // listing empties them.
    EXPECT_FALSE(ArxDistionary::Arx_ReadDictRecNameArr("无此字典", names));
    EXPECT_TRUE(names.isEmpty());
}
