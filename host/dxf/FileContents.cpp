// A drawing is read with read(2), not mapped: a mapped file that another program truncates kills
// the reader with SIGBUS at the first page past the new end, taking every open drawing with it.
#include "host/dxf/FileContents.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dxf {

namespace {

// Reads of a few megabytes keep the calls few and let the file cache hand over large pieces.
constexpr std::size_t read_size = std::size_t { 8 } << 20;

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    Descriptor(Descriptor const&) = delete;
    Descriptor& operator=(Descriptor const&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

std::size_t memory_size()
{
    long const pages = ::sysconf(_SC_PHYS_PAGES);
    long const page_size = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && page_size > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size) : SIZE_MAX;
}

std::string gibibytes(std::size_t bytes)
{
    double const value = static_cast<double>(bytes) / double(std::size_t { 1 } << 30);
    char text[32];
    std::snprintf(text, sizeof text, value < 10 ? "%.1f GiB" : "%.0f GiB", value);
    return text;
}

// Anonymous memory faulted in at once: a drawing of a hundred megabytes read into fresh memory a
// page fault at a time costs as much as the reading itself. (Huge pages would save more on an idle
// machine, but on a busy one the kernel compacts memory to find them and a load takes twice as long.)
FileContents::Memory allocate(std::size_t size)
{
    void* const data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (data == MAP_FAILED)
        return FileContents::Memory(nullptr, { 0 });
    return FileContents::Memory(static_cast<char*>(data), { size });
}

base::Error changed(std::string const& path) { return base::Error::from_string(path + ": the file changed while it was read"); }

}

base::ErrorOr<FileContents> FileContents::read(std::string const& path, ReadObserver const& after_each_read)
{
    Descriptor const file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0)
        return base::Error::from_errno(path, errno);
    struct stat status;
    if (::fstat(file.fd(), &status) != 0)
        return base::Error::from_errno(path, errno);
    if (!S_ISREG(status.st_mode))
        return base::Error::from_string(path + ": not a regular file");
    auto const size = static_cast<std::size_t>(status.st_size);
    // A drawing is held in memory whole and its database takes as much again: a file larger than
    // the machine's memory cannot be loaded, and trying would only push everything else out.
    if (size > memory_size())
        return base::Error::from_string(path + ": the file is " + gibibytes(size) + ", more than the " + gibibytes(memory_size()) + " of memory of this computer");
    FileContents::Memory data = allocate(std::max<std::size_t>(size, 1));
    if (!data)
        return base::Error::from_string(path + ": there is not enough memory to read the file of " + std::to_string(size) + " bytes");
    std::size_t done = 0;
    while (true) {
        // One byte beyond the size, so that a file that grew is noticed as well.
        std::size_t const wanted = done < size ? std::min(read_size, size - done) : 1;
        char spare;
        char* const into = done < size ? data.get() + done : &spare;
        ssize_t const got = ::read(file.fd(), into, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return base::Error::from_errno(path, errno);
        if (got == 0)
            break;
        if (done >= size)
            return changed(path);
        done += static_cast<std::size_t>(got);
        if (after_each_read)
            after_each_read(done);
    }
    // A file rewritten in place keeps its size but not its modification time.
    struct stat after;
    if (done != size || ::fstat(file.fd(), &after) != 0 || after.st_mtim.tv_sec != status.st_mtim.tv_sec || after.st_mtim.tv_nsec != status.st_mtim.tv_nsec)
        return changed(path);
    return FileContents(std::move(data), size);
}

void FileContents::Unmap::operator()(char* data) const { ::munmap(data, size); }

}
