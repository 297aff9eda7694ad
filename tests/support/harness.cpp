/*
 * Gives tests a data directory of their own, file helpers, world bounds and checked taps.
 * TempDataDir redirects the environment variable while it lives, so it must exist before the
 * application looks the variable up. A tap by path finds the view and passes it on to the overload
 * that checks what the tap would reach.
 */
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine::testing {

namespace {

const std::string kVariable = kAppNames.variable("DATA_DIR");

}

TempDataDir::TempDataDir()
{
    static std::atomic<int> s_sequence {0};
    // The process id separates parallel runs and the counter separates directories within one run.
    m_path = std::filesystem::temp_directory_path()
        / ("guichet-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_sequence++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
    if (const char* previous = std::getenv(kVariable.c_str())) {
        // Copied before setenv, which may invalidate the pointer from getenv.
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
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

Harness::Harness() = default;
Harness::~Harness() = default;

std::string fileContents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

Rect worldRect(const View& view)
{
    Rect local = view.localRect();
    Affine toWorld = view.localToWorld();
    Vec2 a = toWorld.apply({local.x, local.y});
    Vec2 b = toWorld.apply({local.x + local.width, local.y + local.height});
    // A negative scale swaps the corners, hence the minimum and absolute difference.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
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
    View* reached = m_driver.tapTarget(*target);
    EXPECT_EQ(reached, target) << "a tap on " << target->name() << " reaches "
                               << (reached ? reached->name() : std::string("nothing"));
    m_driver.tap(*target);
}

}
