// Temporary file, fsync and rename: the crash-safe way to replace a file on POSIX.
#include "host/base/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace base {

namespace {

constexpr std::string_view temporary_marker = ".saving-";
// Writes around the cache must start at, and be as long as, a multiple of the device's logical
// block, which is at most 4 kB; and the buffer must lie at one.
constexpr std::size_t block_alignment = 4096;
constexpr std::size_t uncached_buffer_size = std::size_t { 4 } << 20;
// As the kernel follows links in a path.
constexpr int max_link_hops = 40;

std::string folder_of(std::string const& path)
{
    auto const slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(std::string const& path)
{
    auto const slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A rename is durable only once the folder that holds the name is on disk too.
ErrorOr<void> sync_folder(std::string const& folder)
{
    int const fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Error::from_errno("cannot open folder " + folder, errno);
    int const result = ::fsync(fd);
    int const saved_errno = errno;
    ::close(fd);
    if (result != 0)
        return Error::from_errno("cannot flush folder " + folder, saved_errno);
    return {};
}

// The file a path names at the end of its links; the path itself when it is no link, or names nothing yet.
ErrorOr<std::string> final_target(std::string path)
{
    for (int hop = 0; hop < max_link_hops; ++hop) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        ssize_t const length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0)
            return Error::from_errno("cannot read the link " + path, errno);
        link.resize(static_cast<std::size_t>(length));
        // A relative link names a file beside it.
        path = link.starts_with('/') || path.find('/') == std::string::npos ? link : folder_of(path) + "/" + link;
    }
    return Error::from_errno("cannot save " + path, ELOOP);
}

// Temporaries of this file left by processes that are gone, after a kill or a power cut.
void remove_abandoned_temporaries(std::string const& target)
{
    std::string const prefix = name_of(target) + std::string(temporary_marker);
    std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(folder_of(target).c_str()), ::closedir);
    if (!folder)
        return;
    while (dirent const* entry = ::readdir(folder.get())) {
        std::string_view const name = entry->d_name;
        if (!name.starts_with(prefix))
            continue;
        std::string_view const rest = name.substr(prefix.size());
        std::size_t const dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos || rest.substr(0, dash).find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        pid_t const owner = static_cast<pid_t>(std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10));
        // Only a process that no longer exists has given its temporary up.
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
    }
}

// A new file gets the permissions of any new file; one saved over keeps its own, and its owner
// where the process may give it.
void take_permissions(int fd, std::optional<struct stat> const& existing)
{
    if (!existing) {
        mode_t const mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        return;
    }
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid) != 0) {
        // Neither owner nor group is the process's to give: the file becomes the saver's, as a new one would.
    }
    // After the owner, whose change clears the set-user-id and set-group-id bits.
    ::fchmod(fd, existing->st_mode & 07777);
}

bool set_uncached(int fd, bool uncached)
{
    int const flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, uncached ? flags | O_DIRECT : flags & ~O_DIRECT) == 0;
}

bool is_read_only(std::string const& path, struct stat const& status)
{
    // A file without any write permission is read-only even to a process that may write it anyway.
    return (status.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

}

ErrorOr<AtomicFile> AtomicFile::create(std::string path, Caching caching)
{
    std::string target_path = TRY(final_target(std::move(path)));
    std::optional<struct stat> existing;
    struct stat status;
    if (::stat(target_path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return Error::from_errno("cannot save " + target_path, EISDIR);
        if (!S_ISREG(status.st_mode))
            return Error::from_string("cannot save " + target_path + ": it is not a regular file");
        if (is_read_only(target_path, status))
            return Error::from_string("cannot save " + target_path + ": the file is read-only");
        existing = status;
    }
    remove_abandoned_temporaries(target_path);
    auto guard = std::make_unique<SaveSignalGuard>(target_path);
    std::string temporary_path = target_path + std::string(temporary_marker) + std::to_string(::getpid()) + "-XXXXXX";
    int const fd = ::mkostemp(temporary_path.data(), O_CLOEXEC);
    if (fd < 0)
        return Error::from_errno("cannot create a temporary file beside " + target_path, errno);
    take_permissions(fd, existing);
    AtomicFile file(std::move(target_path), std::move(temporary_path), fd, std::move(guard));
    // A file system without direct writes (tmpfs, some network ones) refuses the flag: the file
    // is then written through the cache like any other.
    if (caching == Caching::Uncached && set_uncached(fd, true)) {
        file.m_buffer.reset(static_cast<char*>(std::aligned_alloc(block_alignment, uncached_buffer_size)));
        if (!file.m_buffer)
            set_uncached(fd, false);
    }
    return file;
}

AtomicFile::AtomicFile(std::string target_path, std::string temporary_path, int fd, std::unique_ptr<SaveSignalGuard> guard)
    : m_target_path(std::move(target_path))
    , m_temporary_path(std::move(temporary_path))
    , m_fd(fd)
    , m_guard(std::move(guard))
{
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : m_target_path(std::move(other.m_target_path))
    , m_temporary_path(std::move(other.m_temporary_path))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_buffer(std::move(other.m_buffer))
    , m_buffered(std::exchange(other.m_buffered, 0))
    , m_guard(std::move(other.m_guard))
{
    other.m_temporary_path.clear();
}

AtomicFile::~AtomicFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary_path.empty())
        ::unlink(m_temporary_path.c_str());
}

ErrorOr<void> AtomicFile::check_signals() const
{
    if (auto const signal_number = m_guard->caught())
        return Error::from_string("cannot save " + m_target_path + ": " + SaveSignalGuard::reason(*signal_number) + "; the previous file is kept");
    return {};
}

ErrorOr<void> AtomicFile::write(std::string_view bytes)
{
    VERIFY(m_fd >= 0);
    while (!bytes.empty()) {
        if (!m_buffer)
            return write_through(bytes);
        std::size_t const part = std::min(bytes.size(), uncached_buffer_size - m_buffered);
        std::memcpy(m_buffer.get() + m_buffered, bytes.data(), part);
        m_buffered += part;
        bytes.remove_prefix(part);
        if (m_buffered == uncached_buffer_size)
            TRY(write_buffered_blocks());
    }
    return {};
}

ErrorOr<void> AtomicFile::write_buffered_blocks()
{
    TRY(check_signals());
    ssize_t const written = ::write(m_fd, m_buffer.get(), m_buffered);
    if (written == static_cast<ssize_t>(m_buffered)) {
        m_buffered = 0;
        return check_signals();
    }
    // A file system that takes no direct writes after all, a short write, or an error: the rest
    // goes through the cache, whose writes report any error that stays.
    std::size_t const done = written > 0 ? static_cast<std::size_t>(written) : 0;
    std::memmove(m_buffer.get(), m_buffer.get() + done, m_buffered - done);
    m_buffered -= done;
    return end_uncached();
}

ErrorOr<void> AtomicFile::end_uncached()
{
    auto const buffer = std::move(m_buffer);
    std::size_t const buffered = std::exchange(m_buffered, 0);
    if (!set_uncached(m_fd, false))
        return Error::from_errno("cannot write " + m_target_path, errno);
    return write_through({ buffer.get(), buffered });
}

ErrorOr<void> AtomicFile::write_through(std::string_view bytes)
{
    while (!bytes.empty()) {
        TRY(check_signals());
        ssize_t const written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // SIGXFSZ comes with EFBIG: the message gives both.
            int const saved_errno = errno;
            std::string what = "cannot write " + m_target_path;
            if (auto const signal_number = m_guard->caught())
                what += " (" + SaveSignalGuard::reason(*signal_number) + ")";
            return Error::from_errno(what, saved_errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return check_signals();
}

ErrorOr<void> AtomicFile::commit()
{
    VERIFY(m_fd >= 0);
    if (m_buffer)
        TRY(end_uncached());
    if (::fsync(m_fd) != 0)
        return Error::from_errno("cannot flush " + m_target_path, errno);
    int const fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return Error::from_errno("cannot close " + m_target_path, errno);
    // The last moment a signal can still keep the previous file.
    TRY(check_signals());
    if (::rename(m_temporary_path.c_str(), m_target_path.c_str()) != 0)
        return Error::from_errno("cannot replace " + m_target_path, errno);
    m_temporary_path.clear();
    m_guard->mark_saved();
    return sync_folder(folder_of(m_target_path));
}

ErrorOr<void> write_file_atomically(std::string const& path, std::string_view contents)
{
    auto file = TRY(AtomicFile::create(path));
    TRY(file.write(contents));
    return file.commit();
}

}
