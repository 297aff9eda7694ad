#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace engine {

// Drags move its content view; the content stays within its own extent.
class ScrollView : public Cloneable<ScrollView> {
public:
    Ref<View> content;
    bool horizontal = false;
    bool vertical = true;

    bool receivesDrags() const override { return true; }
    bool blocksTaps() const override { return true; }
    void scrollBy(Vec2 delta);

protected:
    void onDrag(Vec2 delta) override { scrollBy(delta); }
};

}
