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

// One read(2) of up to wanted bytes, repeated when a signal interrupts it; 0 at the end of the file.
base::ErrorOr<std::size_t> read_some(int fd, std::string const& path, char* into, std::size_t wanted)
{
    while (true) {
        ssize_t const got = ::read(fd, into, wanted);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return base::Error::from_errno(path, errno);
    }
}

}

base::ErrorOr<FileContents> FileContents::read(std::string const& path, ReadObserver const& after_each_read, StartCheck const& check_start)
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
    // A file of gigabytes of zeros, or anything else that is no drawing, is told by its start:
    // refused there, it costs neither the memory nor the time of reading it whole.
    std::string first_bytes;
    if (check_start) {
        first_bytes.resize(std::min(size, start_size));
        for (std::size_t got = 0; got < first_bytes.size();) {
            std::size_t const more = TRY(read_some(file.fd(), path, first_bytes.data() + got, first_bytes.size() - got));
            if (more == 0)
                return changed(path);
            got += more;
            if (after_each_read)
                after_each_read(got);
        }
        TRY(check_start(first_bytes));
    }
    FileContents::Memory data = allocate(std::max<std::size_t>(size, 1));
    if (!data)
        return base::Error::from_string(path + ": there is not enough memory to read the file of " + std::to_string(size) + " bytes");
    std::copy(first_bytes.begin(), first_bytes.end(), data.get());
    std::size_t done = first_bytes.size();
    while (true) {
        // One byte beyond the size, so that a file that grew is noticed as well.
        std::size_t const wanted = done < size ? std::min(read_size, size - done) : 1;
        char spare;
        char* const into = done < size ? data.get() + done : &spare;
        std::size_t const got = TRY(read_some(file.fd(), path, into, wanted));
        if (got == 0)
            break;
        if (done >= size)
            return changed(path);
        done += got;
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
