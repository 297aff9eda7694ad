/*
 * Points the weak references inside a copied tree at the copies of their targets. A scope makes
 * itself current for its thread, and Refs made or assigned meanwhile reach it through RefBase and
 * are recorded with the component being cloned. close() then looks up each recorded target, so
 * every add() must come before it, and refsIntoTemplate() reports what still points into the
 * source tree afterwards.
 */
#include "engine/core/copy_scope.hpp"

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

// Scopes nest: each remembers the one it replaced in m_outer and puts it back when it ends.
thread_local CopyScope* t_current = nullptr;

std::string typeName(const Component& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

const View* rootOf(const Object* object)
{
    const View* view = dynamic_cast<const View*>(object);
    if (!view)
        if (const auto* component = dynamic_cast<const Component*>(object))
            view = component->view();
    while (view && view->parent())
        view = view->parent();
    return view;
}

}

void RefBase::enlist()
{
    if (t_current)
        t_current->enlist(this);
}

void RefBase::delist()
{
    if (t_current)
        t_current->delist(this);
}

CopyScope::CopyScope()
    : m_outer(t_current)
{
    t_current = this;
}

CopyScope::~CopyScope()
{
    if (m_open)
        t_current = m_outer;
}

CopyScope* CopyScope::current()
{
    return t_current;
}

void CopyScope::enlist(RefBase* ref)
{
    m_refs.push_back({ref, m_owner});
}

void CopyScope::delist(RefBase* ref)
{
    // Only temporaries die while a copy is made, so the entry is near the end.
    auto entry = std::find_if(m_refs.rbegin(), m_refs.rend(), [ref](const Entry& e) { return e.ref == ref; });
    if (entry != m_refs.rend())
        entry->ref = nullptr;
}

void CopyScope::close()
{
    // No longer current before the loop runs. The loop also writes m_handle directly, so no Ref
    // enlists again and m_refs does not grow while it is walked.
    t_current = m_outer;
    m_open = false;
    for (const Entry& entry : m_refs) {
        if (!entry.ref)
            continue;
        auto copy = m_copies.find(entry.ref->object());
        if (copy != m_copies.end())
            entry.ref->m_handle = copy->second->handle();
    }
}

std::vector<std::string> CopyScope::refsIntoTemplate(const View& source) const
{
    std::vector<std::string> lines;
    const View* templateRoot = rootOf(&source);
    for (const Entry& entry : m_refs) {
        // An empty Ref has a null root, which never equals the root of `source`, so it is not
        // reported.
        if (!entry.ref || !entry.owner || rootOf(entry.ref->object()) != templateRoot)
            continue;
        const View* holder = entry.owner->view();
        lines.push_back(typeName(*entry.owner) + " of view \"" + (holder ? holder->name() : std::string()) + "\"");
    }
    return lines;
}

}
