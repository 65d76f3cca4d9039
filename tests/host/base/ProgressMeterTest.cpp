// Progress: how often long work reaches its meter, and the bar a terminal shows.
#include "host/base/ProgressMeter.h"
#include "host/base/TerminalProgressBar.h"
#include "host/base/Utf8Text.h"
#include "host/base/Verify.h"
#include "tests/host/base/RecordingMeter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

using base::testing::RecordingMeter;

// Checks how ProgressTask thins out many steps into few calls on its meter, using a RecordingMeter
// that keeps those calls. TerminalProgressBar is tested by letting it draw into a pipe and
// comparing the exact bytes, including the erase sequence. The bar limits itself by time and by
// percentage, so its test sleeps between drawings to tell the two apart.
TEST(ProgressTask, ReachesItsMeterAHundredTimesHoweverManyStepsAndFinishesIt)
{
    RecordingMeter meter;
    {
        base::ProgressTask task(&meter, "载入 site.dxf", 1'000'000);
        for (int k = 0; k < 1'000'000; ++k)
            task.step();
        // The task is still alive here. Its destructor, at the end of the block, is what finishes
        // the meter.
        EXPECT_EQ(meter.finishes, 0);
    }
    EXPECT_EQ(meter.label, "载入 site.dxf");
    EXPECT_EQ(meter.total, 1'000'000u);
    EXPECT_LE(meter.positions.size(), 101u);
    EXPECT_GE(meter.positions.size(), 100u);
    EXPECT_TRUE(std::is_sorted(meter.positions.begin(), meter.positions.end()));
    EXPECT_GE(meter.positions.back(), 990'000u);
    EXPECT_EQ(meter.finishes, 1);
}

TEST(ProgressTask, StartedLateShowsFromWhereTheWorkIsAndWithoutAMeterNothing)
{
    RecordingMeter meter;
    {
        base::ProgressTask task;
        // These steps have no meter yet but are still counted, so the first position shown after
        // the start is 500 and not 0.
        for (int k = 0; k < 500; ++k)
            task.step();
        EXPECT_FALSE(task.is_shown());
        task.start(&meter, "保存 site.dxf", 1000);
        // A second start changes nothing: the meter sees one start and, later, one finish.
        task.start(&meter, "again", 1000);
        EXPECT_TRUE(task.is_shown());
        task.step();
    }
    EXPECT_EQ(meter.starts, 1);
    EXPECT_EQ(meter.positions.front(), 500u);
    EXPECT_EQ(meter.finishes, 1);

    base::ProgressTask without(nullptr, "nothing", 10);
    without.set_position(5);
    EXPECT_FALSE(without.is_shown());
}

namespace {

// What the bar wrote into a pipe so far.
struct PipeEnd {
    std::array<int, 2> ends {};
    // Without O_NONBLOCK, drain would wait forever on an empty pipe, as the write end stays open.
    // Here read returns -1 and the loop ends.
    PipeEnd() { VERIFY(::pipe2(ends.data(), O_NONBLOCK) == 0); }
    ~PipeEnd()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    std::string drain() const
    {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }
};

}

TEST(TerminalProgressBar, DrawsInPlaceAtMostEveryTenthOfASecondAndClearsItsLine)
{
    PipeEnd pipe;
    base::TerminalProgressBar bar(pipe.ends[1]);
    bar.start("载入 a.dxf", 200);
    EXPECT_EQ(pipe.drain(), "\r载入 a.dxf [" + std::string(30, '-') + "]   0%\x1b[K");
    bar.set_position(100);
    EXPECT_EQ(pipe.drain(), "") << "too soon after the last drawing";
    // Slightly over the tenth of a second that has to pass between drawings.
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    bar.set_position(100);
    // 100 of 200 is half, so 15 of the 30 places are filled.
    EXPECT_EQ(pipe.drain(), "\r载入 a.dxf [" + std::string(15, '#') + std::string(15, '-') + "]  50%\x1b[K");
    // Enough time has passed again, so only the unchanged 50% can explain the silence.
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    bar.set_position(100);
    EXPECT_EQ(pipe.drain(), "") << "the same percentage";
    bar.finish();
    EXPECT_EQ(pipe.drain(), "\r\x1b[K");
    bar.finish();
    EXPECT_EQ(pipe.drain(), "");
}

TEST(TerminalProgressBar, ALabelFitsOnTheLineAndCannotDriveTheTerminal)
{
    PipeEnd pipe;
    base::TerminalProgressBar bar(pipe.ends[1]);
    // The label carries an escape sequence that would set the window title. Its escape and bell
    // characters must not reach the terminal.
    bar.start("载入 \x1b]0;title\x07x.dxf", 10);
    std::string const shown = pipe.drain();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\x1b'), 1) << "only the bar's own erase";
    EXPECT_EQ(shown.find('\x07'), std::string::npos);

    // A pipe has no width: the line is taken for 80 columns.
    std::string path = "/";
    // Each round adds two wide characters and a slash, 5 columns, so the path is about 300 columns
    // wide and has to be cut. The checks below expect its end, with the file name, to stay.
    for (int k = 0; k < 60; ++k)
        path += "图纸/";
    bar.start("载入 " + path + "site.dxf", 10);
    std::string const line = pipe.drain();
    EXPECT_TRUE(line.starts_with("\r载入 ...")) << line;
    EXPECT_NE(line.find("/site.dxf [---"), std::string::npos) << line;
    // Measures only what is visible, between the leading \r and the erase sequence. The limit of
    // 79 leaves the last of the 80 columns free.
    EXPECT_LE(base::display_width(line.substr(1, line.find("\x1b") - 1)), 79u) << line;
}
