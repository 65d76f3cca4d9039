// Error values of the host core: a message a user can act on, carried by ErrorOr.
#pragma once

#include <string>
#include <utility>

namespace base {

class Error {
public:
    static Error from_string(std::string message) { return Error(std::move(message)); }
    // An operating-system failure, with the reason strerror gives for errno.
    static Error from_errno(std::string const& what, int error_number);

    std::string const& message() const { return m_message; }

private:
    explicit Error(std::string message)
        : m_message(std::move(message))
    {
    }

    std::string m_message;
};

}
