#pragma once

#include "engine/core/forward.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

#include <memory>
#include <vector>

namespace engine {

// Base of everything attached to a view. The engine calls the hooks at five
// moments: created, first frame, enabled, every frame, tapped. Concrete
// components derive through Cloneable so that template copies can clone them.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    View* view() const { return m_view; }

    // A copy of every field; the copy of a template retargets its references itself.
    virtual std::unique_ptr<Component> clone() const = 0;

    // A view with a receiving component gets the taps that land on it or on
    // its tap-blocking descendants; a blocking component alone swallows them.
    virtual bool receivesTaps() const { return false; }
    virtual bool blocksTaps() const { return false; }
    // A drag that starts on this view or a descendant moves it instead of tapping.
    virtual bool receivesDrags() const { return false; }
    // A zoom receiver gets pinches and wheel turns on it or its descendants
    // (onZoom) and double taps; a single tap on it is held back for
    // App::kDoubleTapSeconds in case a second one follows.
    virtual bool receivesZoom() const { return false; }
    // A view whose component may hide it in its first frame (a popup that
    // opens only on some condition) is not readied ahead by
    // App::prepareScene: most often it never shows.
    virtual bool mayHideOnFirstFrame() const { return false; }

    // Runs the routine at once up to its first wait; it belongs to this
    // component and is destroyed with it.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    std::size_t runningRoutines() const { return m_routines.size(); }

protected:
    virtual void onCreated() { }
    virtual void onFirstFrame() { }
    virtual void onEnabled() { }
    virtual void onUpdate() { }
    virtual void onTapped() { }
    virtual void onDrag(Vec2) { }
    // Scale by `factor` about `focus`, a canvas point that stays where it is.
    virtual void onZoom(float /*factor*/, Vec2 /*focus*/) { }
    virtual void onDoubleTap(Vec2) { }

private:
    friend class App;
    friend class View;
    friend class RoutineRunner;

    View* m_view = nullptr;
    bool m_created = false;
    bool m_started = false;
    int m_resuming = 0;
    bool m_stopRequested = false;
    bool m_ownsRoutinesInApp = false;
    std::vector<std::unique_ptr<Routine>> m_routines;
};

template<typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}
