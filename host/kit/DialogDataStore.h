// Remembered values of dialogs: numbers and texts by dialog and value name, kept in the per-user
// store, so they outlive the dialog and every drawing.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/rx/RegistryFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

class DialogDataStore {
public:
    explicit DialogDataStore(rx::RegistryFile& user_store)
        : m_store(user_store)
    {
    }

    // Absent when never set; a value that was stored as text, or is not a 32-bit number (unsigned,
    // or signed and read as its unsigned bit pattern), is absent as a number.
    std::optional<std::uint32_t> number(std::string_view dialog, std::string_view name) const;
    std::optional<std::string> text(std::string_view dialog, std::string_view name) const;
    // Every change is written through to the store's file.
    base::ErrorOr<void> set_number(std::string_view dialog, std::string_view name, std::uint32_t);
    base::ErrorOr<void> set_text(std::string_view dialog, std::string_view name, std::string_view);

private:
    rx::RegistryFile& m_store;
};

}
