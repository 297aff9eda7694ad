#include "engine/core/tree.hpp"

#include "engine/core/app.hpp"
#include "engine/core/remap.hpp"

#include <cassert>

namespace engine {

namespace {

void remapAll(View& copy, Remap& remap)
{
    for (auto& component : copy.components())
        component->remapRefs(remap);
    for (auto& child : copy.children())
        remapAll(*child, remap);
}

std::size_t objectCount(const View& view)
{
    std::size_t count = 1 + view.components().size();
    for (auto& child : view.children())
        count += objectCount(*child);
    return count;
}

View* placeCopy(const View& source, View* parent, bool atOrigin)
{
    assert(parent);
    Remap remap;
    remap.reserve(objectCount(source));
    std::unique_ptr<View> copy = cloneTree(source, remap);
    remapAll(*copy, remap);
    if (atOrigin) {
        copy->setLocalPosition({});
        copy->setRotation(0.0f);
    }
    return parent->adopt(std::move(copy));
}

}

std::unique_ptr<View> cloneTree(const View& source, Remap& remap)
{
    auto copy = View::create(source.name());
    remap.add(&source, copy.get());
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
        auto cloned = component->clone();
        remap.add(component.get(), cloned.get());
        copy->attach(std::move(cloned));
    }
    copy->m_children.reserve(source.childCount());
    for (auto& child : source.children()) {
        auto childCopy = cloneTree(*child, remap);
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
    if (View* parent = view->parent())
        parent->detach(view);
}

void destroy(View* view, double delaySeconds)
{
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
