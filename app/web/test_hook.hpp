#pragma once

#include <functional>

namespace engine {
class App;
class WebBackend;
}

// What browser tests reach in a test build (GUICHET_WEB_TEST_HOOK): the
// screen rect of a view, frame times and counts, and a fixed seed and date
// from the page's address. In other builds these do nothing.
namespace web {

// Reads ?ticks=N&today=dd.MM.yyyy from the address: the tick count that
// seeds random draws and today's date, so a run matches a desktop one.
void applyTestSettings();
void exposeTestHook(engine::WebBackend& backend, engine::App& app);
void timedFrame(const std::function<void()>& frame);

}
