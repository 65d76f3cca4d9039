// Writes a file so that readers see either the old contents or the new ones, never a torn file.
#pragma once

#include "host/base/ErrorOr.h"

#include <string>
#include <string_view>

namespace base {

// Writes go to a temporary file beside the target; commit() flushes it to disk and renames it
// over the target. Destroying an uncommitted AtomicFile removes the temporary and leaves the
// target untouched, so a failed save never loses the previous file.
class AtomicFile {
public:
    static ErrorOr<AtomicFile> create(std::string target_path);

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(AtomicFile const&) = delete;
    ~AtomicFile();

    ErrorOr<void> write(std::string_view bytes);
    ErrorOr<void> commit();

private:
    AtomicFile(std::string target_path, std::string temporary_path, int fd);

    std::string m_target_path;
    std::string m_temporary_path;
    int m_fd { -1 };
};

ErrorOr<void> write_file_atomically(std::string const& path, std::string_view contents);

}
