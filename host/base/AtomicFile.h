// Writes a file so that readers see either the old contents or the new ones, never a torn file.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/SaveSignalGuard.h"

#include <cstdlib>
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
    enum class Caching {
        // Through the page cache, as any write.
        Cached,
        // Around it where the file system allows (O_DIRECT), in whole blocks from a buffer of its
        // own, the last part through the cache. For files of hundreds of megabytes: the kernel
        // then needs no page of memory per 4 kB written, which is slow to get where its pages are
        // cold, and the cache keeps what other programs were using.
        Uncached,
    };
    static ErrorOr<AtomicFile> create(std::string target_path, Caching caching = Caching::Cached);

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(AtomicFile const&) = delete;
    ~AtomicFile();

    ErrorOr<void> write(std::string_view bytes);
    ErrorOr<void> commit();

    // The file the bytes go to: the target, or the end of the chain of links it names.
    std::string const& target_path() const { return m_target_path; }

private:
    struct FreeBuffer {
        void operator()(char* buffer) const { std::free(buffer); }
    };

    AtomicFile(std::string target_path, std::string temporary_path, int fd, std::unique_ptr<SaveSignalGuard> guard);
    ErrorOr<void> check_signals() const;
    ErrorOr<void> write_through(std::string_view bytes);
    // Writes the whole blocks of the buffer around the cache, or, where the file system refuses,
    // through it from then on.
    ErrorOr<void> write_buffered_blocks();
    // Writes what is left in the buffer through the cache and ends writing around it.
    ErrorOr<void> end_uncached();

    std::string m_target_path;
    std::string m_temporary_path;
    int m_fd { -1 };
    // Set while writing around the cache: the bytes not yet written, at a block-aligned address.
    std::unique_ptr<char, FreeBuffer> m_buffer;
    std::size_t m_buffered { 0 };
    // Ends after the destructor has closed and removed the temporary, re-raising what it caught.
    std::unique_ptr<SaveSignalGuard> m_guard;
};

ErrorOr<void> write_file_atomically(std::string const& path, std::string_view contents);

}
