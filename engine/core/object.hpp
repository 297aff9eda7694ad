#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Identifies an object for weak references: a slot index and the slot's
// generation, so that a handle to a destroyed object never resolves again.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(Handle, Handle) = default;
};

// Base of views and components: registers itself so that weak references
// can tell whether it is still alive. A copy is a new object with its own handle.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle handle() const { return m_handle; }

    // nullptr when the object has been destroyed.
    static Object* resolve(Handle handle);
    static std::size_t liveCount();

private:
    Handle m_handle;
};

}
