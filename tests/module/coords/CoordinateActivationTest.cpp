// Activation of a coordinate system inside a command: the host's UCS commands it sends, the
// current UCS and view it leaves, and the two system variables it borrows.
#include "module/coords/CoordinateActivation.h"

#include "host/sdk/AcEdSysVar.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

short short_variable(char const* name)
{
    resbuf value;
    EXPECT_EQ(acedGetVar(name, &value), RTNORM) << name;
    return value.resval.rint;
}

void set_short_variable(char const* name, short value)
{
    resbuf rb(RTSHORT);
    rb.resval.rint = value;
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM) << name;
}

// A host whose command ACTIVATE activates `name`, and whose UCS command counts its runs before
// the host's own UCS command does the work.
class ActivationHost : public ModuleHost {
public:
    ActivationHost(std::string name, std::unique_ptr<db::Database> drawing)
        : ModuleHost("ACTIVATE\n", std::move(drawing))
    {
        auto const host_ucs = commands().lookup("UCS");
        EXPECT_FALSE(commands().add({ "ACTIVATION_TEST", "UCS", "UCS", 0, [this, host_ucs] { ++ucs_runs; host_ucs->function(); } }).is_error());
        EXPECT_FALSE(commands().add({ "ACTIVATION_TEST", "ACTIVATE", "ACTIVATE", 0, [name] { ActivateCoordinateSystem(name.c_str()); } }).is_error());
    }

    int ucs_runs { 0 };
};

std::unique_ptr<db::Database> site_drawing()
{
    return DrawingBuilder {}.ucs("A1-B1", { 50, 60 }, 0.25).ucs("A2-B2", { 100, 200 }, std::numbers::pi / 6).ucs("x-y", { 7, 8 }, 1).build();
}

}

TEST(CoordinateActivation, TheWorldTakesOneUcsCommandAndANamedSystemTwo)
{
    struct Case {
        char const* name;
        int ucs_runs;
        char const* ucs_name; // afterwards, "" for the world
        double twist;         // the view's, radians
    };
    Case const cases[] = {
        { "X-Y", 1, "", 0 },
        { "A2-B2", 2, "A2-B2", std::numbers::pi / 6 },
        { "x-y", 2, "x-y", 1 },
    };
    for (Case const& c : cases) {
        auto drawing = site_drawing();
        // Start from another named system, so that the world is a change too.
        drawing->header().ucs = { "A1-B1", drawing->ucs_table().find("A1-B1")->frame };
        ActivationHost host(c.name, std::move(drawing));
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(host.ucs_runs, c.ucs_runs) << c.name;
        EXPECT_EQ(host.drawing().header().ucs.name, c.ucs_name) << c.name;
        EXPECT_NEAR(host.drawing_state().view().twist, c.twist, 1e-12) << c.name << ": the plan of the new UCS";
        resbuf ucs_name;
        acedGetVar("UCSNAME", &ucs_name);
        EXPECT_EQ(ucs_name.resval.rstring, c.ucs_name) << c.name;
        EXPECT_EQ(host.output().find("UCS"), std::string::npos) << c.name << ": the commands are not echoed\n" << host.output();
    }
}

TEST(CoordinateActivation, EchoAndViewFollowingAreGivenBackWhateverTheyWere)
{
    struct Case {
        short cmdecho;
        short ucsfollow;
    };
    Case const cases[] = { { 1, 0 }, { 0, 1 }, { 1, 1 }, { 0, 0 } };
    for (char const* name : { "X-Y", "A2-B2", "NOSUCH" }) {
        for (Case const& c : cases) {
            ActivationHost host(name, site_drawing());
            set_short_variable("CMDECHO", c.cmdecho);
            set_short_variable("UCSFOLLOW", c.ucsfollow);
            ASSERT_TRUE(host.run()) << name << ": " << host.failure();
            EXPECT_EQ(short_variable("CMDECHO"), c.cmdecho) << name;
            EXPECT_EQ(short_variable("UCSFOLLOW"), c.ucsfollow) << name;
        }
    }
}
