#pragma once

#include "engine/core/forward.hpp"
#include "engine/core/object.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class RefBase;

// The bookkeeping of one template copy. While it is open, every Ref that is
// made or assigned joins it, with the component whose clone made it; once the
// tree is copied, each of them that targets an object of the copied tree is
// pointed at that object's copy, and those that target another object keep it.
class CopyScope {
public:
    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    static CopyScope* current();

    void reserve(std::size_t objects) { m_copies.reserve(objects); }
    void add(const Object* from, Object* to) { m_copies.emplace(from, to); }
    // The component whose clone is being made: it owns the Refs that join now.
    void cloning(const Component* component) { m_owner = component; }

    // Stops collecting, then points the collected Refs into the copy.
    void close();
    // One line per collected Ref that still targets an object of the inert
    // tree the copy was made from, naming the component that holds it.
    std::vector<std::string> refsIntoTemplate(const View& source) const;

private:
    friend class RefBase;

    struct Entry {
        RefBase* ref;
        const Component* owner;
    };

    void enlist(RefBase* ref);
    void delist(RefBase* ref);

    std::vector<Entry> m_refs;
    std::unordered_map<const Object*, Object*> m_copies;
    const Component* m_owner = nullptr;
    CopyScope* m_outer;
    bool m_open = true;
};

}
