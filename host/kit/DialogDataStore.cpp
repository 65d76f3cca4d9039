// Dialog values in the per-user store: one key per dialog, numbers and texts kept apart by a prefix.
#include "host/kit/DialogDataStore.h"

#include <charconv>

namespace kit {

namespace {

// The key of a dialog's values in the per-user store.
std::string key_of(std::string_view dialog) { return "Dialogs\\" + std::string(dialog); }

// Numbers and texts of the same name stay apart, as the kit keeps them in two kinds of values.
std::string number_name(std::string_view name) { return "#" + std::string(name); }
std::string text_name(std::string_view name) { return "$" + std::string(name); }

}

std::optional<std::uint32_t> DialogDataStore::number(std::string_view dialog, std::string_view name) const
{
    auto const stored = m_store.value(key_of(dialog), number_name(name));
    if (!stored)
        return std::nullopt;
    std::uint32_t value = 0;
    auto const [end, error] = std::from_chars(stored->data(), stored->data() + stored->size(), value);
    if (error != std::errc {} || end != stored->data() + stored->size())
        return std::nullopt;
    return value;
}

std::optional<std::string> DialogDataStore::text(std::string_view dialog, std::string_view name) const
{
    return m_store.value(key_of(dialog), text_name(name));
}

base::ErrorOr<void> DialogDataStore::set_number(std::string_view dialog, std::string_view name, std::uint32_t value)
{
    return m_store.set_value(key_of(dialog), number_name(name), std::to_string(value));
}

base::ErrorOr<void> DialogDataStore::set_text(std::string_view dialog, std::string_view name, std::string_view value)
{
    return m_store.set_value(key_of(dialog), text_name(name), value);
}

}
