// A whole drawing file read into memory, whose bytes stay as they were read however the file
// changes afterwards.
#pragma once

#include "host/base/ErrorOr.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dxf {

class FileContents {
public:
    // Called after each read with the bytes read so far: where a test changes the file under the reader.
    using ReadObserver = std::function<void(std::size_t bytes_read)>;

    // Fails with a message for a file that is no regular file, one larger than the machine's
    // memory, one the memory cannot be found for, and one whose size changes while it is read.
    static base::ErrorOr<FileContents> read(std::string const& path, ReadObserver const& after_each_read = {});

    std::string_view bytes() const { return { m_data.get(), m_size }; }

    // The memory of the bytes, unmapped with its owner.
    struct Unmap {
        std::size_t size;
        void operator()(char* data) const;
    };
    using Memory = std::unique_ptr<char, Unmap>;

private:
    FileContents(Memory data, std::size_t size)
        : m_data(std::move(data))
        , m_size(size)
    {
    }

    Memory m_data;
    std::size_t m_size;
};

}
