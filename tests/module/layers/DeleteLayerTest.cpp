// DELETELAYER on small drawings: one question for all picked layers, the answers that confirm
// and those that do not, and the refusal box for layers whose record must stay.
#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// The leading newline is part of the searched text, so a match also proves that the question
// starts on a line of its own.
constexpr char const* question = "\n是否真的删除该层(Y/N)<Y>:";
// This is the whole box as it is printed, from its title to its button. Counting this text checks
// the wording too, while a search for the title alone is enough to show that no box appeared.
constexpr char const* refusal_box = "\n[删除层] 不能删除下列图层:\n\n   1. 图层0和定义点\n   \t\t\t2. 当前图层\n   3. 依赖外部参照的图层\n   4. 包含对象的图层 [确定]";

// Model-space entities: 0 on "0", 1 and 2 on A, 3 on B, 4 on C, 5 on the xref-dependent
// layer EXT|WALL; B is current.
std::unique_ptr<db::Database> layered_drawing()
{
    // Each line sits at a y equal to its entity index, so the indexes given to select_line can be
    // read straight off this list.
    auto drawing = DrawingBuilder {}
                       .layer("0").line({ 0, 0 }, { 10, 0 })
                       .layer("A").line({ 0, 1 }, { 10, 1 }).line({ 0, 2 }, { 10, 2 })
                       .layer("B").line({ 0, 3 }, { 10, 3 })
                       .layer("C").line({ 0, 4 }, { 10, 4 })
                       .layer("EXT|WALL").line({ 0, 5 }, { 10, 5 })
                       .build();
    // The flags go on the finished record, which makes EXT|WALL a layer of the third kind named in
    // the refusal box.
    drawing->layers().find("EXT|WALL")->set_flags(db::record_flag_xref_dependent | db::record_flag_xref_resolved);
    VERIFY(!drawing->set_current_layer(*drawing->layers().find("B")).is_error());
    return drawing;
}

// Names come in entity order, each followed by a space, so expected strings end in a space: the
// untouched drawing gives "0 A A B C EXT|WALL ".
std::string model_space_layers(db::Database& drawing)
{
    std::string layers;
    for (auto const* entity : drawing.model_space().entities())
        layers += entity->layer()->name() + " ";
    return layers;
}

// Counts matches that do not overlap, because each search resumes behind the last match. The part
// must not be empty, or the search would never advance.
std::size_t count(std::string const& text, std::string const& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

}

TEST(DeleteLayer, OneQuestionForTwoEntitiesOfALayerAndTheAnswersThatConfirm)
{
    struct Case {
        char const* answer;
        bool deletes;
    };
    // The empty answer is a bare Enter, which takes the <Y> default. "@esc" cancels and must leave
    // the layer alone just as N does.
    Case const cases[] = {
        { "Y", true }, { "y", true }, { "", true },
        { "N", false }, { "n", false }, { "@esc", false },
    };
    for (auto const& test : cases) {
        auto drawing = layered_drawing();
        // The script has to be built before the next line moves the drawing into the host, since
        // select_line still reads it.
        std::string const script = "DELETELAYER\n" + select_line(*drawing, { 1, 2 }) + test.answer + "\n";
        ModuleHost host(script, std::move(drawing));
        ASSERT_TRUE(host.run()) << host.failure();
        SCOPED_TRACE(std::string("answer '") + test.answer + "':\n" + host.output());
        EXPECT_EQ(count(host.output(), question), 1u);
        EXPECT_EQ(host.drawing().layers().find("A") == nullptr, test.deletes);
        EXPECT_EQ(model_space_layers(host.drawing()), test.deletes ? "0 B C EXT|WALL " : "0 A A B C EXT|WALL ");
        // The box title alone is searched here, so a refusal box with any list of reasons would
        // fail the test.
        EXPECT_EQ(count(host.output(), "[删除层]"), 0u);
        // The output must end with the question, the echoed answer and a fresh prompt. For "N"
        // that is the question, "N", then "\n命令: \n"; a cancelled question shows *取消* in place of
        // the answer.
        EXPECT_TRUE(host.output().ends_with(std::string(question) + (test.answer[0] == '@' ? "*取消*" : test.answer) + "\n命令: \n"))
            << "nothing printed after the question";
    }
}

TEST(DeleteLayer, PickedLayersAreHandledInTurnAndEachRefusedRecordShowsTheBoxOnce)
{
    // Refused layers stand between deletable ones in the pick order, so a command that gave up at
    // the first refusal, B, would leave A in the drawing. One "y" covers all five layers, and each
    // of the three boxes takes its own "@answer ok".
    auto drawing = layered_drawing();
    // C, then the current layer B, then A, then "0", then the xref-dependent layer.
    std::string const script = "DELETELAYER\n" + select_line(*drawing, { 4, 3, 2, 1, 0, 5 }) + "y\n@answer ok\n@answer ok\n@answer ok\n";
    ModuleHost host(script, std::move(drawing));
    ASSERT_TRUE(host.run()) << host.failure();
    SCOPED_TRACE(host.output());
    EXPECT_EQ(count(host.output(), question), 1u);
    EXPECT_EQ(count(host.output(), refusal_box), 3u) << "B, 0 and EXT|WALL";
    EXPECT_EQ(layer_names(host.drawing()), (std::vector<std::string> { "0", "B", "EXT|WALL" }));
    EXPECT_EQ(model_space_layers(host.drawing()), "") << "a refused layer still loses its entities";
    EXPECT_EQ(host.drawing().current_layer().name(), "B");
}

TEST(DeleteLayer, AnEmptySelectionAsksNothing)
{
    // The second newline is an Enter at the selection prompt, which ends it with nothing picked.
    ModuleHost host("DELETELAYER\n\n", layered_drawing());
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_EQ(count(host.output(), question), 0u) << host.output();
    EXPECT_EQ(layer_names(host.drawing()), (std::vector<std::string> { "0", "A", "B", "C", "EXT|WALL" }));
}
