#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

// On an opened document: two fingers or the wheel zoom it, a double tap
// toggles twice its size, one finger pans it while zoomed. It is back to its
// own size each time it is shown.
class DocumentZoom : public engine::Cloneable<DocumentZoom> {
public:
    static constexpr float kMaxZoom = 4.0f;
    static constexpr float kDoubleTapZoom = 2.0f;

    bool receivesDrags() const override { return true; }
    bool receivesZoom() const override { return true; }

    float zoom() const { return m_zoom; }
    // Zooms to `zoom` (clamped to 1 to kMaxZoom) keeping the canvas point `focus` in place.
    void zoomTo(float zoom, engine::Vec2 focus);
    void reset();

protected:
    void onEnabled() override { reset(); }
    void onZoom(float factor, engine::Vec2 focus) override { zoomTo(m_zoom * factor, focus); }
    void onDoubleTap(engine::Vec2 point) override;
    void onDrag(engine::Vec2 delta) override;

private:
    // Keeps the zoomed document over the whole of its own place.
    void clampPan();

    float m_zoom = 1.0f;
    engine::Vec2 m_baseScale {1.0f, 1.0f};
    engine::Vec2 m_basePosition;
};

}
