// Reading a drawing file: one larger than memory, one the memory cannot be found for, and one that
// another program changes while it is read fail with a message, never with a signal or an abort.
#include "host/dxf/FileContents.h"
#include "host/dxf/Loader.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace dxf;

namespace {

// Typed off_t so that products such as 3 * gibibyte are computed in the type ftruncate takes; in a
// 32-bit int, three times 1 << 30 would overflow.
constexpr off_t gibibyte = off_t { 1 } << 30;

// Sets the length without writing data, so on a file system with sparse files even 64 GiB takes
// almost no disk space. A failed ASSERT here leaves only this helper; the calling test goes on.
void make_sparse(std::string const& path, off_t size)
{
    int const fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

void make_file(std::string const& path, std::size_t size)
{
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

// GCC defines a macro, while Clang answers through __has_feature. The inner #if is nested because
// a preprocessor without __has_feature could not parse the call in the same condition.
bool address_sanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

}

TEST(FileContents, AFileLargerThanMemoryFailsWithAMessage)
{
    TemporaryFolder folder;
    std::string const path = folder.file("huge.dxf");
    make_sparse(path, 64 * gibibyte);
    auto loaded = load_file(path);
    ASSERT_TRUE(loaded.is_error());
    // The amount of memory differs between computers, so only the text before and after it is
    // compared.
    EXPECT_TRUE(loaded.error().message().starts_with(path + ": the file is 64 GiB, more than the ")) << loaded.error().message();
    EXPECT_TRUE(loaded.error().message().ends_with(" of memory of this computer")) << loaded.error().message();
}

TEST(FileContents, MemoryThatCannotBeHadIsAMessageNotAnAbort)
{
    if (address_sanitizer())
        GTEST_SKIP() << "the address sanitizer needs all of the address space it reserved";
    TemporaryFolder folder;
    std::string const path = folder.file("large.dxf");
    make_sparse(path, 3 * gibibyte);
    // In a child whose address space is too small for the file.
    auto read_in_small_address_space = [&] {
        rlimit limit {};
        // 1 GiB of address space against a file of 3 GiB: no buffer or mapping of the whole file
        // can fit. The hard limit is lowered too, which an unprivileged process cannot undo, so
        // this must happen in the child.
        limit.rlim_cur = limit.rlim_max = rlim_t { 1 } << 30;
        ::setrlimit(RLIMIT_AS, &limit);
        auto read = FileContents::read(path);
        bool const refused = read.is_error() && read.error().message() == path + ": there is not enough memory to read the file of 3221225472 bytes";
        // The exit code carries the result to the parent, where an expectation that failed in the
        // child would not be counted. A signal or an abort gives no exit code 0 and fails the test
        // as well.
        std::_Exit(refused ? 0 : 1);
    };
    EXPECT_EXIT(read_in_small_address_space(),
        testing::ExitedWithCode(0), "");
}

TEST(FileContents, ADrawingTooLargeForTheMemoryLeftFailsItsLoadWithAMessage)
{
    if (address_sanitizer())
        GTEST_SKIP() << "the address sanitizer needs all of the address space it reserved";
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 200000; ++i)
        text += "0\nLINE\n8\n0\n10\n" + std::to_string(i) + "\n20\n0\n11\n1\n21\n1\n";
    text += "0\nENDSEC\n0\nEOF\n";
    // In a child whose address space leaves a few megabytes beyond what it holds already.
    auto load_in_little_memory = [&] {
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        // The first field of statm is the total size of the process in pages, which already
        // includes the text built above.
        statm >> pages;
        rlimit limit {};
        // With pages of 4096 bytes and 10000 of them in use, the limit is 40960000 + 16777216
        // bytes. The 16 MiB left come to about 83 bytes for each of the 200000 lines.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + (std::size_t { 16 } << 20));
        ::setrlimit(RLIMIT_AS, &limit);
        auto loaded = load_text(text, "plan.dxf");
        bool const refused = loaded.is_error() && loaded.error().message() == "plan.dxf: there is not enough memory to load the drawing";
        std::_Exit(refused ? 0 : 1);
    };
    EXPECT_EXIT(load_in_little_memory(), testing::ExitedWithCode(0), "");
}

TEST(FileContents, AFileThatShrinksOrGrowsWhileItIsReadIsAnError)
{
    TemporaryFolder folder;
    std::string const path = folder.file("changing.dxf");
    struct Case {
        char const* what;
        void (*change)(std::string const& path);
    };
    Case const cases[] {
        { "truncated", [](std::string const& file) { ASSERT_EQ(::truncate(file.c_str(), 1000), 0); } },
        { "emptied", [](std::string const& file) { ASSERT_EQ(::truncate(file.c_str(), 0), 0); } },
        { "grown", [](std::string const& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "more"; } },
        { "rewritten in place", [](std::string const& file) {
             std::fstream rewrite(file, std::ios::binary | std::ios::in | std::ios::out);
             // Seven bytes at 15 MiB, inside the 20 MiB file, so the size stays the same and a
             // comparison of sizes alone would miss this change.
             rewrite.seekp(std::streamoff { 15 } << 20);
             rewrite << "changed";
         } },
    };
    for (auto const& c : cases) {
        // Made anew for each case, as the case before has changed the file.
        make_file(path, std::size_t { 20 } << 20);
        // An hour old, so that a change is a new modification time however coarse the clock.
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
        bool changed = false;
        auto read = FileContents::read(path, [&](std::size_t) {
            // The callback may run more than once during a read; the exchange lets the change
            // happen only the first time, so "grown" appends once.
            if (!std::exchange(changed, true))
                c.change(path);
        });
        // Without this, an error that came before the callback ran could pass for a detected
        // change.
        ASSERT_TRUE(changed) << c.what;
        ASSERT_TRUE(read.is_error()) << c.what;
        EXPECT_EQ(read.error().message(), path + ": the file changed while it was read") << c.what;
    }
    // The counterpart: a file left alone is read whole, so the errors above do come from the
    // changes.
    make_file(path, 12345);
    auto whole = FileContents::read(path);
    ASSERT_FALSE(whole.is_error()) << whole.error().message();
    EXPECT_EQ(whole.value().bytes(), std::string(12345, 'x'));
}
