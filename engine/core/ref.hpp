#pragma once

#include "engine/core/object.hpp"

#include <cassert>

namespace engine {

// A weak handle to a view or component: reads as empty once the target is destroyed.
template<typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { *this = target; }
    Ref& operator=(T* target)
    {
        m_handle = target ? static_cast<const Object*>(target)->handle() : Handle {};
        return *this;
    }

    T* get() const { return static_cast<T*>(Object::resolve(m_handle)); }
    T* operator->() const
    {
        T* target = get();
        assert(target && "dereferencing an empty Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { m_handle = {}; }
    Handle handle() const { return m_handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    Handle m_handle;
};

}
