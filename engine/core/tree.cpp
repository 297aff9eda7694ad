#include "engine/core/tree.hpp"

#include "engine/core/app.hpp"
#include "engine/core/remap.hpp"

#include <cassert>

namespace engine {

namespace {

std::unique_ptr<View> copyNodes(const View& source, Remap& remap)
{
    auto copy = View::create(source.name());
    remap.add(&source, copy.get());
    copy->setTag(source.tag());
    copy->setLayer(source.layer());
    copy->setActive(source.activeSelf());
    copy->setLocalPosition(source.localPosition());
    copy->setLocalScale(source.localScale());
    copy->setRotation(source.rotation());
    copy->rect() = source.rect();
    return copy;
}

void remapAll(View& copy, const Remap& remap)
{
    for (auto& component : copy.components())
        component->remapRefs(const_cast<Remap&>(remap));
    for (auto& child : copy.children())
        remapAll(*child, remap);
}

View* placeCopy(const View& source, View* parent, bool atOrigin)
{
    assert(parent);
    Remap remap;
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
    auto copy = copyNodes(source, remap);
    for (auto& component : source.components()) {
        auto cloned = component->clone();
        remap.add(component.get(), cloned.get());
        copy->attach(std::move(cloned));
    }
    for (auto& child : source.children())
        copy->adopt(cloneTree(*child, remap));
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
