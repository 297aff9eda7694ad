#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <functional>

namespace engine {

// A tap bound to an operation of another component. The target is a
// reference, so a copied button calls the copy of its target.
class Button : public Cloneable<Button> {
public:
    bool interactable = true;

    template<typename T>
    void bind(T* target, void (T::*operation)())
    {
        m_target = target;
        m_action = [operation](Component& c) { (static_cast<T&>(c).*operation)(); };
    }

    template<typename T, typename Arg>
    void bind(T* target, void (T::*operation)(Arg), Arg argument)
    {
        m_target = target;
        m_action = [operation, argument](Component& c) { (static_cast<T&>(c).*operation)(argument); };
    }

    Component* target() const { return m_target.get(); }
    bool receivesTaps() const override { return true; }
    // What a tap does; tests and tools call it directly too.
    void press();

protected:
    void onTapped() override { press(); }

private:
    Ref<Component> m_target;
    std::function<void(Component&)> m_action;
};

}
