// MEMORYLAYER through scripts: the records it lists, memorizes, shows, deletes and edits, checked
// in the drawing's dictionary and layers, and the records through a DXF save and load.
#include "module/layers/LayerStateRecord.h"

#include "helper/ArxDistionary.h"
#include "host/db/Dictionary.h"
#include "host/db/LayerRecord.h"
#include "host/dxf/Loader.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/layers/DialogViews.h"
#include "tests/tools/DxfChecks.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// The dictionary under the drawing's named objects that holds one entry per memorized record.
constexpr char const* dictionary = "层显示记忆";

// State 1 means the layer is off, and any other value means it is on.
struct Pair {
    std::string layer;
    int state;
};

// A record as another program may have written it: any group codes, in any order.
db::TypedValues record_of(std::vector<Pair> const& pairs)
{
    // Each pair becomes a group-1 name followed by its group-70 state: { "0", 0 }, { "A", 1 }
    // gives 1 "0", 70 0, 1 "A", 70 1.
    db::TypedValues values;
    for (Pair const& pair : pairs) {
        values.push_back(db::TypedValue::text(1, pair.layer).release_value());
        values.push_back(db::TypedValue::integer(70, pair.state).release_value());
    }
    return values;
}

// Layers 0, A, B and C, with A off; records as given, in dictionary order.
std::unique_ptr<db::Database> drawing_with(std::vector<std::pair<std::string, db::TypedValues>> const& records = {})
{
    DrawingBuilder builder;
    builder.layer("0").layer("A").layer("B").layer("C");
    for (auto const& [name, values] : records)
        builder.xrecord(dictionary, name, values);
    auto drawing = builder.build();
    // With A off, the layers on at the start read "0 B C", and a record memorized from this
    // drawing reads "0:0 A:1 B:0 C:0".
    drawing->layers().find("A")->set_on(false);
    return drawing;
}

// The stored record as "layer:state" items, the group-1 and group-70 items as they stand; "none"
// when it cannot be read.
std::string record_text(std::string const& name)
{
    // No drawing is passed in, so the tests call this while their ModuleHost is alive.
    ResbufChain chain;
    if (!ArxDistionary::Arx_ReadNamedObjDict(dictionary, name, chain))
        return "none";
    std::string text;
    // Items of other groups are skipped, so a readable record without names or states gives an
    // empty text, not "none". A name without a state appears without a colon.
    for (resbuf const* item = chain.get(); item; item = item->rbnext.get()) {
        if (item->restype == 1)
            text += (text.empty() ? "" : " ") + item->resval.rstring;
        else if (item->restype == 70)
            text += ":" + std::to_string(item->resval.rint);
    }
    return text;
}

std::vector<std::string> record_names()
{
    ArxStringArray names;
    ArxDistionary::Arx_ReadDictRecNameArr(dictionary, names);
    return { names.begin(), names.end() };
}

// The record-name field and the record list before each action.
DialogViews memory_views() { return DialogViews(202, { 204, 203 }); }

}

TEST(LayerMemory, ADrawingWithoutRecordsShowsAnEmptyListAndField)
{
    // The expected view " / " is an empty field, the separator and an empty list.
    ModuleHost host("MEMORYLAYER\n@dialog 202\n@esc\n", drawing_with());
    auto const views = memory_views();
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_EQ(views.seen(), (std::vector<std::string> { " / " }));
    EXPECT_NE(host.output().find("\n层显示记忆:"), std::string::npos);
}

TEST(LayerMemory, MemorizeOfNewNamesPutsEachOnTopWithOnePairPerLayerInLayerOrder)
{
    ModuleHost host("MEMORYLAYER\n@text 204 north\n@click 205\n@text 204 south\n@click 205\n@esc\n",
        drawing_with({ { "old", record_of({ { "0", 0 } }) } }));
    // The views have to be created after the host, whose framework services they attach to, and
    // before run(), or the first showing would be missed.
    auto const views = memory_views();
    ASSERT_TRUE(host.run()) << host.failure();
    // Typing changes only the field, which gives "north / old*". The click then stores the record,
    // puts it on top and selects it, which gives "north / north* old". The second name repeats the
    // same two steps.
    EXPECT_EQ(views.seen(), (std::vector<std::string> {
        "old / old*", "north / old*", "north / north* old", "south / north* old", "south / south* north old" }));
    EXPECT_EQ(record_text("north"), "0:0 A:1 B:0 C:0");
    EXPECT_EQ(record_text("south"), "0:0 A:1 B:0 C:0");
    EXPECT_EQ(layers_on(host.drawing()), "0 B C") << "memorizing changes no layer";
}

TEST(LayerMemory, AListedNameAsksBeforeOverwritingAndKeepsItsPlace)
{
    struct Case {
        char const* answer;
        char const* stored;
    };
    // The old record has two pairs and A on. Refusing keeps it as it was, while accepting replaces
    // it with all four layers and A off, so the two outcomes cannot be confused.
    Case const cases[] = {
        { "no", "0:0 A:0" },
        { "yes", "0:0 A:1 B:0 C:0" },
    };
    for (Case const& c : cases) {
        ModuleHost host(std::string("MEMORYLAYER\n@choose 203 plan\n@click 205\n@answer ") + c.answer + "\n@esc\n",
            drawing_with({ { "first", record_of({ { "0", 1 } }) }, { "plan", record_of({ { "0", 0 }, { "A", 0 } }) } }));
        auto const views = memory_views();
        ASSERT_TRUE(host.run()) << c.answer << ": " << host.failure();
        SCOPED_TRACE(c.answer);
        EXPECT_NE(host.output().find("[记忆] <plan>记录已经存在, 是否覆盖? [是] [否]"), std::string::npos) << host.output();
        EXPECT_EQ(record_text("plan"), c.stored);
        EXPECT_EQ(record_text("first"), "0:1");
        // The entry may or may not be selected after the answer; what counts is that "plan" still
        // stands behind "first".
        EXPECT_TRUE(views.seen().back().ends_with(" / first plan") || views.seen().back().ends_with(" / first plan*"))
            << views.seen().back();
    }
}

TEST(LayerMemory, ANameDifferingOnlyInCaseIsNewToTheListButRefusedByTheStore)
{
    // The list finds no entry spelled "PLAN" and so asks nothing, but the store takes the name for
    // the existing "plan" and refuses it. The old record therefore keeps its single pair, and the
    // list gains no entry.
    ModuleHost host("MEMORYLAYER\n@text 204 PLAN\n@click 205\n@esc\n", drawing_with({ { "plan", record_of({ { "0", 0 } }) } }));
    auto const views = memory_views();
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_EQ(host.output().find("记录已经存在"), std::string::npos) << "no overwrite question";
    EXPECT_EQ(views.seen().back(), "PLAN / plan*");
    EXPECT_EQ(record_names(), (std::vector<std::string> { "plan" }));
    EXPECT_EQ(record_text("plan"), "0:0");
}

TEST(LayerMemory, ShowAppliesTheRecordHidesLaterLayersAndCloses)
{
    struct Case {
        char const* name;
        db::TypedValues record;
        char const* on_after;
    };
    // Three names but two states: "0" and "A" have theirs, and the "B" added next has none.
    db::TypedValues names_beyond_states = record_of({ { "0", 1 }, { "A", 0 } });
    names_beyond_states.push_back(db::TypedValue::text(1, "B").release_value());
    db::TypedValues other_codes = record_of({ { "A", 0 } });
    // The real goes between the name and its state, giving 1 "A", 40 2.5, 70 0. The state must
    // still be matched to A although it does not follow the name directly.
    other_codes.insert(other_codes.begin() + 1, db::TypedValue::real(40, 2.5).release_value());
    // A layer the record does not name is switched off, so the last case, which names only A,
    // leaves only A on. In the second case -1, 2 and 0 all switch on, and B with 1 is the one
    // layer to go off.
    Case const cases[] = {
        // C was made after the record: it goes off.
        { "saved before C", record_of({ { "0", 1 }, { "A", 0 }, { "B", 0 } }), "A B" },
        { "any state but 1 is on", record_of({ { "0", -1 }, { "A", 2 }, { "B", 1 }, { "C", 0 } }), "0 A C" },
        // B has a name but no state: it keeps its own (on).
        { "names beyond the last state", names_beyond_states, "A B" },
        { "other group codes skipped", other_codes, "A" },
    };
    for (Case const& c : cases) {
        // The script has no "@esc" because showing a record closes the dialog by itself.
        ModuleHost host("MEMORYLAYER\n@choose 203 plan\n@click 206\n", drawing_with({ { "plan", c.record } }));
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(layers_on(host.drawing()), c.on_after) << c.name;
    }
}

TEST(LayerMemory, ShowOfAListedRecordThatCannotBeReadChangesNoLayer)
{
    auto drawing = drawing_with({ { "plan", record_of({ { "0", 1 } }) } });
    auto* records = drawing->lookup_as<db::Dictionary>(drawing->named_objects(), dictionary);
    ASSERT_TRUE(records);
    // A dictionary takes the place of a record here: its name is listed like the others, but
    // reading it as a record fails.
    ASSERT_FALSE(drawing->add_to_dictionary(*records, "broken", std::make_unique<db::Dictionary>()).is_error());
    // The "@esc" is needed here, since a show that fails leaves the dialog open.
    ModuleHost host("MEMORYLAYER\n@choose 203 broken\n@click 206\n@esc\n", std::move(drawing));
    ASSERT_TRUE(host.run()) << host.failure();
    // This is the starting state of drawing_with, with A off and the rest on.
    EXPECT_EQ(layers_on(host.drawing()), "0 B C");
}

TEST(LayerMemory, DeleteSelectsTheEntryInItsPlaceOrTheNewLastAndClearsTheFieldWhenNoneIsLeft)
{
    struct Case {
        char const* deleted;
        std::vector<std::string> records;
        char const* view_after;
    };
    // Deleting "b" at index 1 moves "c" into that place, and "c" is selected. Deleting the last
    // entry "c" leaves nothing at index 2, so the new last entry "b" is selected. Deleting the
    // only entry empties both field and list.
    Case const cases[] = {
        { "b", { "a", "b", "c" }, "c / a c*" },
        { "c", { "a", "b", "c" }, "b / a b*" },
        { "a", { "a" }, " / " },
    };
    for (Case const& c : cases) {
        std::vector<std::pair<std::string, db::TypedValues>> records;
        for (auto const& name : c.records)
            records.push_back({ name, record_of({ { "0", 0 } }) });
        ModuleHost host(std::string("MEMORYLAYER\n@choose 203 ") + c.deleted + "\n@click 207\n@esc\n", drawing_with(records));
        auto const views = memory_views();
        ASSERT_TRUE(host.run()) << c.deleted << ": " << host.failure();
        EXPECT_EQ(views.seen().back(), c.view_after) << c.deleted;
        EXPECT_EQ(record_text(c.deleted), "none") << c.deleted;
        EXPECT_EQ(record_names().size(), c.records.size() - 1) << c.deleted;
    }
}

TEST(LayerMemory, EditTicksEveryLayerWhoseStateIsNotOneAndRewritesZeroOrOne)
{
    struct Case {
        char const* actions;
        char const* stored;
    };
    // The first case unticks "0" and ticks A, then confirms: "0" is stored as 1 and A as 0, and
    // the untouched B and C turn from 5 and -1 into 0. Leaving with Esc writes nothing, so 5 and
    // -1 stay.
    Case const cases[] = {
        { "@check 201 0 off\n@check 201 A on\n@click 1\n", "0:1 A:0 B:0 C:0" },
        { "@check 201 0 off\n@esc\n", "0:0 A:1 B:5 C:-1" },
    };
    for (Case const& c : cases) {
        ModuleHost host(std::string("MEMORYLAYER\n@choose 203 plan\n@click 208\n@dialog 201\n") + c.actions + "@dialog 202\n@esc\n",
            drawing_with({ { "plan", record_of({ { "0", 0 }, { "A", 1 }, { "B", 5 }, { "C", -1 } }) } }));
        // Here 201 is both the template of the pick dialog and the id of its check list.
        DialogViews const views(201, { 201 });
        ASSERT_TRUE(host.run()) << c.actions << ": " << host.failure();
        // The first view is the one before any action, so it shows how the stored states were
        // turned into ticks: only A, with state 1, is unticked.
        EXPECT_EQ(views.seen().front(), "[x] 0 [ ] A [x] B [x] C") << c.actions;
        EXPECT_EQ(record_text("plan"), c.stored) << c.actions;
        EXPECT_EQ(layers_on(host.drawing()), "0 B C") << "editing changes no layer";
    }
}

TEST(LayerMemory, EditOfARecordThatCannotBeReadOrHoldsNoLayerOpensNoPickAndKeepsTheRecord)
{
    // Writing such a record back would be refused after the old one was deleted: it would be lost.
    db::TypedValues no_layer;
    // This record can be read but names no layer, unlike "broken" below, which cannot be read at
    // all. Edit has to refuse both.
    no_layer.push_back(db::TypedValue::real(40, 2.5).release_value());
    auto drawing = drawing_with({ { "no layer", no_layer } });
    auto* records = drawing->lookup_as<db::Dictionary>(drawing->named_objects(), dictionary);
    ASSERT_TRUE(records);
    ASSERT_FALSE(drawing->add_to_dictionary(*records, "broken", std::make_unique<db::Dictionary>()).is_error());
    // Each edit click is followed by "@dialog 202", because the memory dialog must still be the
    // one in front and the pick dialog must not have opened.
    ModuleHost host("MEMORYLAYER\n@choose 203 no layer\n@click 208\n@dialog 202\n@choose 203 broken\n@click 208\n@dialog 202\n@esc\n",
        std::move(drawing));
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_EQ(record_names(), (std::vector<std::string> { "no layer", "broken" }));
    // An empty text means the record is still there and readable; a lost record would give "none".
    EXPECT_EQ(record_text("no layer"), "");
}

TEST(LayerMemory, TheRecordFormatRefusesEmptyOrUnequalListsAndReadsSignExtended)
{
    EXPECT_EQ(BuildLayerStateChain({}, {}), nullptr);
    EXPECT_EQ(BuildLayerStateChain({ "A", "B" }, { 1 }), nullptr);
    // The negative state checks the sign: -2 read as an unsigned 16-bit value would come back as
    // 65534.
    ResbufChain const chain = BuildLayerStateChain({ "A", "B" }, { 1, -2 });
    ASSERT_NE(chain, nullptr);
    // Both arrays start with old content, so the test also shows that parsing replaces what they
    // hold and does not append to it.
    ArxStringArray names { "stale" };
    AcArray<int> states { 9 };
    ParseLayerStateChain(chain.get(), names, states);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), (std::vector<std::string> { "A", "B" }));
    EXPECT_EQ(std::vector<int>(states.begin(), states.end()), (std::vector<int> { 1, -2 }));
}

TEST(LayerMemory, RecordsSurviveADxfSaveAndLoad)
{
    TemporaryFolder folder;
    std::string const saved = folder.file("saved.dxf");
    // The record is made and saved by a separate run of the program, so nothing but the file
    // carries it into the host below.
    auto const run = app_test::run_tessora_cad({ "--home", folder.file("home"), "-o", saved },
        "MEMORYLAYER\n@text 204 plan\n@click 205\n@esc\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The file is also checked with ezdxf, because a file that our own loader accepts could still
    // be wrong for other readers.
    auto const check = test_tools::ezdxf_check(saved);
    EXPECT_TRUE(check.clean()) << check.output;

    auto loaded = dxf::load_file(saved);
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    ModuleHost host("MEMORYLAYER\n@esc\n", std::move(loaded.value().database));
    auto const views = memory_views();
    ASSERT_TRUE(host.run()) << host.failure();
    // The loaded record is listed and selected as soon as the dialog opens, with its name in the
    // field.
    EXPECT_EQ(views.seen(), (std::vector<std::string> { "plan / plan*" }));
    // The program was started without a drawing, so the record holds the two layers of its new
    // drawing, both on.
    EXPECT_EQ(record_text("plan"), "0:0 Defpoints:0");
}
