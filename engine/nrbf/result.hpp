#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

// What went wrong and where: the byte offset in the stream being read (for a
// writer error, the offset in the output reached so far).
struct Error {
    std::size_t offset = 0;
    std::string message;

    std::string describe() const { return "at byte " + std::to_string(offset) + ": " + message; }
};

// The value of an operation that can fail on bad input, or its error.
template <class T>
class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        assert(ok() && "reading the value of a failed result");
        return std::get<0>(m_state);
    }
    const T& value() const&
    {
        assert(ok() && "reading the value of a failed result");
        return std::get<0>(m_state);
    }
    T&& value() &&
    {
        assert(ok() && "reading the value of a failed result");
        return std::get<0>(std::move(m_state));
    }
    const Error& error() const
    {
        assert(!ok() && "reading the error of a successful result");
        return std::get<1>(m_state);
    }

    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

private:
    std::variant<T, Error> m_state;
};

}
