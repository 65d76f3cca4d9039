// Runs the check scripts with the system's Python, where Debian's ezdxf is installed.
#include "tests/tools/DxfChecks.h"

#include "tests/tools/TestPaths.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace test_tools {

namespace {

// Single quotes keep every byte of a path as it is, except a single quote itself.
std::string quoted(std::string const& text)
{
    std::string result = "'";
    // A quote inside the text closes the string, adds an escaped quote and reopens it: a'b becomes
    // 'a'\''b'.
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The command goes through a shell, so callers must pass arguments already quoted and separated by
// spaces. Error output joins standard output, so a Python traceback ends up in the result as well.
CheckResult run_script(std::string const& script, std::string const& arguments)
{
    std::string const command = "/usr/bin/python3 " + quoted(source_path("tests/tools/" + script)) + " " + arguments + " 2>&1";
    CheckResult result;
    FILE* const pipe = ::popen(command.c_str(), "r");
    // Without a pipe the status keeps its initial -1, so clean() is false.
    if (!pipe) {
        result.output = "cannot run " + command;
        return result;
    }
    std::array<char, 4096> buffer;
    std::size_t read;
    // Reading to the end before pclose lets a script with much output finish instead of blocking
    // on a full pipe or writing to a closed one.
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), read);
    int const status = ::pclose(pipe);
    // An exit code of 2 gives status 2; a script killed by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}

CheckResult ezdxf_check(std::string const& dxf_path) { return run_script("ezdxf_check.py", quoted(dxf_path)); }

CheckResult librecad_check(std::string const& dxf_path, std::string const& out_dir)
{
    return run_script("librecad_check.py", quoted(dxf_path) + " " + quoted(out_dir));
}

CheckResult dxf_compare(std::string const& before_path, std::string const& after_path)
{
    return run_script("dxf_compare.py", quoted(before_path) + " " + quoted(after_path));
}

CheckResult site_systems_dump(std::string const& dxf_path) { return run_script("site_systems_dump.py", quoted(dxf_path)); }

std::string test_output_folder(std::string const& name)
{
    auto const folder = std::filesystem::path(binary_path("test-output")) / name;
    // An existing folder is no error, and files from earlier runs stay in it.
    std::filesystem::create_directories(folder);
    return folder.string();
}

}
