#include "harness.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace engine::testing {

namespace {

const std::string kVariable = kAppNames.variable("DATA_DIR");

}

TempDataDir::TempDataDir()
{
    static std::atomic<int> s_sequence {0};
    m_path = std::filesystem::temp_directory_path()
        / ("guichet-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_sequence++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
    if (const char* previous = std::getenv(kVariable.c_str())) {
        m_previous = previous;
        m_hadPrevious = true;
    }
    ::setenv(kVariable.c_str(), m_path.c_str(), 1);
}

TempDataDir::~TempDataDir()
{
    if (m_hadPrevious)
        ::setenv(kVariable.c_str(), m_previous.c_str(), 1);
    else
        ::unsetenv(kVariable.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Harness::Harness() = default;
Harness::~Harness() = default;

void Harness::step(int frames, double frameSeconds)
{
    for (int i = 0; i < frames; ++i) {
        m_clock.advance(frameSeconds);
        m_app.runFrame();
    }
}

void Harness::advance(double seconds, double frameSeconds)
{
    double end = m_clock.seconds() + seconds - 1e-9;
    while (m_clock.seconds() < end)
        step(1, frameSeconds);
}

View* Harness::view(std::string_view path) const
{
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (View* root : m_app.roots()) {
        if (root->name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return root;
        if (View* found = root->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Vec2 worldCenter(const View& view)
{
    Rect rect = view.localRect();
    return view.localToWorld().apply({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
}

void Harness::tap(std::string_view path)
{
    View* target = view(path);
    ASSERT_NE(target, nullptr) << "no view at " << path;
    tap(target);
}

void Harness::tap(View* target)
{
    ASSERT_NE(target, nullptr);
    Vec2 point = worldCenter(*target);
    View* reached = m_app.tapTarget(point);
    EXPECT_EQ(reached, target) << "a tap on " << target->name() << " reaches "
                               << (reached ? reached->name() : std::string("nothing"));
    m_app.tap(point);
    step();
}

}
