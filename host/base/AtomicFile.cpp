// Temporary file, fsync and rename: the crash-safe way to replace a file on POSIX.
#include "host/base/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace base {

namespace {

std::string folder_of(std::string const& path)
{
    auto const slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

}

ErrorOr<AtomicFile> AtomicFile::create(std::string target_path)
{
    std::string temporary_path = target_path + ".XXXXXX";
    int const fd = ::mkstemp(temporary_path.data());
    if (fd < 0)
        return Error::from_errno("cannot create a temporary file beside " + target_path, errno);
    // mkstemp makes the file private; a saved drawing gets the permissions of any new file.
    mode_t const mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return AtomicFile(std::move(target_path), std::move(temporary_path), fd);
}

AtomicFile::AtomicFile(std::string target_path, std::string temporary_path, int fd)
    : m_target_path(std::move(target_path))
    , m_temporary_path(std::move(temporary_path))
    , m_fd(fd)
{
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : m_target_path(std::move(other.m_target_path))
    , m_temporary_path(std::move(other.m_temporary_path))
    , m_fd(std::exchange(other.m_fd, -1))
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

ErrorOr<void> AtomicFile::write(std::string_view bytes)
{
    VERIFY(m_fd >= 0);
    while (!bytes.empty()) {
        ssize_t const written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Error::from_errno("cannot write " + m_target_path, errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

ErrorOr<void> AtomicFile::commit()
{
    VERIFY(m_fd >= 0);
    if (::fsync(m_fd) != 0)
        return Error::from_errno("cannot flush " + m_target_path, errno);
    int const fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return Error::from_errno("cannot close " + m_target_path, errno);
    if (::rename(m_temporary_path.c_str(), m_target_path.c_str()) != 0)
        return Error::from_errno("cannot replace " + m_target_path, errno);
    m_temporary_path.clear();
    return sync_folder(folder_of(m_target_path));
}

ErrorOr<void> write_file_atomically(std::string const& path, std::string_view contents)
{
    auto file = TRY(AtomicFile::create(path));
    TRY(file.write(contents));
    return file.commit();
}

}
