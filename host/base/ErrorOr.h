// A value or an Error; TRY propagates the error to the caller.
#pragma once

#include "host/base/Error.h"
#include "host/base/Verify.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace base {

// Holds either a T at variant index 0 or an Error at index 1, and is_error() tells them apart by
// that index alone. Callers test is_error() first, because value() and error() each VERIFY that
// their own side is held. The void specialization stores just an optional Error, where empty means
// success.
template<typename T>
class [[nodiscard]] ErrorOr {
public:
    ErrorOr(T value)
        : m_storage(std::in_place_index<0>, std::move(value))
    {
    }
    // Lets a function returning ErrorOr<std::string> return a string literal; T and Error are
    // excluded so that they take their own constructors.
    template<typename U>
        requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, T> && !std::is_same_v<std::decay_t<U>, Error>)
    ErrorOr(U&& value)
        : m_storage(std::in_place_index<0>, T(std::forward<U>(value)))
    {
    }
    ErrorOr(Error error)
        : m_storage(std::in_place_index<1>, std::move(error))
    {
    }

    bool is_error() const { return m_storage.index() == 1; }
    explicit operator bool() const { return !is_error(); }

    T& value()
    {
        VERIFY(!is_error());
        return std::get<0>(m_storage);
    }
    T const& value() const
    {
        VERIFY(!is_error());
        return std::get<0>(m_storage);
    }
    // Moves the value out but leaves index 0 active, so is_error() stays false and a second call
    // yields a moved-from T.
    T release_value() { return std::move(value()); }

    Error const& error() const
    {
        VERIFY(is_error());
        return std::get<1>(m_storage);
    }
    Error release_error() { return std::move(std::get<1>(m_storage)); }

private:
    std::variant<T, Error> m_storage;
};

template<>
class [[nodiscard]] ErrorOr<void> {
public:
    // Leaves m_error empty, so "return {};" reports success.
    ErrorOr() = default;
    ErrorOr(Error error)
        : m_error(std::move(error))
    {
    }

    bool is_error() const { return m_error.has_value(); }
    explicit operator bool() const { return !is_error(); }
    void value() const { VERIFY(!is_error()); }
    void release_value() const { value(); }
    Error const& error() const
    {
        VERIFY(is_error());
        return *m_error;
    }
    // Requires is_error() to be true, as TRY checks first: an empty optional must not be
    // dereferenced.
    Error release_error() { return std::move(*m_error); }

private:
    std::optional<Error> m_error;
};

}

// Evaluates an ErrorOr expression; returns its error from the enclosing function, else yields its value.
#define TRY(expression)                                  \
    ({                                                   \
        auto _tessora_result = (expression);             \
        if (_tessora_result.is_error())                  \
            return _tessora_result.release_error();      \
        _tessora_result.release_value();                 \
    })
