/*
 * Builds image and text views under a given parent, and stretches a view over its parent. The
 * builders place the new view, fill in its component inside the callback given to add, and return
 * the view so that callers can nest more under it.
 */
#include "game/ui/view_building.hpp"

#include "engine/ui/image.hpp"

namespace game::build {

engine::View* image(engine::View* parent, const std::string& name, const std::string& sprite, engine::Vec2 size,
    engine::Vec2 position, const ImageStyle& style)
{
    engine::View* view = parent->addChild(name);
    view->setSize(size);
    view->setLocalPosition(position);
    view->add<engine::Image>([&](engine::Image& i) {
        i.sprite = sprite;
        i.color = style.color;
        i.tapBlocking = style.tapBlocking;
    });
    return view;
}

engine::View* text(engine::View* parent, const std::string& name, const std::string& content, const TextStyle& style,
    engine::Vec2 size, engine::Vec2 position)
{
    engine::View* view = parent->addChild(name);
    view->setSize(size);
    view->setLocalPosition(position);
    view->add<engine::Text>([&](engine::Text& t) {
        t.text = content;
        t.font = style.font;
        t.fontSize = style.fontSize;
        t.color = style.color;
        t.alignment = style.alignment;
        t.minFontSize = style.minFontSize;
    });
    return view;
}

void stretch(engine::View* view)
{
    // With the anchors on opposite corners the size counts as a difference from the parent's rect,
    // so zero means an exact fit.
    view->setAnchorMin({0, 0});
    view->setAnchorMax({1, 1});
    view->setSize({0, 0});
}

}
