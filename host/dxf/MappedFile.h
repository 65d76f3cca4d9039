// A whole file mapped read-only into memory, unmapped with its owner.
#pragma once

#include "host/base/ErrorOr.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dxf {

class MappedFile {
public:
    static base::ErrorOr<MappedFile> open(std::string const& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    // Valid while the MappedFile lives; empty for an empty file.
    std::string_view bytes() const { return { static_cast<char const*>(m_data), m_size }; }

private:
    MappedFile(void* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    void* m_data;
    std::size_t m_size;
};

}
