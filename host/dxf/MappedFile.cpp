// mmap of a drawing: one read of the whole file without copying it.
#include "host/dxf/MappedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace dxf {

namespace {

// Closes the descriptor on every path out of open; the mapping outlives it.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}

base::ErrorOr<MappedFile> MappedFile::open(std::string const& path)
{
    // On the error returns below errno is read while the result is built, before the destructor's
    // close can change it.
    Descriptor const file { ::open(path.c_str(), O_RDONLY | O_CLOEXEC) };
    if (file.fd < 0)
        return base::Error::from_errno(path, errno);
    struct stat status;
    if (::fstat(file.fd, &status) != 0)
        return base::Error::from_errno(path, errno);
    if (!S_ISREG(status.st_mode))
        return base::Error::from_string(path + ": not a regular file");
    auto const size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file becomes a null mapping, which the destructor
    // skips.
    if (size == 0)
        return MappedFile(nullptr, 0);
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (data == MAP_FAILED)
        return base::Error::from_errno(path, errno);
    ::madvise(data, size, MADV_SEQUENTIAL);
    return MappedFile(data, size);
}

// The source is left null and empty, so that only one owner unmaps the memory.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

// The old mapping passes to other and is unmapped when that is destroyed; assigning an object to
// itself changes nothing.
MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    return *this;
}

MappedFile::~MappedFile()
{
    if (m_data)
        ::munmap(m_data, m_size);
}

}
