/*
 * Copies view trees and routes destruction and lookups to the current App. A copy is built inert
 * by cloneTree, which pairs each source object with its counterpart in a CopyScope; the scope
 * closes once the tree is complete, and only then does a parent adopt it. Without a current App,
 * searches return null and destroy falls back to detaching the view.
 */
#include "engine/core/tree.hpp"

#include "engine/core/app.hpp"
#include "engine/core/copy_scope.hpp"
#include "engine/services/log.hpp"

#include <cassert>

namespace engine {

namespace {

// Matches the number of pairs cloneTree adds to the scope: a view with two components and one bare
// child counts 3 + 1 = 4.
std::size_t objectCount(const View& view)
{
    std::size_t count = 1 + view.components().size();
    for (auto& child : view.children())
        count += objectCount(*child);
    return count;
}

std::unique_ptr<View> copyOf(const View& source, std::vector<std::string>* refsIntoTemplate)
{
    CopyScope scope;
    scope.reserve(objectCount(source));
    std::unique_ptr<View> copy = cloneTree(source, scope);
    scope.close();
    // Only an inert source is examined; for a live one the caller's list stays as it was.
    if (refsIntoTemplate && !source.isLive())
        *refsIntoTemplate = scope.refsIntoTemplate(source);
    return copy;
}

View* placeCopy(const View& source, View* parent, bool atOrigin)
{
    assert(parent);
#ifdef NDEBUG
    std::unique_ptr<View> copy = copyOf(source, nullptr);
#else
    std::vector<std::string> stale;
    std::unique_ptr<View> copy = copyOf(source, &stale);
    // Each line is logged before the assert, which would otherwise stop the program without naming
    // the references.
    for (const std::string& line : stale)
        Log::line("Copy of \"" + source.name() + "\": " + line + " still refers into its template.");
    assert(stale.empty() && "a copy still refers into its template");
#endif
    // The reset comes before adopt, because joining a live parent makes the copy live at once. The
    // scale stays that of the source.
    if (atOrigin) {
        copy->setLocalPosition({});
        copy->setRotation(0.0f);
    }
    return parent->adopt(std::move(copy));
}

}

CheckedCopy copyChecked(const View& source)
{
    CheckedCopy checked;
    checked.tree = copyOf(source, &checked.refsIntoTemplate);
    return checked;
}

std::unique_ptr<View> cloneTree(const View& source, CopyScope& scope)
{
    auto copy = View::create(source.name());
    scope.add(&source, copy.get());
    // The live, pending-destroy and kept flags are not copied, so even a copy of a live view
    // starts inert.
    copy->m_tag = source.m_tag;
    copy->m_layer = source.m_layer;
    // The copy's hierarchy flags are settled once it joins its parent.
    copy->m_activeSelf = source.m_activeSelf;
    copy->m_position = source.m_position;
    copy->m_scale = source.m_scale;
    copy->m_rotation = source.m_rotation;
    copy->m_rect = source.m_rect;
    copy->m_components.reserve(source.components().size());
    for (auto& component : source.components()) {
        scope.cloning(component.get());
        auto cloned = component->clone();
        scope.cloning(nullptr);
        scope.add(component.get(), cloned.get());
        copy->attach(std::move(cloned));
    }
    copy->m_children.reserve(source.childCount());
    for (auto& child : source.children()) {
        auto childCopy = cloneTree(*child, scope);
        // Children are linked by hand because adopt would refresh the active flags of the whole
        // subtree again at every level; the final adopt does it once.
        childCopy->m_parent = copy.get();
        copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
}

View* instantiate(const View& source, View* parent)
{
    return placeCopy(source, parent, true);
}

View* instantiateInPlace(const View& source, View* parent)
{
    return placeCopy(source, parent, false);
}

void destroy(View* view)
{
    if (!view)
        return;
    if (App* app = App::current(); app && view->isLive()) {
        app->destroy(view);
        return;
    }
    // Detach returns the owning pointer, and dropping it here deletes the view. A view without a
    // parent is left to its owner.
    if (View* parent = view->parent())
        parent->detach(view);
}

void destroy(View* view, double delaySeconds)
{
    // The delay counts only for a live view under a current App; otherwise the view goes at once.
    if (App* app = App::current(); app && view && view->isLive())
        app->destroy(view, delaySeconds);
    else
        destroy(view);
}

View* findView(std::string_view name)
{
    App* app = App::current();
    return app ? app->findView(name) : nullptr;
}

View* findViewWithTag(std::string_view tag)
{
    App* app = App::current();
    return app ? app->findViewWithTag(tag) : nullptr;
}

void keepAcrossScenes(View* view)
{
    if (App* app = App::current(); app && view)
        app->keepAcrossScenes(view);
}

}
