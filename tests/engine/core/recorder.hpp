#pragma once

#include "engine/core/component.hpp"
#include "engine/core/view.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

// Writes "<view>:<moment>" into a shared journal at each hook.
class Recorder : public Cloneable<Recorder> {
public:
    std::vector<std::string>* journal = nullptr;
    bool tappable = false;
    // Runs inside onUpdate, for tests that act in the middle of a frame.
    std::function<void(Recorder&)> duringUpdate;

    bool receivesTaps() const override { return tappable; }

protected:
    void onCreated() override { note("created"); }
    void onFirstFrame() override { note("firstFrame"); }
    void onEnabled() override { note("enabled"); }
    void onUpdate() override
    {
        note("update");
        if (duringUpdate)
            duringUpdate(*this);
    }
    void onTapped() override { note("tapped"); }

private:
    void note(const char* moment)
    {
        if (journal)
            journal->push_back(view()->name() + ":" + moment);
    }
};

}
