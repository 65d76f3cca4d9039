// tessora-cad end to end: options, modules through the real loader, scripts, saving, several drawings.
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/tools/DxfChecks.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace app_test;

namespace {

// Runs the built program as a child process and judges it by its exit status, its two output
// streams and the files it leaves. A test writes scripts and drawings into the fixture's temporary
// folder, calls run() and reads the results back. Runs within one test share a configuration
// folder, so what an earlier run records there is present for the next. Separate tests get
// separate folders, because gtest builds a new fixture for each.
class ProgramTest : public testing::Test {
protected:
    // Every run gets this test's own configuration folder, never the user's.
    ProgramRun run(std::vector<std::string> arguments, std::string const& standard_input = {})
    {
        // Inserted in front, so that an option a test leaves without its value, as in { "-s" },
        // stays last and finds nothing to take as one.
        arguments.insert(arguments.begin(), { "--home", m_folder.file("home") });
        return run_tessora_cad(arguments, standard_input);
    }
    std::string file(std::string const& name) const { return m_folder.file(name); }
    // The script in a file of the test folder; returns its path.
    std::string script(std::string const& name, std::string const& text) const
    {
        write_file(file(name), text);
        return file(name);
    }

    TemporaryFolder m_folder;
};

constexpr char const* load_test_modules = "arx\nload\nrx_probe.arx\narx\nload\nrx_commands.arx\n";

// An R12 drawing of blocks N1 to N<levels>, each holding a line from 0,0 to 1,0 and a reference to
// the next at 1,0; model space inserts N1.
std::string nested_blocks_dxf(int levels)
{
    // DXF text is pairs of lines, a group code and then its value, so each piece appended here
    // must hold an even number of lines or everything after it is misread.
    std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n";
    for (int level = 1; level <= levels; ++level) {
        text += "0\nBLOCK\n8\n0\n2\nN" + std::to_string(level) + "\n70\n0\n10\n0.0\n20\n0.0\n30\n0.0\n";
        text += "0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n1.0\n21\n0.0\n31\n0.0\n";
        // The last block has no reference, which ends the chain: with 3 levels N1 inserts N2, N2
        // inserts N3, and N3 holds just its line. Each reference names a block defined further on
        // in the file.
        if (level < levels)
            text += "0\nINSERT\n8\n0\n2\nN" + std::to_string(level + 1) + "\n10\n1.0\n20\n0.0\n30\n0.0\n";
        text += "0\nENDBLK\n8\n0\n";
    }
    return text + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nN1\n10\n0.0\n20\n0.0\n30\n0.0\n0\nENDSEC\n0\nEOF\n";
}

}

TEST_F(ProgramTest, HelpVersionAndUsageErrors)
{
    auto const help = run({ "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: tessora-cad [options] [DRAWING ...]")) << help.out;
    auto const version = run({ "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tessora-cad ")) << version.out;

    struct Case {
        std::vector<std::string> arguments;
        char const* message;
    };
    // An option given by its short name is reported by its long one: -s is answered as --script.
    // An empty value gets the same kind of message whether it is an argument of its own or follows
    // the equals sign.
    Case const cases[] = {
        { { "--frob" }, "tessora-cad: unknown option --frob\n" },
        { { "-s" }, "tessora-cad: option --script needs a value\n" },
        { { "-o", "x.dxf", "a.dxf", "b.dxf" }, "tessora-cad: --output, --png and --svg take one drawing; 2 were given\n" },
        { { "--save" }, "tessora-cad: --save needs a DRAWING to save back to\n" },
        { { "--help=yes" }, "tessora-cad: option --help takes no value\n" },
        { { "--install-path", "" }, "tessora-cad: option --install-path needs a file or folder name, not an empty one\n" },
        { { "--output=", "a.dxf" }, "tessora-cad: option --output needs a file or folder name, not an empty one\n" },
        { { "--plot-size", "0x10" }, "tessora-cad: --plot-size: plot size \"0x10\"" },
        { { "--plot-style", "sepia" }, "tessora-cad: --plot-style: plot style \"sepia\" is not colour or monochrome\n" },
        { { "--plot-style" }, "tessora-cad: option --plot-style needs a value\n" },
    };
    for (auto const& test : cases) {
        auto const usage = run(test.arguments);
        // Status 2 is for usage errors; a script line or a drawing that fails gives 1, as later
        // tests check.
        EXPECT_EQ(usage.status, 2) << test.message;
        // Matched as a prefix, so an entry may stop early, as the --plot-size one does; what
        // follows it is not compared.
        EXPECT_TRUE(usage.err.starts_with(test.message)) << usage.err;
        EXPECT_EQ(usage.out, "");
    }
}

TEST_F(ProgramTest, ScriptDrivesAModuleThroughTheRealLoader)
{
    // Each piece is a command with its answers. The blank line after the second tkword takes the
    // default, and 'ttrans runs inside the waiting point prompt, which 3,4 then still answers.
    // Unloading rx_probe.arx is refused without stopping the script, and the last tpoint comes
    // when its module has gone.
    std::string const commands = std::string(load_test_modules)
        + "tpoint\n10,20\n"
        + "tkword\nn\n"
        + "tkword\n\n"
        + "tpoint\n'ttrans\n3,4\n"
        + "tres\n"
        + "arx\n?\n"
        + "arx\nunload\nrx_probe.arx\n"
        + "arx\nunload\nrx_commands.arx\n"
        + "tpoint\n";
    auto const result = run({ "--no-helper", "-s", script("drive.scr", commands), "--transcript", file("transcript.txt") });
    EXPECT_EQ(result.status, 0) << result.err;
    std::string const transcript = read_file(file("transcript.txt"));
    EXPECT_EQ(transcript, result.out) << "the transcript file holds what the terminal showed";
    // The typed 10,20 has no third coordinate and comes back with a z of 0.
    std::string const expected_in_order[] = {
        "\n命令: tpoint\n取点:\n指定点: 10,20\n点 10,20,0",
        "\n继续? [是(Y)/否(N)] <Y>: n\n回答 No",
        "\n继续? [是(Y)/否(N)] <Y>: \n回答 <默认>",
        "透明命令",
        "点 3,4,0",
        "\n命令: tres\n资源 rx_commands 205 (本模块)",
        "已加载的应用程序:\n",
        "  rx_probe.arx\n  rx_commands.arx",
        "cannot unload rx_probe.arx: the application is locked",
        "rx_commands.arx 已卸载。",
        "\n命令: tpoint\n未知命令“TPOINT”。",
    };
    // Each search starts where the last match ended, so the parts must come in this order and none
    // can be met by the output of an earlier step. Text between them is free.
    size_t at = 0;
    for (auto const& part : expected_in_order) {
        size_t const found = transcript.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\nafter offset " << at << " in:\n" << transcript;
        at = found + std::string(part).size();
    }
}

TEST_F(ProgramTest, SelectionsAndThePickFirstSetReachTheModule)
{
    std::filesystem::copy_file(test_tools::source_path("tests/fixtures/dxf/release-AC1015.dxf"), file("drawing.dxf"));
    // tselect supplies the count to compare with. The first tpickfirst uses up the set that
    // @preselect made, so the second must report 0.
    std::string const commands = std::string(load_test_modules)
        + "tselect\n@select all\n"
        + "@preselect all\ntpickfirst\n"
        + "tpickfirst\n";
    auto const result = run({ "--no-helper", "-s", script("select.scr", commands), file("drawing.dxf") });
    EXPECT_EQ(result.status, 0) << result.err;
    std::string const selected = "\n选择集 ";
    size_t const at = result.out.find(selected);
    ASSERT_NE(at, std::string::npos) << result.out;
    // The count is the text between the prefix and the next space, so the test does not depend on
    // how many entities the drawing holds.
    std::string const count = result.out.substr(at + selected.size(), result.out.find(' ', at + selected.size()) - at - selected.size());
    // Without this an empty selection would match an empty pick-first set below, and the test
    // would show nothing.
    EXPECT_NE(count, "0");
    EXPECT_NE(result.out.find("\n命令: tpickfirst\n先选集 " + count + " (5100)"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\n命令: tpickfirst\n先选集 0 (-5001)"), std::string::npos) << "the set is handed over once";
}

TEST_F(ProgramTest, HelperLoadedLaterDoesNotRegisterTheModulesCommands)
{
    // tpoint is tried before and after rx_probe.arx is loaded, and both tries must find it
    // unknown.
    std::string const commands = "arx\nload\nrx_commands.arx\ntpoint\narx\nload\nrx_probe.arx\ntpoint\n";
    auto const result = run({ "--no-helper", "-s", script("late.scr", commands), "--transcript", file("late.txt") });
    EXPECT_EQ(result.status, 0) << result.err;
    // The script never unloads the module, so the transcript has to stay open until the modules
    // have gone.
    EXPECT_NE(read_file(file("late.txt")).find("rx_commands 卸载"), std::string::npos) << "what a module prints as it unloads at exit";
    std::string const unknown = "\n命令: tpoint\n未知命令“TPOINT”。";
    size_t const first = result.out.find(unknown);
    ASSERT_NE(first, std::string::npos) << result.out;
    // Starting one character past the first match demands a second, separate refusal.
    EXPECT_NE(result.out.find(unknown, first + 1), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("rx_probe.arx 已加载。"), std::string::npos);
}

TEST_F(ProgramTest, FailingScriptLineStopsTheRunAndNothingIsSaved)
{
    std::string const path = script("bad.scr", std::string(load_test_modules) + "tpoint\nnot a point\n");
    auto const result = run({ "--no-helper", "-s", path, "-o", file("out.dxf") });
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("tessora-cad: script " + path + ":8: expected a point, got 'not a point'"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(file("out.dxf")));
}

TEST_F(ProgramTest, ScriptFromStandardInputThenTheDrawingSavedAndPlotted)
{
    // With no -s the commands come from standard input, and all three outputs are written after
    // they have run.
    auto const result = run({ "--no-helper", "-o", file("out.dxf"), "--png", file("out.png"), "--svg", file("out.svg"), "--plot-size", "200x100" },
        "ucs\ns\nSITE_A\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(read_file(file("out.dxf")).find("SITE_A"), std::string::npos);
    auto const check = test_tools::ezdxf_check(file("out.dxf"));
    EXPECT_TRUE(check.clean()) << check.output;

    std::string const png = read_file(file("out.png"));
    // The header is read by fixed offsets: 8 bytes of signature, 4 of length and 4 of chunk type,
    // then the width at 16 and the height at 20, which ends at byte 24.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto const big_endian = [&](size_t at) {
        // Each byte goes through uint8_t because char may be signed. The width 200 is stored as 00
        // 00 00 C8, and a signed C8 would count as -56 and spoil the result.
        return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) | uint8_t(png[at + 3]);
    };
    EXPECT_EQ(big_endian(16), 200u);
    EXPECT_EQ(big_endian(20), 100u);
    EXPECT_NE(read_file(file("out.svg")).find("<svg"), std::string::npos);
}

TEST_F(ProgramTest, MonochromePlotStyleDrawsARedLayerBlack)
{
    // Makes the layer Red and gives it colour 1, which is red; the line drawn next takes its
    // colour from the layer. The blank lines end -LAYER and LINE.
    std::string const red_line = "-LAYER\nM\nRed\nC\n1\nRed\n\nLINE\n0,0\n10,10\n\n";
    // Each style writes an SVG of its own, so the file of the first run cannot satisfy the check
    // of the second.
    for (auto [style, fill] : { std::pair { "colour", "rgb(100%,0%,0%)" }, { "monochrome", "rgb(0%,0%,0%)" } }) {
        std::string const svg = file(std::string(style) + ".svg");
        auto const result = run({ "--no-helper", "--svg", svg, "--plot-style=" + std::string(style), "--plot-size", "100" }, red_line);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(read_file(svg).find(fill), std::string::npos) << style;
    }
}

TEST_F(ProgramTest, DrawingNestedPastTheLimitIsZoomedPlottedAndSavedWithOneWarning)
{
    // 50000 levels are far past the limit of 32, deep enough that unbounded recursion along the
    // chain could exhaust the stack. The zoom, both plots and the save all have to get through it.
    write_file(file("deep.dxf"), nested_blocks_dxf(50000));
    auto const result = run({ "--no-helper", file("deep.dxf"), "-s", script("zoom.scr", "zoom\ne\n"), "-o", file("saved.dxf"),
        "--png", file("deep.png"), "--svg", file("deep.svg"), "--plot-size", "200x100" });
    EXPECT_EQ(result.status, 0) << result.err;
    std::string const warning = "tessora-cad: warning: block references nest deeper than 32 levels";
    auto const first = result.err.find(warning);
    EXPECT_NE(first, std::string::npos) << result.err;
    // Several steps of the run can meet the same deep chain, yet the user is to be told of it a
    // single time.
    EXPECT_EQ(result.err.find(warning, first + 1), std::string::npos) << "said once: " << result.err;
    std::string saved = read_file(file("saved.dxf"));
    // Carriage returns go first, so that the search for N50000 as a whole line works with either
    // kind of line ending.
    std::erase(saved, '\r');
    EXPECT_NE(saved.find("\nN50000\n"), std::string::npos) << "the deepest block is kept";
    EXPECT_NE(read_file(file("deep.png")).find("PNG"), std::string::npos);
    EXPECT_NE(read_file(file("deep.svg")).find("<svg"), std::string::npos);
}

TEST_F(ProgramTest, SeveralDrawingsRunInOneSessionAndAFailingOneDoesNotStopTheOthers)
{
    // No --save is passed here, yet both files must be on disk afterwards, as the joint run opens
    // them.
    for (char const* name : { "a.dxf", "b.dxf" }) {
        auto const created = run({ "--no-helper", "--new", file(name) }, "");
        ASSERT_EQ(created.status, 0) << created.err;
    }
    std::string const marking = script("mark.scr", "ucs\ns\nMARK\n");
    // The missing drawing stands between the two good ones, so MARK in b.dxf shows that the run
    // went on after the failure, while the status still ends as 1.
    auto const result = run({ "--no-helper", "--save", "-s", marking, file("a.dxf"), file("missing.dxf"), file("b.dxf") });
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("tessora-cad: " + file("missing.dxf") + ": "), std::string::npos) << result.err;
    for (char const* name : { "a.dxf", "b.dxf" }) {
        EXPECT_NE(read_file(file(name)).find("MARK"), std::string::npos) << name;
        auto const check = test_tools::ezdxf_check(file(name));
        EXPECT_TRUE(check.clean()) << name << ": " << check.output;
    }
    // --save must not create a file for a drawing that could not be opened.
    EXPECT_FALSE(std::filesystem::exists(file("missing.dxf")));
}

TEST_F(ProgramTest, ConfigurationFolderComesFromHomeOptionThenTessoraHome)
{
    std::string const from_environment = "TESSORA_HOME=" + file("env-home");
    // The fixture's run() always gives --home; these runs choose for themselves.
    auto const by_environment = run_tessora_cad({ "--install-path", "/opt/a" }, "", { from_environment });
    EXPECT_EQ(by_environment.status, 0) << by_environment.err;
    EXPECT_TRUE(std::filesystem::exists(file("env-home/registry.ini")));
    // TESSORA_HOME is still set here, so /opt/b turning up in option-home and not in env-home
    // shows that the option wins.
    auto const by_option = run_tessora_cad({ "--home", file("option-home"), "--install-path", "/opt/b" }, "", { from_environment });
    EXPECT_EQ(by_option.status, 0) << by_option.err;
    EXPECT_NE(read_file(file("option-home/registry.ini")).find("installPath=/opt/b"), std::string::npos);
    EXPECT_EQ(read_file(file("env-home/registry.ini")).find("/opt/b"), std::string::npos);
}

TEST_F(ProgramTest, MissingDefaultModulesAreWarningsAndTheInstallationFolderIsRecorded)
{
    auto const result = run({ "--install-path", file("site") });
    EXPECT_EQ(result.status, 0) << result.err;
    // The text spans the section heading and the entry, so installPath must come directly under
    // its heading and end with its line.
    EXPECT_NE(read_file(file("home/registry.ini")).find("[SOFTWARE\\KORVALEN\\TOVIX\\V5]\ninstallPath=" + file("site") + "\n"), std::string::npos);

    auto const plain = run({}, "");
    EXPECT_EQ(plain.status, 0);
    // The warning is due only where the module does not lie beside the program; where it does, the
    // run just has to succeed.
    if (!std::filesystem::exists(program_folder() + "/KestArxBase.arx")) {
        EXPECT_NE(plain.err.find("tessora-cad: warning: KestArxBase.arx is not installed in"), std::string::npos) << plain.err;
    }
}

TEST_F(ProgramTest, ConvertedDrawingKeepsItsClassRecordsAndANewDrawingNeedsNothingAdded)
{
    std::string const source = test_tools::source_path("tests/fixtures/dxf/release-AC1015.dxf");
    // An empty script makes this a plain load and save, so a difference in the class records comes
    // from the conversion alone.
    auto const converted = run({ "--no-helper", source, "-s", script("empty.scr", ""), "-o", file("converted.dxf") });
    ASSERT_EQ(converted.status, 0) << converted.err;
    // The record name is the value of the group 1 that follows each "0 CLASS".
    auto const class_names = [](std::string text) {
        std::erase(text, '\r');
        std::vector<std::string> names;
        // The newlines on both sides keep the section name CLASSES from matching.
        for (size_t at = text.find("\nCLASS\n"); at != std::string::npos; at = text.find("\nCLASS\n", at + 1)) {
            // The match is 7 characters long, so the group code line starts at at + 7. With a
            // plain 1 there, at + 8 is its newline and the name begins one further; a code padded
            // with spaces works too.
            size_t const name = text.find('\n', at + 8) + 1;
            names.push_back(text.substr(name, text.find('\n', name) - name));
        }
        // The writer puts the classes every R2000 file has first.
        std::sort(names.begin(), names.end());
        return names;
    };
    auto const expected = class_names(read_file(source));
    // Two empty lists would compare equal, so the source must have class records for the
    // comparison to mean anything.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(class_names(read_file(file("converted.dxf"))), expected);

    auto const created = run({ "--no-helper", "--new", file("new.dxf"), "-s", script("empty.scr", ""), "--save" });
    ASSERT_EQ(created.status, 0) << created.err;
    auto const check = test_tools::ezdxf_check(file("new.dxf"));
    EXPECT_TRUE(check.clean()) << check.output;
}
