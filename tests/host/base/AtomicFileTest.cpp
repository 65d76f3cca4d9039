// A save replaces the target whole or not at all, through links, keeping the file's mode, and
// stops cleanly on a signal.
#include "host/base/AtomicFile.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace base;
namespace fs = std::filesystem;

namespace {

// Saves real files in a fresh folder and then looks at the disk: the target's text shows which
// version survived, and the number of folder entries shows whether a temporary stayed behind.
// Saves run either in one call to write_file_atomically or step by step through create, write and
// commit, so that a test can stop in between by leaving the scope or raising a signal. Cases that
// may kill the process or lower its limits run in a child process, which reports through its exit
// status or its error output.
class AtomicFileTest : public testing::Test {
protected:
    std::string path(char const* name) const { return m_folder.file(name); }
    static std::string read(std::string const& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A default-constructed directory iterator is the end mark. Only the top level is counted, so
    // a subfolder is one entry whatever it holds.
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder.path()), {})); }

    // The test framework builds a new fixture for each test, so the entry counts start from an
    // empty folder.
    TemporaryFolder m_folder;
};

}

TEST_F(AtomicFileTest, CommitReplacesTheTargetAndLeavesNoTemporary)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    // The first save creates the target and this one goes over it, so both ways are covered. The
    // single entry counted below is the target itself.
    ASSERT_FALSE(write_file_atomically(target, "new contents").is_error());
    EXPECT_EQ(read(target), "new contents");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsThePreviousFile)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    {
        // The file goes out of scope at the end of this block without a commit, so its destructor
        // has to drop the half-written text.
        auto file = AtomicFile::create(target);
        ASSERT_FALSE(file.is_error());
        ASSERT_FALSE(file.value().write("half a dra").is_error());
    }
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, MissingFolderIsAnErrorNamingThePath)
{
    // The parent folder is never created, so there is no place for the target or for a temporary
    // beside it.
    auto const target = path("no-such-folder/drawing.dxf");
    auto result = write_file_atomically(target, "x");
    ASSERT_TRUE(result.is_error());
    EXPECT_NE(result.error().message().find(target), std::string::npos);
}

TEST_F(AtomicFileTest, ASymbolicLinkIsSavedThroughToTheFileItNames)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    fs::create_directory(path("links"));
    fs::create_symlink("drawing.dxf", path("near.dxf"));
    // A relative link is resolved from the folder that holds it, hence the "../". Saving to
    // links/far.dxf therefore passes through near.dxf to drawing.dxf, a chain of two links.
    fs::create_symlink("../near.dxf", path("links/far.dxf"));
    for (char const* link : { "near.dxf", "links/far.dxf" }) {
        std::string const contents = std::string("saved through ") + link;
        auto saved = write_file_atomically(path(link), contents);
        ASSERT_FALSE(saved.is_error()) << saved.error().message();
        // Renaming a new file onto the link's own path would turn the link into a plain file and
        // leave drawing.dxf with its old text.
        EXPECT_TRUE(fs::is_symlink(path(link))) << link;
        EXPECT_EQ(read(target), contents) << link;
    }
    // The three are drawing.dxf, near.dxf and the links folder.
    EXPECT_EQ(entries(), 3u);
}

TEST_F(AtomicFileTest, AFileKeepsItsModeAndAReadOnlyOneIsRefused)
{
    auto const target = path("drawing.dxf");
    for (auto const mode : { fs::perms(0600), fs::perms(0640), fs::perms(0755) }) {
        ASSERT_FALSE(write_file_atomically(target, "old").is_error());
        // The mode is set between two saves, so the second has an existing mode to carry over to
        // the new contents.
        fs::permissions(target, mode);
        ASSERT_FALSE(write_file_atomically(target, "new").is_error());
        EXPECT_EQ(fs::status(target).permissions(), mode);
    }
    // The owner and group, where the process may give them.
    if (::geteuid() == 0) {
        // Only root may give files away. A new file made by root belongs to root, so owner 1 and
        // group 1 survive only if the save hands them on.
        ASSERT_EQ(::chown(target.c_str(), 1, 1), 0);
        ASSERT_FALSE(write_file_atomically(target, "new").is_error());
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, 1u);
        EXPECT_EQ(status.st_gid, 1u);
    }
    // Replacing a file by renaming needs write permission on the folder, not on the file, and root
    // passes the kernel's permission checks anyway. The refusal therefore has to come from a look
    // at the file's own mode.
    fs::permissions(target, fs::perms(0444));
    auto refused = write_file_atomically(target, "newer");
    ASSERT_TRUE(refused.is_error());
    EXPECT_EQ(refused.error().message(), "cannot save " + target + ": the file is read-only");
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0444));
    EXPECT_EQ(entries(), 1u);
}

namespace {

// A signal handler receives nothing but the signal number, so the count has to be a global. The
// test sets it to zero before use.
int interrupts_seen = 0;
extern "C" void count_interrupt(int) { ++interrupts_seen; }

}

TEST_F(AtomicFileTest, AnInterruptStopsTheSaveAndReachesTheHandlerItFound)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    // This has to come before create, so that the save finds this handler in place and can hand
    // the signal back to it. The previous one is restored at the end for the tests that follow.
    auto const previous = std::signal(SIGINT, count_interrupt);
    interrupts_seen = 0;
    {
        auto file = AtomicFile::create(target);
        ASSERT_FALSE(file.is_error());
        ASSERT_FALSE(file.value().write("half a dra").is_error());
        // The target and the temporary. This makes the count of one at the end proof that the
        // temporary was removed.
        EXPECT_EQ(entries(), 2u);
        // raise returns only after the handler has run, so the next write already knows of the
        // signal.
        std::raise(SIGINT);
        EXPECT_EQ(interrupts_seen, 0) << "the save's own handler takes the signal first";
        auto stopped = file.value().write("wing");
        ASSERT_TRUE(stopped.is_error());
        EXPECT_EQ(stopped.error().message(), "cannot save " + target + ": stopped by an interrupt (SIGINT); the previous file is kept");
    }
    // The count was still 0 inside the block, so the held signal is passed on once, by the time
    // the file is gone.
    EXPECT_EQ(interrupts_seen, 1);
    std::signal(SIGINT, previous);
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, ASaveEndedBySignalInAChildLeavesNoTemporaryAndSaysWhy)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    auto terminated_while_saving = [&] {
        // With the default action in place, the signal the save passes on ends the child, which is
        // the outcome expected below.
        std::signal(SIGTERM, SIG_DFL);
        {
            auto file = AtomicFile::create(target);
            static_cast<void>(file.value().write("half a dra"));
            std::raise(SIGTERM);
            static_cast<void>(file.value().write("wing"));
        }
        // Reached only if the signal did not end the child. Exit code 0 then fails the
        // KilledBySignal check.
        std::_Exit(0);
    };
    // The text is a regular expression matched against the child's error output, hence the escaped
    // parentheses.
    EXPECT_EXIT(terminated_while_saving(), testing::KilledBySignal(SIGTERM),
        "drawing.dxf is not saved: stopped by a request to end the program \\(SIGTERM\\); the previous file is kept");
    // The file size limit: without the save's handler, SIGXFSZ would kill the child without a word.
    auto beyond_the_size_limit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops, and only in the child. The 5000 bytes written below go past
        // these 1000.
        limit.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool said_why = false;
        {
            auto saved = write_file_atomically(target, std::string(5000, 'x'));
            // Both halves are required: the signal that stopped the save and the system's text for
            // the failed write.
            said_why = saved.is_error() && saved.error().message().find("(stopped by the file size limit of this process (SIGXFSZ)): File too large") != std::string::npos;
        }
        // A failed expectation in the child would not count in the parent, so the verdict travels
        // as the exit code.
        std::_Exit(said_why ? 0 : 1);
    };
    EXPECT_EXIT(beyond_the_size_limit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

// Around the cache the bytes go in whole blocks and the last part through it; on tmpfs, which
// takes no direct writes, all of them through it. Either way the file holds exactly what was written.
TEST_F(AtomicFileTest, AFileWrittenAroundTheCacheHoldsEveryByteInOrder)
{
    std::size_t const mib = std::size_t { 1 } << 20;
    struct Case {
        std::size_t size;
        std::size_t piece;
    };
    // The sizes cover an empty file, less than a block, whole blocks and whole blocks with a rest.
    // In the last case the pieces do not end on block borders: three of 3 MiB + 7 bytes leave 102
    // bytes for a fourth write.
    Case const cases[] = { { 0, 1 }, { 1, 1 }, { 4096, 4096 }, { 4 * mib, 4 * mib }, { 4 * mib + 1, 1000 }, { 9 * mib + 123, 3 * mib + 7 } };
    std::string const folders[] = { m_folder.path().string(), "/dev/shm" };
    for (std::string const& folder : folders) {
        if (!fs::is_directory(folder))
            continue;
        // The process id keeps test runs at the same time apart in /dev/shm, which they share.
        // That folder is not the fixture's, so the file is removed by hand after the cases.
        std::string const target = folder + "/tessora-uncached-" + std::to_string(::getpid()) + ".dxf";
        for (Case const& c : cases) {
            std::string contents(c.size, '\0');
            // The i / 4096 term shifts the letters from block to block: byte 0 is 'a' and byte
            // 4096 is 'v', since 28673 % 26 is 21. Neighbouring blocks written in the wrong order
            // would show.
            for (std::size_t i = 0; i < c.size; ++i)
                contents[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
            auto file = AtomicFile::create(target, AtomicFile::Caching::Uncached);
            ASSERT_FALSE(file.is_error()) << file.error().message();
            // For size 0 the loop does not run, so commit alone has to produce the empty file.
            // substr shortens the last piece to what is left.
            for (std::size_t at = 0; at < c.size; at += c.piece)
                ASSERT_FALSE(file.value().write(std::string_view(contents).substr(at, c.piece)).is_error());
            ASSERT_FALSE(file.value().commit().is_error());
            // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
            EXPECT_TRUE(read(target) == contents) << folder << ' ' << c.size;
        }
        fs::remove(target);
    }
}

TEST_F(AtomicFileTest, AFileWrittenAroundTheCacheStillStopsAtTheSizeLimitAndSaysWhy)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    auto beyond_the_size_limit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // 6 MiB, which the nine pieces of 1 MiB below exceed.
        limit.rlim_cur = 6 << 20;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool said_why = false;
        {
            auto file = AtomicFile::create(target, AtomicFile::Caching::Uncached);
            std::string const piece(1 << 20, 'x');
            base::ErrorOr<void> written;
            for (int i = 0; i < 9 && !written.is_error(); ++i)
                written = file.value().write(piece);
            // Bytes still held back may meet the limit only when they are flushed, so an error
            // from commit counts as well.
            if (!written.is_error())
                written = file.value().commit();
            said_why = written.is_error() && written.error().message().find("File too large") != std::string::npos;
        }
        std::_Exit(said_why ? 0 : 1);
    };
    EXPECT_EXIT(beyond_the_size_limit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, ATemporaryLeftByAProcessThatIsGoneIsRemovedByTheNextSave)
{
    auto const target = path("drawing.dxf");
    // The child ends at once and is waited for, because an ended process keeps its id until its
    // parent collects it. After that the id names no process.
    pid_t const gone = ::fork();
    if (gone == 0)
        std::_Exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    std::string const gone_id = std::to_string(gone);
    // The process that started this test, which is still running and is not the one saving.
    std::string const alive_id = std::to_string(::getppid());
    // Only the first name may be removed. The others each break one condition: the process still
    // lives, the temporary belongs to another target, or the id is not a number.
    for (std::string const& name : { "drawing.dxf.saving-" + gone_id + "-Ab12Cd", "drawing.dxf.saving-" + alive_id + "-Ab12Cd",
             "other.dxf.saving-" + gone_id + "-Ab12Cd", std::string("drawing.dxf.saving-notapid-Ab12Cd") })
        std::ofstream(path(name.c_str())) << "left over";
    {
        auto file = AtomicFile::create(target);
        ASSERT_FALSE(file.is_error());
        // The temporary carries the id of the saving process, which is what lets a later save tell
        // a leftover from a save in progress.
        std::string const own = "drawing.dxf.saving-" + std::to_string(::getpid()) + "-";
        bool named_with_the_process = false;
        for (auto const& entry : fs::directory_iterator(m_folder.path()))
            named_with_the_process = named_with_the_process || entry.path().filename().string().starts_with(own);
        EXPECT_TRUE(named_with_the_process);
        ASSERT_FALSE(file.value().write("new").is_error());
        ASSERT_FALSE(file.value().commit().is_error());
    }
    EXPECT_FALSE(fs::exists(path(("drawing.dxf.saving-" + gone_id + "-Ab12Cd").c_str())));
    EXPECT_TRUE(fs::exists(path(("drawing.dxf.saving-" + alive_id + "-Ab12Cd").c_str())));
    EXPECT_TRUE(fs::exists(path(("other.dxf.saving-" + gone_id + "-Ab12Cd").c_str())));
    EXPECT_TRUE(fs::exists(path("drawing.dxf.saving-notapid-Ab12Cd")));
    EXPECT_EQ(read(target), "new");
}
