#pragma once

#include "engine/core/coroutine.hpp"

#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a suspended routine waits for. `stamp` is the frame (or fixed tick)
// in which it started waiting, so that it never resumes twice in one phase.
struct Wait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, FixedTick };
    Kind kind = Kind::None;
    double seconds = 0.0;
    double dueTime = -1.0;
    std::uint64_t stamp = 0;
};

// A timed routine: a coroutine that suspends on seconds(), nextFrame(),
// endOfFrame() or fixedTick(). The owning component resumes and destroys it.
class Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) { }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool done() const { return !m_handle || m_handle.done(); }
    Wait& wait() { return m_handle.promise().wait; }
    void resume() { m_handle.resume(); }

private:
    explicit Routine(Handle handle) : m_handle(handle) { }
    void destroy()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

struct WaitAwaiter {
    Wait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = wait; }
    void await_resume() const noexcept { }
};

inline WaitAwaiter seconds(double duration) { return {{Wait::Kind::Seconds, duration}}; }
inline WaitAwaiter nextFrame() { return {{Wait::Kind::NextFrame}}; }
inline WaitAwaiter endOfFrame() { return {{Wait::Kind::EndOfFrame}}; }
inline WaitAwaiter fixedTick() { return {{Wait::Kind::FixedTick}}; }

}
