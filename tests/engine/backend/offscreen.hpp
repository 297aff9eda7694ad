#pragma once

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/view.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace engine::testing {

// An asset folder for one test: its own sprites/ and sounds/, a copy of the
// build's font table and its fonts.
class TempAssets {
public:
    TempAssets()
    {
        // Builds side by side may run the same test at once: the process id keeps them apart.
        auto name = "guichet-assets-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "sprites");
        std::filesystem::create_directories(m_dir / "sounds");
        std::filesystem::create_directories(m_dir / "data");
        std::filesystem::copy_file(assetDir(kAppNames) / "data" / "fonts.json", m_dir / "data" / "fonts.json");
        std::filesystem::create_directories(m_dir / "fonts");
        for (auto& font : std::filesystem::directory_iterator(assetDir(kAppNames) / "fonts"))
            std::filesystem::create_symlink(font.path(), m_dir / "fonts" / font.path().filename());
    }
    ~TempAssets() { std::filesystem::remove_all(m_dir); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& path() const { return m_dir; }
    void write(const std::string& relative, const std::string& content) const
    {
        std::ofstream(m_dir / relative, std::ios::binary) << content;
    }

private:
    std::filesystem::path m_dir;
};

// An offscreen backend on the dummy video driver with an app on a manual clock.
class Offscreen : public ::testing::Test {
protected:
    // Half the canvas: one pixel is two canvas units.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override { open(kWidth, kHeight); }

    void open(int width, int height)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        m_app.reset();
        m_backend.reset();
        SdlBackend::Options options;
        options.offscreen = true;
        options.width = width;
        options.height = height;
        options.canvas = kCanvasSize;
        options.assets = m_assets.path();
        options.sound = false;
        m_backend = SdlBackend::open(options);
        ASSERT_TRUE(m_backend);
        m_app = std::make_unique<App>(*m_backend);
    }

    void TearDown() override
    {
        m_app.reset();
        m_backend.reset();
    }

    // Builds the scene, runs a frame and reads what it drew.
    FramePixels show(const SceneBuilder& builder)
    {
        m_app->registerScene(0, builder);
        m_app->start(0);
        step();
        return m_backend->readFrame();
    }

    void step() { FrameDriver(*m_app, m_clock).step(); }

    // The output pixel of a canvas point.
    static Vec2 pixelOf(Vec2 canvas) { return {kWidth / 2.0f + canvas.x / 2.0f, kHeight / 2.0f - canvas.y / 2.0f}; }

    ManualClock m_clock;
    ScopedClock m_scopedClock {m_clock};
    LogCapture m_log;
    TempAssets m_assets;
    std::unique_ptr<SdlBackend> m_backend;
    std::unique_ptr<App> m_app;
};

inline View* place(View* parent, const std::string& name, Vec2 position, Vec2 size)
{
    View* view = parent->addChild(name);
    view->setLocalPosition(position);
    view->setSize(size);
    return view;
}

inline Image* solid(View* view, Color color)
{
    return view->add<Image>([color](Image& image) { image.color = color; });
}

}
