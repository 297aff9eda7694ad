/*
 * Renders small scenes off screen and checks both the pixels and the work the backend did for
 * them. The tests build a scene, step the app, then read the frame's draw commands, its pixels, or
 * the counters of frames drawn and rasterisations. They pin down what may be skipped: redrawing an
 * unchanged frame, blending an opaque picture, clearing a canvas that gets covered, and
 * rasterising again what was prepared.
 */
#include "tests/engine/backend/offscreen.hpp"

#include <algorithm>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color kOrange {1.0f, 0.5f, 0.0f, 1.0f};
// What the canvas shows where nothing is drawn.
constexpr Rgba kCanvasColor {48, 48, 52, 255};

// A drawing of the output's own size, so it is rasterised 1:1 over the canvas.
std::string svg(const std::string& body)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 540 960">)" + body
        + "</svg>";
}

class Frame : public Offscreen {
protected:
    void SetUp() override
    {
        Offscreen::SetUp();
        // One opaque picture that fills its box and one circle that leaves the corners
        // transparent: the two cases the tests below tell apart.
        m_assets.write("sprites/full.svg", svg(R"(<rect width="540" height="960" fill="#204080"/>)"));
        m_assets.write("sprites/ring.svg", svg(R"(<circle cx="270" cy="480" r="200" fill="#204080"/>)"));
    }

    // The frame's first copy of a texture.
    DrawCommand firstCopy() const
    {
        const auto& commands = m_backend->lastFrame().commands();
        auto found = std::find_if(commands.begin(), commands.end(),
            [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Copy; });
        // EXPECT_NE does not end the test, so the return below must cope with a frame that has no
        // copy.
        EXPECT_NE(found, commands.end());
        return found == commands.end() ? DrawCommand {} : *found;
    }

    bool clearsTheCanvas() const
    {
        const auto& commands = m_backend->lastFrame().commands();
        return std::any_of(commands.begin(), commands.end(),
            [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Fill && c.tint == kCanvasColor; });
    }
};

TEST_F(Frame, AFrameThatShowsNothingNewIsNotDrawnAgainButAnyChangeIs)
{
    show([](Scene& scene) { solid(place(scene.addRoot("Canvas"), "Box", {}, {400, 400}), kOrange); });
    // The baseline is taken once the scene has been shown; two steps without a change must not add
    // to it.
    const std::size_t first = m_backend->framesDrawn();
    step();
    step();
    EXPECT_EQ(m_backend->framesDrawn(), first);

    m_app->findView("Box")->get<Image>()->color = {0, 0, 1, 1};
    step();
    EXPECT_EQ(m_backend->framesDrawn(), first + 1);
    Color centre = m_backend->readFrame().at(kWidth / 2, kHeight / 2);
    EXPECT_EQ(centre.b, 1.0f);
    EXPECT_EQ(centre.r, 0.0f);

    // A requested redraw must happen even though nothing in the scene changed.
    m_backend->redrawNextFrame();
    step();
    EXPECT_EQ(m_backend->framesDrawn(), first + 2);
}

TEST_F(Frame, OnlyPicturesWithoutTransparencyShownUntintedAreCopiedWithoutBlending)
{
    struct Case {
        const char* sprite;
        float alpha;
        bool blended;
    };
    // Half alpha needs blending even for an opaque picture, and the ring needs it at full alpha
    // because of its transparent corners.
    for (const Case& c : {Case {"full", 1.0f, false}, Case {"full", 0.5f, true}, Case {"ring", 1.0f, true}}) {
        open(kWidth, kHeight);
        show([&c](Scene& scene) {
            Image* image = place(scene.addRoot("Canvas"), "Picture", {}, kCanvasSize)->add<Image>();
            image->sprite = c.sprite;
            image->color.a = c.alpha;
        });
        EXPECT_EQ(firstCopy().blend, c.blended) << c.sprite << " at alpha " << c.alpha;
    }
}

TEST_F(Frame, TheCanvasIsClearedOnlyWhenItsFirstPictureLeavesSomeOfItToShow)
{
    struct Case {
        const char* sprite;
        Vec2 size;
        bool cleared;
    };
    // The second case is opaque but too small to cover the canvas; the third has the full size but
    // lets the canvas show around the circle.
    for (const Case& c : {Case {"full", kCanvasSize, false}, Case {"full", {1000, 1920}, true},
             Case {"ring", kCanvasSize, true}}) {
        open(kWidth, kHeight);
        FramePixels frame = show([&c](Scene& scene) {
            place(scene.addRoot("Canvas"), "Background", {}, c.size)->add<Image>()->sprite = c.sprite;
        });
        EXPECT_EQ(clearsTheCanvas(), c.cleared) << c.sprite << " " << c.size.x;
        if (c.cleared) {
            // The corner lies outside both the smaller picture and the circle, so it must show the
            // canvas colour.
            Color corner = frame.at(0, 0);
            EXPECT_EQ(toRgba(corner), kCanvasColor) << c.sprite << " " << c.size.x;
        }
    }
}

TEST_F(Frame, TextIsRasterisedInItsColourAndAgainWhenTheColourChanges)
{
    show([](Scene& scene) {
        View* label = place(scene.addRoot("Canvas"), "Label", {}, {1000, 400});
        label->add<Text>([](Text& text) {
            text.text = "MMM";
            text.fontSize = 160;
            text.color = {1, 0, 0, 1};
            text.alignment = TextAlignment::MiddleCenter;
        });
    });
    // The tint is white because the red is in the rasterised text itself, not applied while
    // copying.
    EXPECT_EQ(firstCopy().tint, (Rgba {255, 255, 255, 255}));
    // Finds the largest excess of red over blue. The canvas gives (48 - 52) / 255, just below
    // zero, so it cannot pass for red text.
    auto reddest = [this] {
        FramePixels frame = m_backend->readFrame();
        float best = 0.0f;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                best = std::max(best, frame.at(x, y).r - frame.at(x, y).b);
        return best;
    };
    EXPECT_EQ(reddest(), 1.0f);

    const std::size_t before = m_backend->rasterisations();
    m_app->findView("Label")->get<Text>()->color = {0, 0, 1, 0.5f};
    step();
    EXPECT_EQ(m_backend->rasterisations(), before + 1);
    // The alpha does go into the tint: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(firstCopy().tint.a, 128);
    EXPECT_LE(reddest(), 0.2f);
}

}

namespace {

// A component that, like a popup opening on some condition, may hide its view at once.
class MayHide : public Cloneable<MayHide> {
public:
    // Announces that the view may vanish at once, which keeps preparation from rasterising its
    // picture.
    bool mayHideOnFirstFrame() const override { return true; }
};

TEST_F(Frame, APreparedSceneIsBuiltOnceAndItsFirstFrameRasterisesNothing)
{
    int builds = 0;
    m_app->registerScene(0, [](Scene& scene) { scene.addRoot("Title"); });
    m_app->registerScene(1, [&builds](Scene& scene) {
        ++builds;
        View* canvas = scene.addRoot("Canvas");
        place(canvas, "Picture", {}, {400, 400})->add<Image>()->sprite = "ring";
        place(canvas, "Label", {0, 500}, {600, 100})->add<Text>()->text = "Guichet";
        View* popup = place(canvas, "Popup", {}, {800, 800});
        popup->add<MayHide>();
        popup->add<Image>()->sprite = "full";
    });
    m_app->start(0);
    step();
    const std::size_t before = m_backend->rasterisations();
    m_app->prepareScene(1);
    // Leaves several frames for the preparation, during which the builder must still run just
    // once.
    for (int frame = 0; frame < 5; ++frame)
        step();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(m_backend->rasterisations(), before + 2) << "the picture and the label, not the popup";

    m_app->loadScene(1);
    step();
    EXPECT_EQ(m_app->activeSceneIndex(), 1);
    EXPECT_EQ(builds, 1);
    // MayHide does not hide the popup after all, so its picture is rasterised now, while the ring
    // and the label are reused.
    EXPECT_EQ(m_backend->rasterisations(), before + 3) << "only the popup, which the scene shows";
}

}
