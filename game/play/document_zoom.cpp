/*
 * Scales and moves the view this component sits on. The scale and position found at zoom 1 serve
 * as the base: zooming and panning are measured against them, and a reset restores them. Both
 * gestures end by clamping the offset.
 */
#include "game/play/document_zoom.hpp"

#include "engine/core/view.hpp"

#include <algorithm>

namespace game {

namespace {

engine::Vec2 toParent(const engine::View& view, engine::Vec2 canvasPoint)
{
    // A view's local position is expressed in its parent's space, so canvas points are converted
    // there; without a parent they are used as they are.
    const engine::View* parent = view.parent();
    return parent ? parent->localToWorld().inverse().apply(canvasPoint) : canvasPoint;
}

}

void DocumentZoom::zoomTo(float zoom, engine::Vec2 focus)
{
    zoom = std::clamp(zoom, 1.0f, kMaxZoom);
    if (zoom == m_zoom)
        return;
    engine::View& document = *view();
    // The base is captured only when leaving zoom 1; doing it while zoomed would make the enlarged
    // state the new base.
    if (m_zoom == 1.0f) {
        m_baseScale = document.localScale();
        m_basePosition = document.localPosition();
    }
    // The pivot moves away from the focus by the change of scale.
    engine::Vec2 pivot = document.anchorPoint() + document.localPosition();
    engine::Vec2 fixed = toParent(document, focus);
    float change = zoom / m_zoom;
    // On one axis, with pivot 100, focus 40 and zoom 1 to 2: 40 + 60 * 2 = 160, so the document
    // shifts by 60.
    engine::Vec2 moved = fixed + (pivot - fixed) * change;
    document.setLocalPosition(document.localPosition() + (moved - pivot));
    document.setLocalScale(m_baseScale * zoom);
    m_zoom = zoom;
    // The clamp may override the focus: near an edge the point under the fingers can drift.
    clampPan();
}

void DocumentZoom::reset()
{
    if (m_zoom == 1.0f)
        return;
    view()->setLocalScale(m_baseScale);
    view()->setLocalPosition(m_basePosition);
    m_zoom = 1.0f;
}

void DocumentZoom::onDoubleTap(engine::Vec2 point)
{
    if (m_zoom > 1.0f)
        reset();
    else
        zoomTo(kDoubleTapZoom, point);
}

void DocumentZoom::onDrag(engine::Vec2 delta)
{
    if (m_zoom == 1.0f)
        return;
    engine::View& document = *view();
    // The drag is in canvas units; the document moves in its parent's.
    engine::Vec2 from = toParent(document, {0.0f, 0.0f});
    // Subtracting the mapped origin from the mapped delta cancels the parent's translation and
    // leaves its scale and rotation.
    engine::Vec2 to = toParent(document, delta);
    document.setLocalPosition(document.localPosition() + (to - from));
    clampPan();
}

void DocumentZoom::clampPan()
{
    engine::View& document = *view();
    engine::Vec2 size = document.rectSize();
    // Half of the added size: width 400 at base scale 1 and zoom 2 allows 200 either way, and zoom
    // 1 allows none.
    float slackX = size.x * m_baseScale.x * (m_zoom - 1.0f) / 2.0f;
    float slackY = size.y * m_baseScale.y * (m_zoom - 1.0f) / 2.0f;
    engine::Vec2 offset = document.localPosition() - m_basePosition;
    document.setLocalPosition(m_basePosition
        + engine::Vec2 {std::clamp(offset.x, -slackX, slackX), std::clamp(offset.y, -slackY, slackY)});
}

}
