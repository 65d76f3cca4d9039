// System variables: the host's defaults, the drawing's values, and what setting refuses.
#include "EditorSession.h"

using namespace editor;
using editor::testing::EditorSession;

TEST(SysVars, DefaultsAndDrawingValues)
{
    // The script is empty and never run: variables can be used as soon as the session is built.
    EditorSession session("");
    auto& variables = session.editor.variables();
    struct Case {
        char const* name;
        SysVarValue expected;
    };
    // The casts matter, because a plain 1 is an int and the variables hold 16-bit integers. The
    // comparison covers the type as well as the value.
    Case const cases[] = {
        { "CMDECHO", std::int16_t { 1 } },
        { "ucsfollow", std::int16_t { 0 } },
        { "LUPREC", std::int16_t { 4 } },
        { "OSMODE", std::int16_t { 4133 } },
        { "DIMZIN", std::int16_t { 8 } },
        { "CLAYER", std::string("0") },
        { "UCSNAME", std::string("") },
        { "UCSXDIR", base::Point3 { 1, 0, 0 } },
        { "UCSORG", base::Point3 { 0, 0, 0 } },
    };
    for (auto const& c : cases) {
        auto const value = variables.get(c.name);
        ASSERT_FALSE(value.is_error()) << c.name;
        EXPECT_EQ(value.value(), c.expected) << c.name;
    }
    ASSERT_FALSE(variables.set("luprec", std::int16_t { 2 }).is_error());
    // Setting a variable of the drawing writes through to its header.
    EXPECT_EQ(session.database->header().linear_precision, 2);
}

TEST(SysVars, SettingRefusesUnknownReadOnlyMistypedAndOutOfRange)
{
    EditorSession session("");
    auto& variables = session.editor.variables();
    EXPECT_EQ(variables.set("NOSUCH", std::int16_t { 1 }).error().message(), "unknown system variable NOSUCH");
    // The message uses the variable's own spelling, whatever case it was asked for in.
    EXPECT_EQ(variables.set("ucsname", std::string("A")).error().message(), "UCSNAME is read-only");
    // A real number is refused, not rounded, even when it has a whole value.
    EXPECT_EQ(variables.set("CMDECHO", 1.0).error().message(), "CMDECHO takes a 16-bit integer");
    EXPECT_EQ(variables.set("LUPREC", std::int16_t { 9 }).error().message(), "LUPREC must be 0 to 8, not 9");
    EXPECT_EQ(variables.set("CLAYER", std::string("missing")).error().message(), "there is no layer missing");
    // Without a drawing, variables kept in the drawing can't be read, while those of the host
    // still can.
    session.editor.set_current_drawing(nullptr);
    EXPECT_EQ(variables.get("LUPREC").error().message(), "no drawing is open");
    EXPECT_FALSE(variables.get("CMDECHO").is_error());
}

TEST(CommandStack, NamesIgnoreCaseAndTheNewestGroupWins)
{
    CommandStack stack;
    int ran = 0;
    ASSERT_FALSE(stack.add({ "OLD", "SHOW", "SHOW", 0, [&] { ran = 1; } }).is_error());
    // SHOW is now in two groups. This one can also be found by its second name, ZEIGEN.
    ASSERT_FALSE(stack.add({ "NEW", "SHOW", "ZEIGEN", 3, [&] { ran = 2; } }).is_error());
    // The same name may not be added twice to one group, and case makes no difference to either
    // the group or the name.
    EXPECT_TRUE(stack.add({ "new", "show", "show", 0, [] {} }).is_error());
    stack.lookup("zeigen")->function();
    EXPECT_EQ(ran, 2);
    // Held across the removal below, this result keeps the command alive.
    auto const held = stack.lookup("Show");
    EXPECT_TRUE(stack.remove_group("New"));
    EXPECT_FALSE(stack.remove_group("NEW"));
    EXPECT_FALSE(stack.has_group("NEW"));
    held->function();  // a removed command still running stays valid
    EXPECT_EQ(ran, 2);
    // With the newer group gone, the name leads to the older command again.
    stack.lookup("show")->function();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stack.lookup("zeigen"), nullptr);
}
