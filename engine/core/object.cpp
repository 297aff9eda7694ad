/*
 * Gives each living object a slot in one shared table, so a handle can be checked without touching
 * memory that may be gone. Construction takes a slot, destruction empties it for reuse, and
 * resolve() compares generations.
 */
#include "engine/core/object.hpp"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    // Slot 0 is a placeholder that is never handed out, so a default Handle resolves to nullptr.
    std::vector<Slot> slots {Slot {}};
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;

    Handle add(Object* object)
    {
        std::uint32_t index;
        if (freeSlots.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        } else {
            index = freeSlots.back();
            freeSlots.pop_back();
        }
        slots[index].object = object;
        ++live;
        return {index, slots[index].generation};
    }

    void remove(Handle handle)
    {
        Slot& slot = slots[handle.index];
        slot.object = nullptr;
        // A handle {5, 1} stops matching once slot 5 moves to generation 2, even after a new
        // object takes the slot.
        ++slot.generation;
        freeSlots.push_back(handle.index);
        --live;
    }
};

Registry& registry()
{
    // Built on first use, so objects constructed during static initialisation find it ready.
    static Registry s_registry;
    return s_registry;
}

}

Object::Object()
    : m_handle(registry().add(this))
{
}

Object::Object(const Object&)
    : Object()
{
}

Object::~Object()
{
    registry().remove(m_handle);
}

Object* Object::resolve(Handle handle)
{
    auto& slots = registry().slots;
    if (handle.index == 0 || handle.index >= slots.size())
        return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t Object::liveCount()
{
    return registry().live;
}

}
