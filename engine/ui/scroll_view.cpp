/*
 * Moves the content view by a drag, limited on each enabled axis.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>

namespace engine {

void ScrollView::scrollBy(Vec2 delta)
{
    View* target = content.get();
    if (!target)
        return;
    Vec2 position = target->localPosition();
    Vec2 viewport = view()->rectSize();
    Vec2 extent = target->rectSize();
    // The content may move until its far edge meets the viewport's.
    float slackX = std::max(0.0f, (extent.x - viewport.x) / 2.0f);
    // Content 300 high in a viewport of 100 may go from -100 to 100; content that fits has no
    // slack and is held at 0.
    float slackY = std::max(0.0f, (extent.y - viewport.y) / 2.0f);
    if (horizontal)
        position.x = std::clamp(position.x + delta.x, -slackX, slackX);
    if (vertical)
        position.y = std::clamp(position.y + delta.y, -slackY, slackY);
    target->setLocalPosition(position);
}

}
