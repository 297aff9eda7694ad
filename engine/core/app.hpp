#pragma once

#include "engine/core/backend.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The frame loop. One frame runs, in order: scene swap, taps, first-frame
// calls, per-frame calls, timed routines (fixed ticks, then waits on time
// and frames), end-of-frame waits, deferred destroys, render, then a share
// of the readying of a scene being prepared.
class App {
public:
    static constexpr double kFixedStep = 1.0 / 50.0;
    // A press and release no further apart than this, in canvas units and seconds, is a tap.
    static constexpr float kTapSlop = 24.0f;
    static constexpr double kTapMaxSeconds = 0.6;
    // A second tap this soon after the first and this near it is a double tap.
    static constexpr double kDoubleTapSeconds = 0.35;
    static constexpr float kDoubleTapSlop = 60.0f;
    // Zoom factor of one wheel notch.
    static constexpr float kWheelZoomStep = 1.15f;

    explicit App(Backend& backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The running app, or nullptr. There is one at a time.
    static App* current();

    Backend& backend() { return m_backend; }

    void registerScene(int index, SceneBuilder builder);
    // Builds the first scene at once.
    void start(int sceneIndex);
    // The scene replaces the current one at the start of the next frame.
    SceneLoad loadScene(int sceneIndex);
    // Builds the scene now, inert, and readies its pictures a little each
    // frame, so that loading it later draws its first frame without a hitch.
    void prepareScene(int sceneIndex);
    int activeSceneIndex() const { return m_scene ? m_scene->index() : -1; }
    // The loaded scene, or nullptr before the first one.
    const Scene* scene() const { return m_scene.get(); }

    // Runs one frame; false once the backend asked to quit.
    bool runFrame();
    void run();

    double time() const { return m_time; }
    double deltaTime() const { return m_deltaTime; }
    std::uint64_t frameCount() const { return m_frame; }

    // A tap at a canvas point, dispatched in the next frame's tap phase.
    void tap(Vec2 canvasPoint) { m_taps.push_back(canvasPoint); }
    // The view that a tap at this point would reach, or nullptr.
    View* tapTarget(Vec2 canvasPoint) const;

    View* findView(std::string_view name) const;
    View* findViewWithTag(std::string_view tag) const;
    // Scene roots, then the roots kept across scenes: the drawing order.
    std::vector<View*> roots() const;

    void destroy(View* view);
    void destroy(View* view, double delaySeconds);
    void keepAcrossScenes(View* view);

    // Turns an inert tree that has just joined the live tree into live views.
    void makeLive(const std::vector<View*>& trees);
    void makeLive(View* tree) { makeLive(std::vector<View*> {tree}); }
    void activated(const std::vector<View*>& views);
    void ownsRoutines(Component* component);
    // Records when a routine started waiting, so that it resumes in a later phase.
    void stampWait(Wait& wait) const;

private:
    struct Pointer {
        int id = 0;
        Vec2 start;
        double startTime = 0.0;
        Vec2 last;
        bool dragging = false;
        // Was one of the two fingers of a pinch: it never taps.
        bool pinched = false;
        Ref<View> dragTarget;
    };
    // A tap on a zoom receiver, waiting to see whether a second one follows.
    struct HeldTap {
        Vec2 point;
        double time = 0.0;
        Ref<View> zoomTarget;
    };
    struct DelayedDestroy {
        Ref<View> view;
        double dueTime;
    };

    // The component's view is shown and not being removed.
    static bool usable(const Component* component);
    void swapScene();
    void prepareNextScene();
    void handlePointers();
    void handlePointer(const PointerEvent& event);
    void pointerDown(const PointerEvent& event);
    void pointerMoved(Pointer& pointer, Vec2 point);
    void pointerUp(std::size_t index, const PointerEvent& event);
    void pointerTapped(Vec2 point);
    void releaseHeldTap();
    Pointer* pointerWithId(int id);
    // Calls `hook` on each component of `view` that `receives`, each taken
    // as a handle first so that one removing another is safe.
    template<typename Hook>
    void notify(View* view, bool (Component::*receives)() const, Hook hook);
    void dispatchTaps();
    void walkLive(std::vector<Ref<Component>>& out) const;
    void callFirstFramesAndUpdates();
    template<typename Due>
    void runRoutines(Due isDue);
    void buildScene(int index);
    void runTimedRoutines();
    void flushDestroys();
    View* hitTest(View* view, Vec2 point) const;
    View* handlerAt(Vec2 point, bool (Component::*handles)() const) const;
    View* findFirst(const std::function<bool(const View&)>& matches) const;

    Backend& m_backend;
    std::map<int, SceneBuilder> m_builders;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Scene> m_prepared;
    std::vector<std::unique_ptr<View>> m_kept;
    std::optional<int> m_pendingScene;
    std::shared_ptr<bool> m_pendingDone;

    double m_time = 0.0;
    double m_deltaTime = 0.0;
    double m_fixedAccumulator = 0.0;
    std::uint64_t m_frame = 0;
    std::uint64_t m_fixedTick = 0;

    std::vector<Vec2> m_taps;
    std::vector<PointerEvent> m_events;
    // At most two: the second finger makes a pinch, a third is ignored.
    std::vector<Pointer> m_pointers;
    Ref<View> m_pinchTarget;
    std::optional<HeldTap> m_heldTap;
    std::vector<Ref<View>> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<Ref<Component>> m_routineOwners;
    std::vector<Ref<Component>> m_walk;
};

}
