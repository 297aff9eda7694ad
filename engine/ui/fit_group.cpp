#include "engine/ui/fit_group.hpp"

#include "engine/core/view.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>

namespace engine {

namespace {

// The views whose texts may join the view's group: its siblings, or itself alone at a root.
const View* scopeOf(const View& view)
{
    return view.parent() ? view.parent() : &view;
}

// The text of a view that is drawn with the group's other texts.
const Text* memberText(const View& view, int group)
{
    if (!view.activeSelf() || view.isPendingDestroy())
        return nullptr;
    const Text* text = view.get<Text>();
    return text && text->fitGroup == group && !text->text.empty() ? text : nullptr;
}

}

int fitGroupCeiling(const View& view, const Text& text, const ShrunkAlone& shrunk)
{
    if (text.fitGroup <= 0)
        return 0;
    const View* parent = view.parent();
    if (!parent) {
        const Text* alone = memberText(view, text.fitGroup);
        return alone ? shrunk(view, *alone, view.localToWorld()).value_or(0) : 0;
    }
    // The siblings share their parent's place in the world: it is worked out once.
    const Affine parentToWorld = parent->localToWorld();
    int ceiling = 0;
    for (const auto& child : parent->children()) {
        const Text* member = memberText(*child, text.fitGroup);
        if (!member)
            continue;
        if (std::optional<int> size = shrunk(*child, *member, parentToWorld * child->localToParent()))
            ceiling = ceiling > 0 ? std::min(ceiling, *size) : *size;
    }
    return ceiling;
}

int FitGroupCeilings::known(const View& view, const Text& text, const ShrunkAlone& shrunk)
{
    auto known = std::find_if(m_known.begin(), m_known.end(),
        [&](const Known& k) { return k.scope == scopeOf(view) && k.group == text.fitGroup; });
    if (known != m_known.end())
        return known->ceiling;
    const int ceiling = fitGroupCeiling(view, text, shrunk);
    m_known.push_back({scopeOf(view), text.fitGroup, ceiling});
    return ceiling;
}

}
