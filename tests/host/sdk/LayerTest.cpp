// Layers through the facade: the table in order, lookups without regard to case, new layers, the current layer.
#include "host/sdk/AcDbLayerTableRecord.h"
#include "tests/host/sdk/SdkDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using db::testing::DrawingBuilder;

// Works on layers through the facade: adding and listing them, finding them by name, making one
// current, and refusing bad names and states. Each test builds its own small drawing and opens the
// table or the records for write before changing them. A new layer is filled in first and handed
// to the table afterwards, which gives it the id that later lookups must return.
TEST(Layers, TheTableListsFindsAndAddsLayers)
{
    DrawingBuilder builder;
    builder.layer("图框", 3).layer("X-Y");
    SdkDrawing drawing(builder);
    AcDbObjectPointer<AcDbLayerTable> table;
    ASSERT_EQ(drawing.database().getSymbolTable(table, AcDb::kForWrite), Acad::eOk);

    AcDbObjectPointer<AcDbLayerTableRecord> layer;
    layer.create();
    layer->setName("A1-B1");
    layer->setColorIndex(7);
    layer->setIsOff(true);
    AcDbObjectId newId;
    ASSERT_EQ(table->add(newId, layer), Acad::eOk);
    layer->close();

    std::unique_ptr<AcDbLayerTableIterator> iterator;
    ASSERT_EQ(table->newIterator(iterator), Acad::eOk);
    std::vector<std::string> names;
    // The iterator stands on the first layer from the beginning. The record is declared inside the
    // loop, so one is let go before the next is opened.
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectPointer<AcDbLayerTableRecord> record;
        ASSERT_EQ(iterator->getRecord(record, AcDb::kForRead), Acad::eOk);
        std::string name;
        record->getName(name);
        names.push_back(name + (record->isOff() ? " off" : ""));
    }
    // The list follows the order of creation: "0" first, then the builder's two layers, then the
    // one added here. Sorted by name, "A1-B1" would come before "X-Y".
    EXPECT_EQ(names, (std::vector<std::string> { "0", "图框", "X-Y", "A1-B1 off" }));

    AcDbObjectId found;
    EXPECT_EQ(table->getAt("a1-b1", found), Acad::eOk);
    EXPECT_EQ(found, newId);
    EXPECT_EQ(table->getAt("missing", found), Acad::eKeyNotFound);
    EXPECT_TRUE(table->has("x-y"));
}

// Current and frozen exclude each other, and the rule is tested from both sides: freezing the
// current layer, and making a frozen layer current.
TEST(Layers, TheCurrentLayerCanBeOffButNotFrozen)
{
    DrawingBuilder builder;
    builder.layer("A").layer("B");
    SdkDrawing drawing(builder);
    AcDbObjectId const a = drawing.idOf(drawing.core().layers().find("A"));
    AcDbObjectId const b = drawing.idOf(drawing.core().layers().find("B"));
    ASSERT_EQ(drawing.database().setClayer(a), Acad::eOk);
    EXPECT_EQ(drawing.database().clayer(), a);

    AcDbObjectPointer<AcDbLayerTableRecord> current(a, AcDb::kForWrite);
    EXPECT_EQ(current->setIsOff(true), Acad::eOk);
    EXPECT_EQ(current->setIsFrozen(true), Acad::eInvalidInput);
    // 300 lies beyond the highest colour index, 256, so the setter refuses it.
    EXPECT_EQ(current->setColorIndex(300), Acad::eInvalidInput);
    current->close();

    AcDbObjectPointer<AcDbLayerTableRecord> other(b, AcDb::kForWrite);
    EXPECT_EQ(other->setIsFrozen(true), Acad::eOk);
    other->close();
    EXPECT_EQ(drawing.database().setClayer(b), Acad::eInvalidInput) << "a frozen layer cannot be current";
    // The block table's id is valid but is not a layer's, which gives a different status from the
    // null id below.
    EXPECT_EQ(drawing.database().setClayer(drawing.database().blockTableId()), Acad::eNotThatKindOfClass);
    EXPECT_EQ(drawing.database().setClayer(AcDbObjectId::kNull), Acad::eNullObjectId);
    // After three refused calls the layer set at the start is still current, so a failed
    // `setClayer` changes nothing.
    EXPECT_EQ(drawing.database().clayer(), a);
}

TEST(Layers, ANameWithACharacterLayerNamesCannotHoldIsRefused)
{
    DrawingBuilder builder;
    SdkDrawing drawing(builder);
    AcDbObjectPointer<AcDbLayerTable> table;
    ASSERT_EQ(drawing.database().getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    // Each name is tried on a fresh record that is in no table, which shows that `setName` itself
    // refuses it, before any attempt to add the layer.
    for (char const* name : { "a<b", "a>b", "a/b", "a\\b", "a\"b", "a:b", "a;b", "a?b", "a*b", "a|b", "a=b", "a`b", "" }) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        layer.create();
        EXPECT_EQ(layer->setName(name), Acad::eInvalidInput) << name;
    }
    AcDbObjectPointer<AcDbLayerTableRecord> layer;
    layer.create();
    // The counterpart to the loop: spaces, Chinese characters and the signs - _ . # $ are all
    // allowed, so the check must not be narrowed to letters and digits.
    EXPECT_EQ(layer->setName("图层 A-1_2.#$"), Acad::eOk);
}
