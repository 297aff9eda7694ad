#pragma once

#include "engine/core/object.hpp"

#include <cassert>
#include <utility>

namespace engine {

class CopyScope;

// What every Ref<T> is underneath: a handle that a template copy can retarget.
class RefBase {
public:
    Handle handle() const { return m_handle; }
    Object* object() const { return Object::resolve(m_handle); }

protected:
    RefBase() = default;
    explicit RefBase(Handle handle) : m_handle(handle) { enlist(); }
    RefBase(const RefBase& other) : m_handle(other.m_handle) { enlist(); }
    RefBase& operator=(const RefBase& other)
    {
        m_handle = other.m_handle;
        enlist();
        return *this;
    }
    ~RefBase() { delist(); }

    void set(Handle handle)
    {
        m_handle = handle;
        enlist();
    }

private:
    friend class CopyScope;

    // NOTE: a Ref made or assigned while a template is being copied joins the
    // copy's scope, which points it at the copy of its target afterwards.
    void enlist();
    void delist();

    Handle m_handle;
};

// A weak handle to a view or component: reads as empty once the target is destroyed.
template<typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) : RefBase(handleOf(target)) { }
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(T* target)
    {
        set(handleOf(target));
        return *this;
    }

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const
    {
        T* target = get();
        assert(target && "dereferencing an empty Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { set({}); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static Handle handleOf(T* target) { return target ? static_cast<const Object*>(target)->handle() : Handle {}; }
};

}
