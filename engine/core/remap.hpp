#pragma once

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Maps every view and component of a copied tree to its copy. References
// to something inside the tree move to the copy; others keep their target.
class Remap {
public:
    void reserve(std::size_t count) { m_map.reserve(count); }
    void add(const Object* from, Object* to) { m_map.emplace(from, to); }

    Object* find(const Object* from) const
    {
        auto it = m_map.find(from);
        return it == m_map.end() ? nullptr : it->second;
    }

    template<typename T>
    void operator()(Ref<T>& ref) const
    {
        if (Object* copy = find(ref.get()))
            ref = static_cast<T*>(copy);
    }

    template<typename T>
    void operator()(std::vector<Ref<T>>& refs) const
    {
        for (auto& ref : refs)
            (*this)(ref);
    }

    template<typename A, typename B>
    void operator()(std::pair<A, B>& pair) const
    {
        (*this)(pair.first);
        (*this)(pair.second);
    }

    template<typename A, typename B>
    void operator()(std::vector<std::pair<A, B>>& pairs) const
    {
        for (auto& pair : pairs)
            (*this)(pair);
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

}
