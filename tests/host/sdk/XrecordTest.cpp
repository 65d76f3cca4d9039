// Xrecords and dictionaries through the facade: chains in and out, 16-bit values, replacing entries.
#include "host/sdk/AcDbDictionary.h"
#include "host/sdk/AcDbXrecord.h"
#include "host/sdk/AdsName.h"
#include "tests/host/sdk/SdkDrawing.h"

#include "host/db/Xrecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using db::testing::DrawingBuilder;

namespace {

// Files an xrecord with the chain under dictionary `dictionary` of the named-object dictionary,
// making the dictionary when missing, as the add-on's records are kept.
Acad::ErrorStatus storeRecord(AcDbDatabase& database, char const* dictionary, char const* record, resbuf const* chain)
{
    // Opened for writing because a missing dictionary is added to it below.
    AcDbObjectPointer<AcDbDictionary> root;
    if (Acad::ErrorStatus const status = database.getNamedObjectsDictionary(root, AcDb::kForWrite); status != Acad::eOk)
        return status;
    AcDbObjectId dictionaryId;
    // Any status but eOk counts as a missing entry.
    if (root->getAt(dictionary, dictionaryId) != Acad::eOk) {
        // The pointer's scope ends with this block, which closes the new dictionary. It can then
        // be opened again for writing through its id below; while still open it would be refused.
        AcDbObjectPointer<AcDbDictionary> created;
        created.create();
        if (Acad::ErrorStatus const status = root->setAt(dictionary, created, dictionaryId); status != Acad::eOk)
            return status;
    }
    AcDbObjectPointer<AcDbDictionary> records(dictionaryId, AcDb::kForWrite);
    AcDbObjectPointer<AcDbXrecord> xrecord;
    xrecord.create();
    // The chain is taken in before the record is filed, so a refused chain returns here and an
    // existing record of that name stays in place.
    if (Acad::ErrorStatus const status = xrecord->setFromRbChain(chain); status != Acad::eOk)
        return status;
    AcDbObjectId recordId;
    // Filing under a name already in use replaces that entry. The id is an output the call
    // requires; nothing here uses it.
    return records->setAt(record, xrecord, recordId);
}

// Returns an empty chain when the dictionary or the record is missing, so callers test the chain
// instead of a status.
ResbufChain readRecord(AcDbDatabase& database, char const* dictionary, char const* record)
{
    AcDbObjectPointer<AcDbDictionary> root;
    AcDbObjectPointer<AcDbDictionary> records;
    AcDbObjectPointer<AcDbXrecord> xrecord;
    ResbufChain chain;
    // Each step opens its object through the one before it, and the first failure skips the rest.
    // The pointers close in reverse order on return, which leaves the record free to be opened
    // again.
    if (database.getNamedObjectsDictionary(root, AcDb::kForRead) == Acad::eOk && root->getAt(dictionary, records, AcDb::kForRead) == Acad::eOk
        && records->getAt(record, xrecord, AcDb::kForRead) == Acad::eOk)
        xrecord->rbChain(chain);
    return chain;
}

}

TEST(Xrecord, SixteenBitValuesRoundTripTruncatedAndRecordsAreReplacedWhole)
{
    DrawingBuilder builder;
    SdkDrawing drawing(builder);
    // 50000 does not fit in 16 bits and is to come back as 50000 - 65536 = -15536, while 5 fits
    // and returns unchanged.
    ResbufChain settings = acutBuildList(70, 50000, 70, 5, 0);
    ASSERT_EQ(storeRecord(drawing.database(), "系统初始化", "比例字高", settings.get()), Acad::eOk);
    ASSERT_TRUE(settings) << "the caller keeps its chain";

    ResbufChain read = readRecord(drawing.database(), "系统初始化", "比例字高");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->restype, 70);
    EXPECT_EQ(read->resval.rint, -15536);
    ASSERT_TRUE(read->rbnext);
    EXPECT_EQ(read->rbnext->resval.rint, 5);
    // The 0 that ended the build call is not a value, so just two nodes come back.
    EXPECT_FALSE(read->rbnext->rbnext);

    // The kinds come in another order than in the first record, so a value left over from it would
    // show.
    ResbufChain replacement = acutBuildList(1, "layer", 70, 1, 0);
    ASSERT_EQ(storeRecord(drawing.database(), "系统初始化", "比例字高", replacement.get()), Acad::eOk);
    read = readRecord(drawing.database(), "系统初始化", "比例字高");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->resval.rstring, "layer");
    EXPECT_EQ(read->rbnext->resval.rint, 1);

    AcDbObjectPointer<AcDbDictionary> root;
    drawing.database().getNamedObjectsDictionary(root, AcDb::kForRead);
    AcDbObjectPointer<AcDbDictionary> records;
    ASSERT_EQ(root->getAt("系统初始化", records, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(records->numEntries(), 1u) << "the old record was erased, not kept beside the new one";
}

TEST(Xrecord, RecordsFromTheDrawingReadBackWithEveryKind)
{
    // Unwraps the result a value factory returns, since the list below needs the plain values.
    auto const must = [](auto result) { return result.release_value(); };
    DrawingBuilder builder;
    builder.line({ 0, 0 }, { 1, 0 });
    // The record below refers to this line by its handle, so the entity has to exist before the
    // record is made.
    db::Entity const* const line = builder.database().model_space().all_entities().back();
    builder.xrecord("坐标基数", "X_Y",
        { must(db::TypedValue::text(1, "500")), must(db::TypedValue::real(40, 2.5)), must(db::TypedValue::point(10, { 1, 2, 3 })),
            must(db::TypedValue::integer(90, 70000)), must(db::TypedValue::handle(330, line->handle())), must(db::TypedValue::handle(5, db::Handle { 0x2A })) });
    SdkDrawing drawing(builder);

    ResbufChain read = readRecord(drawing.database(), "坐标基数", "x_y");
    ASSERT_TRUE(read) << "entry names compare without regard to case";
    resbuf const* node = read.get();
    EXPECT_EQ(node->resval.rstring, "500");
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rreal, 2.5);
    node = node->rbnext.get();
    EXPECT_EQ(node->resval.rpoint[1], 2);
    node = node->rbnext.get();
    // Group code 90 holds a long, so 70000 survives; under code 70 it would have come back as
    // 4464.
    EXPECT_EQ(node->resval.rlong, 70000);
    node = node->rbnext.get();
    AcDbObjectId named;
    // A reference under code 330 arrives as an ads_name. It is turned into an object id to be
    // compared with the line's own.
    ASSERT_EQ(acdbGetObjectId(named, node->resval.rlname), Acad::eOk);
    EXPECT_EQ(named, drawing.idOf(line));
    node = node->rbnext.get();
    // Under code 5 a handle is text, not a name: 0x2A reads back as its hexadecimal digits.
    EXPECT_EQ(node->resval.rstring, "2A");

    // What was read stores again unchanged.
    ASSERT_EQ(storeRecord(drawing.database(), "坐标基数", "copy", read.get()), Acad::eOk);
    // Looks below the facade and compares the stored values themselves, so a loss that reading and
    // writing through chains both hid would still be seen.
    db::Dictionary const* const dictionary = drawing.core().lookup_as<db::Dictionary>(drawing.core().named_objects(), "坐标基数");
    EXPECT_EQ(drawing.core().lookup_as<db::Xrecord>(*dictionary, "copy")->values, drawing.core().lookup_as<db::Xrecord>(*dictionary, "X_Y")->values);
}

TEST(Xrecord, ABadChainChangesNothing)
{
    DrawingBuilder builder;
    SdkDrawing drawing(builder);
    ResbufChain good = acutBuildList(70, 1, 0);
    ASSERT_EQ(storeRecord(drawing.database(), "d", "r", good.get()), Acad::eOk);

    // The first node is acceptable and only the second is not. If values were stored as they were
    // checked, the 2 would already have replaced the 1.
    ResbufChain withAdsType = acutBuildList(70, 2, RTSHORT, 3, 0);
    AcDbObjectPointer<AcDbXrecord> xrecord;
    AcDbObjectPointer<AcDbDictionary> root;
    drawing.database().getNamedObjectsDictionary(root, AcDb::kForRead);
    AcDbObjectPointer<AcDbDictionary> records;
    ASSERT_EQ(root->getAt("d", records, AcDb::kForRead), Acad::eOk);
    // The record stays open for writing through both refused chains, so the final read sees any
    // change either one made.
    ASSERT_EQ(records->getAt("r", xrecord, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(xrecord->setFromRbChain(withAdsType.get()), Acad::eInvalidInput) << "xrecords take DXF group codes only";

    ads_name foreign;
    // A second database, whose current layer gives a valid name that belongs to a different
    // drawing.
    AcDbDatabase other;
    acdbGetAdsName(foreign, other.clayer());
    ResbufChain withForeignName = acutBuildList(330, foreign, 0);
    EXPECT_EQ(xrecord->setFromRbChain(withForeignName.get()), Acad::eWrongDatabase);

    ResbufChain kept;
    ASSERT_EQ(xrecord->rbChain(kept), Acad::eOk);
    ASSERT_TRUE(kept);
    // Still the 1 stored at the start, with no node after it.
    EXPECT_EQ(kept->resval.rint, 1);
    EXPECT_FALSE(kept->rbnext);
}

TEST(Xrecord, EntriesListInOrderAndAnErasedRecordLeavesItsDictionary)
{
    DrawingBuilder builder;
    SdkDrawing drawing(builder);
    // One chain fills all three records: storing reads it through a const pointer and leaves it
    // with the caller.
    ResbufChain state = acutBuildList(1, "0", 70, 0, 0);
    for (char const* name : { "plan", "全部", "Sections" })
        ASSERT_EQ(storeRecord(drawing.database(), "层显示记忆", name, state.get()), Acad::eOk);

    AcDbObjectPointer<AcDbDictionary> root;
    drawing.database().getNamedObjectsDictionary(root, AcDb::kForRead);
    AcDbObjectPointer<AcDbDictionary> states;
    ASSERT_EQ(root->getAt("层显示记忆", states, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId erasedId;
    ASSERT_EQ(states->getAt("全部", erasedId), Acad::eOk);
    {
        // Opened by id in a block of its own, so the erased record is closed before the dictionary
        // is asked about it.
        AcDbObjectPointer<AcDbXrecord> erased(erasedId, AcDb::kForWrite);
        ASSERT_EQ(erased->erase(), Acad::eOk);
    }
    EXPECT_FALSE(states->has("全部"));
    // The entry has to be gone under its id as well as under its name.
    EXPECT_FALSE(states->has(erasedId));

    std::unique_ptr<AcDbDictionaryIterator> iterator;
    // Made after the erasure, so it should walk the remaining entries only.
    ASSERT_EQ(states->newIterator(iterator), Acad::eOk);
    std::vector<std::string> names;
    for (; !iterator->done(); iterator->next())
        names.push_back(iterator->name());
    // The order of filing, with the middle entry gone. Sorting by bytes would have put Sections
    // first, as a capital S comes before a small p.
    EXPECT_EQ(names, (std::vector<std::string> { "plan", "Sections" }));
    EXPECT_EQ(states->numEntries(), 2u);
}
