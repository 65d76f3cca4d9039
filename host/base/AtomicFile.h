// Writes a file so that readers see either the old contents or the new ones, never a torn file.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/SaveSignalGuard.h"

#include <memory>
#include <string>
#include <string_view>

namespace base {

// Writes go to a temporary file beside the target; commit() flushes it to disk and renames it
// over the target. Destroying an uncommitted AtomicFile removes the temporary and leaves the
// target untouched, so a failed save never loses the previous file.
//
// A symbolic link is saved through: its final target is replaced and the link stays. An existing
// file keeps its mode, and its owner and group where the process may set them; a read-only file
// is refused. SIGINT, SIGTERM and SIGXFSZ during the write stop it with an error (see
// SaveSignalGuard). The temporary's name holds the process id, "plan.dxf.saving-1234-Ab12Cd", so
// that one left by a killed process is removed by the next save of the same file.
class AtomicFile {
public:
    static ErrorOr<AtomicFile> create(std::string target_path);

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(AtomicFile const&) = delete;
    ~AtomicFile();

    ErrorOr<void> write(std::string_view bytes);
    ErrorOr<void> commit();

    // The file the bytes go to: the target, or the end of the chain of links it names.
    std::string const& target_path() const { return m_target_path; }

private:
    AtomicFile(std::string target_path, std::string temporary_path, int fd, std::unique_ptr<SaveSignalGuard> guard);
    ErrorOr<void> check_signals() const;

    std::string m_target_path;
    std::string m_temporary_path;
    int m_fd { -1 };
    // Ends after the destructor has closed and removed the temporary, re-raising what it caught.
    std::unique_ptr<SaveSignalGuard> m_guard;
};

ErrorOr<void> write_file_atomically(std::string const& path, std::string_view contents);

}
