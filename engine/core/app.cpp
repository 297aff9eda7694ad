/*
 * Drives one frame at a time over two sets of view trees, the current scene's roots and the roots
 * kept across scenes. Input and scene swaps come first, then component hooks, then routines, and
 * only after them are queued views taken out of their trees, so hooks and routines can call
 * destroy() while the trees are being walked. Code that calls hooks first gathers handles and
 * checks each one before use, since a hook may remove another component. Routines resume by
 * comparing the stamp of their wait with the frame or tick counter, which runFrame() and
 * runTimedRoutines() advance before any routine runs.
 */
#include "engine/core/app.hpp"

#include "engine/core/component.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/log.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace engine {

namespace {

App* s_current = nullptr;

// Visits a parent before its children. A visitor that returns false skips the children of that
// view only; its siblings are still visited.
template<typename Visit>
void preOrder(View* view, Visit& visit)
{
    if (!visit(view))
        return;
    for (auto& child : view->children())
        preOrder(child.get(), visit);
}

bool hasComponent(const View* view, bool (Component::*predicate)() const)
{
    return std::any_of(view->components().begin(), view->components().end(),
        [predicate](auto& c) { return ((*c).*predicate)(); });
}

// The search starts at the view itself, then climbs to the root; nullptr when no view on the way
// has such a component.
View* nearestWith(View* view, bool (Component::*predicate)() const)
{
    for (; view; view = view->parent()) {
        if (hasComponent(view, predicate))
            return view;
    }
    return nullptr;
}

}

// The clock is read here so that the first frame's delta counts from construction, not from zero.
App::App(Backend& backend)
    : m_backend(backend)
    , m_time(Clock::current().seconds())
{
    assert(!s_current && "only one App at a time");
    s_current = this;
}

App::~App()
{
    // The views go while current() still returns this app, so code run by their destruction can
    // reach it.
    m_prepared.reset();
    m_scene.reset();
    m_kept.clear();
    s_current = nullptr;
}

bool App::usable(const Component* component)
{
    const View* view = component->view();
    return view && view->activeInHierarchy() && !view->isPendingDestroy();
}

App* App::current()
{
    return s_current;
}

void App::registerScene(int index, SceneBuilder builder)
{
    m_builders[index] = std::move(builder);
}

void App::start(int sceneIndex)
{
    buildScene(sceneIndex);
}

// Only records the request, so the caller's scene stays alive for the rest of the frame. A second
// call before the swap replaces both the index and the flag.
SceneLoad App::loadScene(int sceneIndex)
{
    m_pendingScene = sceneIndex;
    m_pendingDone = std::make_shared<bool>(false);
    return SceneLoad(m_pendingDone);
}

// An unknown index is logged and leaves the current scene running.
void App::buildScene(int index)
{
    auto builder = m_builders.find(index);
    if (builder == m_builders.end()) {
        Log::line("No scene with index " + std::to_string(index) + ".");
        return;
    }
    if (m_scene) {
        auto& roots = m_scene->m_roots;
        // Moving a kept root out leaves a null in the list. The nulls must be erased before the
        // scene goes, and the roots that remain are destroyed with it.
        for (auto& root : roots) {
            if (root->m_keepAcrossScenes)
                m_kept.push_back(std::move(root));
        }
        std::erase(roots, nullptr);
        m_scene.reset();
    }
    // Taps collected for the old scene must not land on views of the new one.
    m_taps.clear();
    m_heldTap.reset();
    if (m_prepared && m_prepared->index() == index) {
        m_scene = std::move(m_prepared);
    } else {
        m_scene = std::make_unique<Scene>(index);
        builder->second(*m_scene);
    }
    // Only matters when a scene with another index had been prepared: that one is dropped unused.
    m_prepared.reset();
    std::vector<View*> roots;
    for (auto& root : m_scene->m_roots)
        roots.push_back(root.get());
    // The scene is already in m_scene here, so hooks can find its views. Kept roots are left out,
    // being live already.
    makeLive(roots);
}

// Does nothing for an unknown index or one already prepared; another index replaces the prepared
// scene. makeLive() is not called, so no onCreated() or onEnabled() comes from here until the
// scene is loaded.
void App::prepareScene(int sceneIndex)
{
    auto builder = m_builders.find(sceneIndex);
    if (builder == m_builders.end() || (m_prepared && m_prepared->index() == sceneIndex))
        return;
    m_prepared = std::make_unique<Scene>(sceneIndex);
    builder->second(*m_prepared);
}

void App::prepareNextScene()
{
    // A share of a frame at 60 per second, the rest being the frame's own work.
    constexpr double kPrepareSeconds = 0.008;
    if (!m_prepared)
        return;
    std::vector<View*> roots;
    for (auto& root : m_prepared->m_roots)
        roots.push_back(root.get());
    m_backend.prepare(roots, kPrepareSeconds);
}

void App::swapScene()
{
    if (!m_pendingScene)
        return;
    int index = *m_pendingScene;
    // The request is cleared before building, so a loadScene() made by a hook of the new scene is
    // kept for the next frame rather than wiped.
    m_pendingScene.reset();
    auto done = std::move(m_pendingDone);
    buildScene(index);
    *done = true;
}

bool App::runFrame()
{
    double now = Clock::current().seconds();
    m_deltaTime = now - m_time;
    m_time = now;
    ++m_frame;

    bool keepRunning = m_backend.pollEvents(m_events);
    swapScene();
    handlePointers();
    dispatchTaps();
    callFirstFramesAndUpdates();
    runTimedRoutines();
    // This test ignores the stamp: a routine that waits for the end of the frame again is not
    // resumed twice, because one pass visits each routine once.
    runRoutines([](const Wait& wait) { return wait.kind == Wait::Kind::EndOfFrame; });
    flushDestroys();
    m_backend.render(*this);
    prepareNextScene();
    return keepRunning;
}

void App::run()
{
    while (runFrame()) { }
}

std::vector<View*> App::roots() const
{
    std::vector<View*> roots;
    if (m_scene) {
        for (auto& root : m_scene->m_roots)
            roots.push_back(root.get());
    }
    for (auto& root : m_kept)
        roots.push_back(root.get());
    return roots;
}

// Every onCreated() runs before the first onEnabled(), so a component can rely in onEnabled() on
// the others having been created. Components of inactive views are created too, but not enabled.
void App::makeLive(const std::vector<View*>& trees)
{
    std::vector<Ref<Component>> fresh;
    auto collect = [&fresh](View* view) {
        view->m_live = true;
        for (auto& component : view->m_components) {
            if (!component->m_created)
                fresh.emplace_back(component.get());
        }
        return true;
    };
    for (View* tree : trees)
        preOrder(tree, collect);
    for (auto& ref : fresh) {
        // m_created is tested again because an earlier hook may already have made this component
        // live.
        if (Component* component = ref.get(); component && !component->m_created) {
            component->m_created = true;
            component->onCreated();
        }
    }
    for (auto& ref : fresh) {
        if (Component* component = ref.get(); component && component->view()->activeInHierarchy())
            component->onEnabled();
    }
}

void App::activated(const std::vector<View*>& views)
{
    std::vector<Ref<Component>> components;
    for (View* view : views) {
        for (auto& component : view->components()) {
            if (component->m_created)
                components.emplace_back(component.get());
        }
    }
    for (auto& ref : components) {
        if (Component* component = ref.get(); component && component->view()->activeInHierarchy())
            component->onEnabled();
    }
}

void App::walkLive(std::vector<Ref<Component>>& out) const
{
    out.clear();
    auto collect = [&out](View* view) {
        if (!view->activeInHierarchy() || view->isPendingDestroy())
            return false;
        for (auto& component : view->components())
            out.emplace_back(component.get());
        return true;
    };
    for (View* root : roots())
        preOrder(root, collect);
}

void App::callFirstFramesAndUpdates()
{
    walkLive(m_walk);
    // All first-frame calls come before any update. Components added by these hooks are not in the
    // list and start in the next frame.
    for (auto& ref : m_walk) {
        Component* component = ref.get();
        if (component && !component->m_started && usable(component)) {
            component->m_started = true;
            component->onFirstFrame();
        }
    }
    for (auto& ref : m_walk) {
        Component* component = ref.get();
        if (component && component->m_started && usable(component))
            component->onUpdate();
    }
}

void App::ownsRoutines(Component* component)
{
    m_routineOwners.emplace_back(component);
}

// Fixed-tick waits are stamped with the tick counter, all others with the frame counter. A wait of
// 1.5 s taken at time 10.0 is due at 11.5.
void App::stampWait(Wait& wait) const
{
    wait.stamp = wait.kind == Wait::Kind::FixedTick ? m_fixedTick : m_frame;
    if (wait.kind == Wait::Kind::Seconds)
        wait.dueTime = m_time + wait.seconds;
}

template<typename Due>
void App::runRoutines(Due isDue)
{
    // Owners and routines that join during this pass wait for the next one.
    std::size_t ownerCount = m_routineOwners.size();
    for (std::size_t i = 0; i < ownerCount; ++i) {
        Component* owner = m_routineOwners[i].get();
        if (!owner)
            continue;
        std::size_t count = owner->m_routines.size();
        for (std::size_t r = 0; r < count && !owner->m_stopRequested; ++r) {
            Routine& routine = *owner->m_routines[r];
            if (routine.done() || !isDue(routine.wait()))
                continue;
            ++owner->m_resuming;
            routine.resume();
            --owner->m_resuming;
            if (!routine.done())
                stampWait(routine.wait());
        }
        // A stop is carried out only after resume() has returned, since clearing the list sooner
        // would destroy the routine still running.
        if (owner->m_stopRequested) {
            owner->m_stopRequested = false;
            owner->m_routines.clear();
        }
        std::erase_if(owner->m_routines, [](auto& routine) { return routine->done(); });
    }
    // An owner with no routines left loses its flag and its place in the list, as does one that no
    // longer exists.
    std::erase_if(m_routineOwners, [](auto& ref) {
        Component* owner = ref.get();
        if (owner && owner->m_routines.empty())
            owner->m_ownsRoutinesInApp = false;
        return !owner || !owner->m_ownsRoutinesInApp;
    });
}

// Runs as many ticks as the elapsed time holds and carries the rest over: a frame of 0.05 s from
// an empty accumulator gives two ticks and leaves 0.01 s. A routine stamped in tick 7 resumes in
// tick 8 at the earliest.
void App::runTimedRoutines()
{
    m_fixedAccumulator += m_deltaTime;
    // The epsilon keeps 50 steps of 0.02 s from losing a tick to rounding.
    while (m_fixedAccumulator >= kFixedStep - 1e-9) {
        m_fixedAccumulator -= kFixedStep;
        ++m_fixedTick;
        runRoutines([this](const Wait& wait) {
            return wait.kind == Wait::Kind::FixedTick && wait.stamp < m_fixedTick;
        });
    }
    runRoutines([this](const Wait& wait) {
        // A wait begun during this frame holds until the next one, even a wait of zero seconds.
        if (wait.stamp >= m_frame)
            return false;
        return wait.kind == Wait::Kind::NextFrame
            || (wait.kind == Wait::Kind::Seconds && m_time >= wait.dueTime);
    });
    for (auto& delayed : m_delayedDestroys) {
        if (delayed.view && m_time >= delayed.dueTime) {
            destroy(delayed.view.get());
            // Emptying the handle marks the entry for removal below, which also drops views that
            // died before their time came.
            delayed.view.reset();
        }
    }
    std::erase_if(m_delayedDestroys, [](auto& delayed) { return !delayed.view; });
}

// Marks and queues only; the view stays in its tree until flushDestroys(). A second call for the
// same view is ignored.
void App::destroy(View* view)
{
    if (!view || view->isPendingDestroy())
        return;
    view->markPendingDestroy();
    m_destroyQueue.emplace_back(view);
}

void App::destroy(View* view, double delaySeconds)
{
    if (view)
        m_delayedDestroys.push_back({view, m_time + delaySeconds});
}

void App::flushDestroys()
{
    // The queue is moved out first, so a destroy() called while views are being destroyed waits
    // for the next flush.
    auto queue = std::move(m_destroyQueue);
    m_destroyQueue.clear();
    // NOTE: what leaves the tree lives in `released` until the end, so a
    // parent released early is still there for its own children to leave.
    std::vector<std::unique_ptr<View>> released;
    // Siblings leave their parent in one pass: one at a time costs N^2 for N of them.
    std::vector<View*> parents;
    auto releaseRoot = [&released](std::vector<std::unique_ptr<View>>& roots, View* view) {
        auto found = std::find_if(roots.begin(), roots.end(), [view](auto& root) { return root.get() == view; });
        if (found == roots.end())
            return;
        released.push_back(std::move(*found));
        roots.erase(found);
    };
    for (auto& ref : queue) {
        View* view = ref.get();
        if (!view)
            continue;
        if (View* parent = view->parent()) {
            parents.push_back(parent);
            continue;
        }
        if (m_scene)
            releaseRoot(m_scene->m_roots, view);
        releaseRoot(m_kept, view);
    }
    // Three queued children of one parent list it three times; sorting and removing repeats leaves
    // one call for it.
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (View* parent : parents)
        parent->releaseChildrenPendingDestroy(released);
}

// Marks the root, so the whole tree holding the view is kept. The mark is read when the next scene
// is built.
void App::keepAcrossScenes(View* view)
{
    view->root()->m_keepAcrossScenes = true;
}

View* App::findFirst(const std::function<bool(const View&)>& matches) const
{
    View* found = nullptr;
    auto visit = [&](View* view) {
        if (found || !view->activeInHierarchy())
            return false;
        if (matches(*view))
            found = view;
        return !found;
    };
    for (View* root : roots())
        preOrder(root, visit);
    return found;
}

View* App::findView(std::string_view name) const
{
    return findFirst([name](const View& view) { return view.name() == name; });
}

View* App::findViewWithTag(std::string_view tag) const
{
    return findFirst([tag](const View& view) { return view.tag() == tag; });
}

View* App::hitTest(View* view, Vec2 point) const
{
    if (!view->activeInHierarchy() || view->isPendingDestroy())
        return nullptr;
    // Children are tried last to first, the topmost first, and before their parent. A child may be
    // hit outside its parent's bounds.
    for (auto child = view->children().rbegin(); child != view->children().rend(); ++child) {
        if (View* hit = hitTest(child->get(), point))
            return hit;
    }
    bool surface = hasComponent(view, &Component::receivesTaps) || hasComponent(view, &Component::blocksTaps)
        || hasComponent(view, &Component::receivesDrags) || hasComponent(view, &Component::receivesZoom);
    return surface && view->containsWorldPoint(point) ? view : nullptr;
}

// The topmost surface under the point, then its nearest ancestor that handles it.
View* App::handlerAt(Vec2 point, bool (Component::*handles)() const) const
{
    auto all = roots();
    for (auto root = all.rbegin(); root != all.rend(); ++root) {
        // The first root hit ends the search even when nothing there handles the point, which is
        // how a tap blocker covers what lies beneath it.
        if (View* hit = hitTest(*root, point))
            return nearestWith(hit, handles);
    }
    return nullptr;
}

View* App::tapTarget(Vec2 canvasPoint) const
{
    return handlerAt(canvasPoint, &Component::receivesTaps);
}

}
