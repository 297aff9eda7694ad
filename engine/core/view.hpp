#pragma once

#include "engine/core/forward.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The rect of a view. The local position is the offset of the view's pivot
// from its anchor point in the parent's rect: the point between anchorMin
// and anchorMax at the view's pivot (with centred anchors and a centred
// parent pivot, simply the parent's pivot). On an axis where the anchors
// differ, the size is the parent's size times their distance plus `size`.
struct RectLayout {
    Vec2 size {100.0f, 100.0f};
    Vec2 anchorMin {0.5f, 0.5f};
    Vec2 anchorMax {0.5f, 0.5f};
    Vec2 pivot {0.5f, 0.5f};
};

// A node of the display tree. It owns its children and components. A view
// is live once it belongs to a loaded scene; until then (templates, trees
// under construction) it is inert and runs no hook.
class View final : public Object {
public:
    static std::unique_ptr<View> create(std::string name);
    ~View() override;

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    View* parent() const { return m_parent; }
    View* root();
    std::size_t childCount() const { return m_children.size(); }
    View* child(std::size_t index) const;
    const std::vector<std::unique_ptr<View>>& children() const { return m_children; }
    int siblingIndex() const;
    View* addChild(std::string name);
    // Moves an inert or detached tree in as the last child; returns it.
    View* adopt(std::unique_ptr<View> child);
    // Descendant by a path of names separated by '/'; nullptr when absent.
    View* find(std::string_view path) const;

    Vec2 localPosition() const { return m_position; }
    void setLocalPosition(Vec2 position) { m_position = position; }
    Vec2 localScale() const { return m_scale; }
    void setLocalScale(Vec2 scale) { m_scale = scale; }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    const RectLayout& rect() const { return m_rect; }
    RectLayout& rect() { return m_rect; }
    void setSize(Vec2 size) { m_rect.size = size; }
    void setAnchorMin(Vec2 anchor) { m_rect.anchorMin = anchor; }
    void setAnchorMax(Vec2 anchor) { m_rect.anchorMax = anchor; }
    void setPivot(Vec2 pivot) { m_rect.pivot = pivot; }

    // The size after anchor stretching.
    Vec2 rectSize() const;
    // The rect in the view's own space, the pivot at the origin.
    Rect localRect() const;
    // Where the local position is measured from, in the parent's space.
    Vec2 anchorPoint() const;
    // From the view's space to its parent's, and to the world's.
    Affine localToParent() const;
    Affine localToWorld() const;
    // The middle of the rect in world space, where a finger taps the view.
    Vec2 worldCentre() const;
    bool containsWorldPoint(Vec2 point) const;

    template<typename T>
    T* add();
    // Sets the component up before it joins, so a live view's created hook sees its fields.
    template<typename T, typename Init>
    T* add(Init&& init);
    template<typename T>
    T* get() const;
    template<typename T>
    std::vector<T*> getAll() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    bool isLive() const { return m_live; }
    bool isPendingDestroy() const { return m_pendingDestroy; }
    bool keptAcrossScenes() const { return m_keepAcrossScenes; }

private:
    explicit View(std::string name);

    friend class App;
    friend class Scene;
    friend std::unique_ptr<View> cloneTree(const View&, CopyScope&);
    friend void destroy(View*);

    Component* attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy(std::vector<View*>& becameActive, bool force);
    std::unique_ptr<View> detach(View* child);
    // Moves every child pending destroy out, in one pass over the children.
    void releaseChildrenPendingDestroy(std::vector<std::unique_ptr<View>>& released);
    void markPendingDestroy();

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_live = false;
    bool m_pendingDestroy = false;
    bool m_keepAcrossScenes = false;
    View* m_parent = nullptr;
    std::vector<std::unique_ptr<View>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec2 m_position;
    Vec2 m_scale {1.0f, 1.0f};
    float m_rotation = 0.0f;
    RectLayout m_rect;
};

}

#include "engine/core/component.hpp"

namespace engine {

template<typename T>
T* View::add()
{
    return static_cast<T*>(attach(std::make_unique<T>()));
}

template<typename T, typename Init>
T* View::add(Init&& init)
{
    auto component = std::make_unique<T>();
    init(*component);
    return static_cast<T*>(attach(std::move(component)));
}

template<typename T>
T* View::get() const
{
    for (auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template<typename T>
std::vector<T*> View::getAll() const
{
    std::vector<T*> matches;
    for (auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            matches.push_back(match);
    }
    return matches;
}

}
