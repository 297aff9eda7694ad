/*
 * Stubs that ignore test settings and run each frame untimed.
 */
#include "app/web/test_hook.hpp"

namespace web {

void applyTestSettings() { }

void exposeTestHook(engine::WebBackend&, engine::App&) { }

void timedFrame(const std::function<void()>& frame)
{
    frame();
}

}
