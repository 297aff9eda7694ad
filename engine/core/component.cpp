#include "engine/core/component.hpp"

#include "engine/core/app.hpp"

namespace engine {

// A copy shares nothing that belongs to the original's place in the tree.
Component::Component(const Component& other)
    : Object(other)
{
}

Component::~Component() = default;

void Component::startRoutine(Routine routine)
{
    App* app = App::current();
    auto owned = std::make_unique<Routine>(std::move(routine));
    ++m_resuming;
    owned->resume();
    --m_resuming;
    if (owned->done() || !app)
        return;
    app->stampWait(owned->wait());
    if (!m_ownsRoutinesInApp) {
        m_ownsRoutinesInApp = true;
        app->ownsRoutines(this);
    }
    m_routines.push_back(std::move(owned));
}

void Component::stopAllRoutines()
{
    // A routine may stop its own component's routines: its frame must live until it suspends.
    if (m_resuming > 0) {
        m_stopRequested = true;
        return;
    }
    m_routines.clear();
}

}
