// Taps and gestures: how the pointer events of the backend reach components.
#include "engine/core/app.hpp"

#include "engine/core/component.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Serves both as the limit on tracked presses and as the mark of a pinch: once m_pointers holds
// this many, moves are read as a two-finger gesture.
constexpr std::size_t kMaxPointers = 2;
// Below this spread, in canvas units, two fingers are too close to measure a pinch.
constexpr float kMinPinchSpread = 1.0f;

float length(Vec2 v)
{
    return std::hypot(v.x, v.y);
}

Vec2 midpoint(Vec2 a, Vec2 b)
{
    return (a + b) * 0.5f;
}

}

// Gathers weak Refs to the receivers before calling any hook, because a hook may change the view's
// component list or destroy things. A receiver that is gone or fails usable() by its turn is
// skipped.
template<typename Hook>
void App::notify(View* view, bool (Component::*receives)() const, Hook hook)
{
    if (!view)
        return;
    std::vector<Ref<Component>> receivers;
    for (auto& component : view->components()) {
        if (((*component).*receives)())
            receivers.emplace_back(component.get());
    }
    for (auto& ref : receivers) {
        if (Component* receiver = ref.get(); receiver && usable(receiver))
            hook(*receiver);
    }
}

void App::dispatchTaps()
{
    // The list is moved out first, so a tap added while hooks run waits for the next call instead
    // of growing the vector being walked.
    auto taps = std::move(m_taps);
    m_taps.clear();
    for (Vec2 point : taps)
        notify(tapTarget(point), &Component::receivesTaps, [](Component& c) { c.onTapped(); });
}

void App::handlePointers()
{
    auto events = std::move(m_events);
    m_events.clear();
    for (const PointerEvent& event : events)
        handlePointer(event);
    // Checked after the events, so that a second tap in this batch can still pair with the held
    // one.
    if (m_heldTap && m_time - m_heldTap->time > kDoubleTapSeconds)
        releaseHeldTap();
}

App::Pointer* App::pointerWithId(int id)
{
    // The result points into m_pointers, so a push_back or erase there invalidates it.
    auto found = std::find_if(m_pointers.begin(), m_pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return found == m_pointers.end() ? nullptr : &*found;
}

void App::handlePointer(const PointerEvent& event)
{
    using Type = PointerEvent::Type;
    switch (event.type) {
    case Type::Down:
        pointerDown(event);
        return;
    case Type::Move:
        if (Pointer* pointer = pointerWithId(event.pointerId))
            pointerMoved(*pointer, event.canvasPoint);
        return;
    case Type::Up:
    case Type::Cancel:
        // Walks backwards because pointerUp erases entry i, which shifts only entries already
        // visited.
        for (std::size_t i = m_pointers.size(); i-- > 0;) {
            if (m_pointers[i].id == event.pointerId || event.pointerId == PointerEvent::kAllPointers)
                pointerUp(i, event);
        }
        return;
    case Type::Wheel:
        // The step is raised to the number of notches: 2 notches zoom by its square, -2 by the
        // reciprocal of that, 0 by a factor of 1.
        notify(handlerAt(event.canvasPoint, &Component::receivesZoom), &Component::receivesZoom,
            [&event](Component& c) { c.onZoom(std::pow(kWheelZoomStep, event.wheel), event.canvasPoint); });
        return;
    }
}

void App::pointerDown(const PointerEvent& event)
{
    // A second press of a pointer that is down means its release was lost.
    if (Pointer* stale = pointerWithId(event.pointerId)) {
        PointerEvent cancel {PointerEvent::Type::Cancel, event.pointerId, stale->last};
        pointerUp(static_cast<std::size_t>(stale - m_pointers.data()), cancel);
    }
    if (m_pointers.size() >= kMaxPointers)
        return;
    // The drag target is chosen once, at the press, so later moves keep going to it even when the
    // finger leaves that view.
    m_pointers.push_back({event.pointerId, event.canvasPoint, m_time, event.canvasPoint, false, false,
        handlerAt(event.canvasPoint, &Component::receivesDrags)});
    // Marking both fingers as pinched keeps either from counting as a tap when lifted, however
    // quick it was. The zoom target comes from where the older press began, not from the centre
    // between the fingers.
    if (m_pointers.size() == kMaxPointers) {
        for (Pointer& pointer : m_pointers) {
            pointer.pinched = true;
            pointer.dragging = false;
        }
        m_pinchTarget = handlerAt(m_pointers.front().start, &Component::receivesZoom);
    }
}

void App::pointerMoved(Pointer& pointer, Vec2 point)
{
    // Each event moves one finger, and `pointer` is either first or second, so the spread and
    // centre are taken before and after its `last` changes. With fingers at x = 0 and 100, moving
    // the second to 150 takes the spread from 100 to 150 and the centre from 50 to 75: a zoom of
    // 1.5 and a drag of 25.
    if (m_pointers.size() == kMaxPointers) {
        Pointer& first = m_pointers[0];
        Pointer& second = m_pointers[1];
        float spreadBefore = length(second.last - first.last);
        Vec2 centreBefore = midpoint(first.last, second.last);
        pointer.last = point;
        float spread = length(second.last - first.last);
        Vec2 centre = midpoint(first.last, second.last);
        // Testing both spreads avoids a division by nearly zero and a factor that collapses to
        // nearly zero.
        if (spreadBefore >= kMinPinchSpread && spread >= kMinPinchSpread) {
            notify(m_pinchTarget.get(), &Component::receivesZoom,
                [&](Component& c) { c.onZoom(spread / spreadBefore, centre); });
        }
        notify(first.dragTarget.get(), &Component::receivesDrags,
            [&](Component& c) { c.onDrag(centre - centreBefore); });
        return;
    }
    bool beyondSlop = length(point - pointer.start) > kTapSlop;
    // A finger left over from a pinch drags at once, without having to pass the slop again.
    if (!pointer.dragging && pointer.dragTarget && (beyondSlop || pointer.pinched))
        pointer.dragging = true;
    if (pointer.dragging) {
        // Measured from the last point, not from the start, so travel in earlier moves within the
        // slop is not added as a jump when the drag begins.
        Vec2 delta = point - pointer.last;
        notify(pointer.dragTarget.get(), &Component::receivesDrags, [delta](Component& c) { c.onDrag(delta); });
    }
    pointer.last = point;
}

void App::pointerUp(std::size_t index, const PointerEvent& event)
{
    bool cancelled = event.type == PointerEvent::Type::Cancel;
    // The release point counts as a last move, so it can still start or extend a drag. This must
    // precede the copy below, which needs the updated state.
    if (!cancelled)
        pointerMoved(m_pointers[index], event.canvasPoint);
    Pointer pointer = m_pointers[index];
    m_pointers.erase(m_pointers.begin() + static_cast<std::ptrdiff_t>(index));
    // The finger left after a pinch goes on as a pan.
    m_pinchTarget.reset();
    // Tested again here because a press without a drag target never sets `dragging`, however far
    // it went.
    bool beyondSlop = length(pointer.last - pointer.start) > kTapSlop;
    bool quick = m_time - pointer.startTime <= kTapMaxSeconds;
    if (!cancelled && !pointer.pinched && !pointer.dragging && !beyondSlop && quick)
        pointerTapped(pointer.last);
}

void App::pointerTapped(Vec2 point)
{
    View* zoomable = handlerAt(point, &Component::receivesZoom);
    if (m_heldTap) {
        bool second = zoomable && m_heldTap->zoomTarget.get() == zoomable
            && m_time - m_heldTap->time <= kDoubleTapSeconds && length(point - m_heldTap->point) <= kDoubleTapSlop;
        // Pairing needs the same zoom view, little time and little distance. When any of these
        // fails, the held tap is released before the new one is handled, which keeps the two in
        // order.
        if (second) {
            m_heldTap.reset();
            notify(zoomable, &Component::receivesZoom, [point](Component& c) { c.onDoubleTap(point); });
            return;
        }
        releaseHeldTap();
    }
    if (zoomable)
        m_heldTap = HeldTap {point, m_time, zoomable};
    else
        tap(point);
}

void App::releaseHeldTap()
{
    // Dereferences m_heldTap unchecked, so callers must first make sure that a tap is held.
    tap(m_heldTap->point);
    m_heldTap.reset();
}

}
