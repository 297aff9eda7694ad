/*
 * Implements the display tree: ownership of children and components, active state, path lookup and
 * rect geometry. Active flags are cached in each view and pushed down from parent to child, while
 * sizes and transforms are computed on demand by walking up the parents. Changes to a live tree
 * are passed on to the current App, which gets the view only after its links and flags are set; an
 * inert tree just stores them.
 */
#include "engine/core/view.hpp"

#include "engine/core/app.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

std::unique_ptr<View> View::create(std::string name)
{
    return std::unique_ptr<View>(new View(std::move(name)));
}

View::View(std::string name)
    : m_name(std::move(name))
{
}

View::~View()
{
    // A routine's frame may still use its component's fields as it unwinds,
    // so every routine ends while all the components are whole.
    for (auto& component : m_components)
        component->stopAllRoutines();
    // Components go first so that none of them sees a half-destroyed subtree.
    m_components.clear();
    m_children.clear();
}

void View::setActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    std::vector<View*> becameActive;
    // The flags of the whole subtree settle before App hears of any view, and the list holds
    // parents before their children.
    refreshActiveInHierarchy(becameActive, false);
    if (m_live && !becameActive.empty())
        if (App* app = App::current())
            app->activated(becameActive);
}

void View::refreshActiveInHierarchy(std::vector<View*>& becameActive, bool force)
{
    bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    bool wasActive = m_activeInHierarchy;
    // An unchanged flag ends the walk, since nothing below can change either: switching on a child
    // of an inactive parent leaves its subtree inactive. With force the walk goes on regardless.
    if (active == wasActive && !force)
        return;
    m_activeInHierarchy = active;
    if (active && !wasActive)
        becameActive.push_back(this);
    for (auto& child : m_children)
        child->refreshActiveInHierarchy(becameActive, force);
}

View* View::root()
{
    View* view = this;
    while (view->m_parent)
        view = view->m_parent;
    return view;
}

View* View::child(std::size_t index) const
{
    assert(index < m_children.size() && "child index out of range");
    return m_children[index].get();
}

// A linear search among the siblings; a view without a parent gives 0.
int View::siblingIndex() const
{
    if (!m_parent)
        return 0;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

View* View::addChild(std::string name)
{
    return adopt(create(std::move(name)));
}

View* View::adopt(std::unique_ptr<View> child)
{
    assert(child && !child->m_parent);
    View* added = child.get();
    added->m_parent = this;
    m_children.push_back(std::move(child));
    // An inert tree joining runs no enabled hook here: makeLive calls them.
    std::vector<View*> ignored;
    // Forced, because a cloned tree may carry flags that were never worked out: an inactive child
    // still has the default true until this walk reaches it.
    added->refreshActiveInHierarchy(ignored, true);
    if (m_live)
        if (App* app = App::current())
            app->makeLive(added);
    return added;
}

// The child must be a direct one. Its active flags stay as they were until adopt refreshes them.
std::unique_ptr<View> View::detach(View* child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](auto& c) { return c.get() == child; });
    assert(it != m_children.end());
    std::unique_ptr<View> detached = std::move(*it);
    m_children.erase(it);
    detached->m_parent = nullptr;
    return detached;
}

void View::releaseChildrenPendingDestroy(std::vector<std::unique_ptr<View>>& released)
{
    // Both lists keep the children's order. Only direct children are looked at; a released child
    // takes its own subtree along.
    std::vector<std::unique_ptr<View>> kept;
    kept.reserve(m_children.size());
    for (auto& child : m_children) {
        if (child->m_pendingDestroy) {
            child->m_parent = nullptr;
            released.push_back(std::move(child));
        } else {
            kept.push_back(std::move(child));
        }
    }
    m_children = std::move(kept);
}

void View::markPendingDestroy()
{
    m_pendingDestroy = true;
    for (auto& child : m_children)
        child->markPendingDestroy();
}

// For "a/b" the first round finds child a and leaves "b" for the next. An empty path gives this
// view. Among siblings of the same name the first is taken, with no return to the others if the
// rest of the path fails there.
View* View::find(std::string_view path) const
{
    const View* view = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        auto it = std::find_if(view->m_children.begin(), view->m_children.end(),
            [name](auto& c) { return c->m_name == name; });
        if (it == view->m_children.end())
            return nullptr;
        view = it->get();
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    }
    return const_cast<View*>(view);
}

Vec2 View::rectSize() const
{
    Vec2 size = m_rect.size;
    if (!m_parent)
        return size;
    // With a parent 200 wide, anchors at 0 and 1 and a size of -20, the width is -20 + 200 * 1 =
    // 180. A view without a parent ignores its anchors.
    Vec2 stretch = m_rect.anchorMax - m_rect.anchorMin;
    if (stretch.x != 0.0f || stretch.y != 0.0f) {
        Vec2 parentSize = m_parent->rectSize();
        size.x += parentSize.x * stretch.x;
        size.y += parentSize.y * stretch.y;
    }
    return size;
}

Rect View::localRect() const
{
    Vec2 size = rectSize();
    // A size of 100 by 50 with a centred pivot gives a rect starting at (-50, -25).
    return {-m_rect.pivot.x * size.x, -m_rect.pivot.y * size.y, size.x, size.y};
}

Vec2 View::anchorPoint() const
{
    if (!m_parent)
        return {};
    Rect parent = m_parent->localRect();
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // With a centred parent 200 wide, anchors at 0 and 1 and a pivot of 0.25, the anchor lies at
    // 0.25 and the result is -100 + 0.25 * 200 = -50.
    Vec2 anchor {lerp(m_rect.anchorMin.x, m_rect.anchorMax.x, m_rect.pivot.x),
        lerp(m_rect.anchorMin.y, m_rect.anchorMax.y, m_rect.pivot.y)};
    return {parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
}

Affine View::localToParent() const
{
    // The rightmost factor applies first: scale, then rotation about the pivot, then the move to
    // the parent's space.
    return Affine::translation(anchorPoint() + m_position) * Affine::rotationDegrees(m_rotation)
        * Affine::scaling(m_scale);
}

Affine View::localToWorld() const
{
    return m_parent ? m_parent->localToWorld() * localToParent() : localToParent();
}

Vec2 View::worldCentre() const
{
    Rect rect = localRect();
    return localToWorld().apply({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
}

bool View::containsWorldPoint(Vec2 point) const
{
    Affine world = localToWorld();
    // A zero scale on this view or an ancestor flattens it, and the matrix then has no inverse.
    if (world.determinant() == 0.0f)
        return false;
    return localRect().contains(world.inverse().apply(point));
}

Component* View::attach(std::unique_ptr<Component> component)
{
    Component* added = component.get();
    // The back pointer is set before makeLive, which gets the whole view rather than just the new
    // component.
    added->m_view = this;
    m_components.push_back(std::move(component));
    if (m_live)
        if (App* app = App::current())
            app->makeLive(this);
    return added;
}

}
