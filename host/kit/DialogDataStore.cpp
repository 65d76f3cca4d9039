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

// The text as a number of that type when the whole of it is one.
template<typename Number>
std::optional<Number> whole_number(std::string_view text)
{
    Number value {};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}

std::optional<std::uint32_t> DialogDataStore::number(std::string_view dialog, std::string_view name) const
{
    auto const stored = m_store.value(key_of(dialog), number_name(name));
    if (!stored)
        return std::nullopt;
    // A value edited into the file by hand may be written signed, as a 32-bit value often is:
    // "-1" is the same value as "4294967295".
    if (!stored->empty() && stored->front() == '-') {
        auto const value = whole_number<std::int32_t>(*stored);
        return value ? std::optional(std::uint32_t(*value)) : std::nullopt;
    }
    return whole_number<std::uint32_t>(*stored);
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
