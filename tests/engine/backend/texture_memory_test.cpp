/*
 * Checks how many bytes of texture the backend holds as pictures are drawn, resized, replaced and
 * hidden. Drawings are generated as SVG text, shown in a scene and stepped frame by frame, then
 * textureBytes and the rasterisation counter are read. Together they tell a texture that was kept
 * from one that was let go and made again.
 */
#include "tests/engine/backend/offscreen.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

// A flat drawing of `width` x `height` in its own units.
std::string drawing(int width, int height, const std::string& fill)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + R"(" height=")" + h + R"(" viewBox="0 0 )" + w
        + " " + h + R"("><rect width=")" + w + R"(" height=")" + h + R"(" fill=")" + fill + R"("/></svg>)";
}

// A 4 x 2 PNG: loaded once, whatever size it is drawn at.
const std::string kDotPng {
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00"
    "\x02\x08\x06\x00\x00\x00\x7f\xa8\x7d\x63\x00\x00\x00\x12\x49\x44\x41\x54\x78\xda\x63\x38\xa1"
    "\xa1\xf1\x1f\x19\x33\xa0\x0b\x00\x00\x19\xd5\x10\xb9\x07\x5d\x1e\xcb\x00\x00\x00\x00\x49\x45"
    "\x4e\x44\xae\x42\x60\x82",
    75};

// The view gets the name "Picture", by which drawInstead finds it again.
void addPicture(Scene& scene, const std::string& sprite, Vec2 size)
{
    place(scene.addRoot("Canvas"), "Picture", {}, size)->add<Image>()->sprite = sprite;
}

class TextureMemory : public Offscreen {
protected:
    // Four bytes for each pixel of the output: 540 x 960 x 4 = 2073600.
    static constexpr std::size_t kScreenBytes = std::size_t {kWidth} * kHeight * 4;

    void showPicture(const std::string& sprite, Vec2 size)
    {
        // The lambda holds its own copies of the sprite name and size, so it doesn't depend on the
        // caller's references.
        show([sprite, size](Scene& scene) { addPicture(scene, sprite, size); });
    }
    // Needs showPicture to have run first, since the view is used without a check. The step draws
    // the new sprite, so the old one counts as unseen from that frame on.
    void drawInstead(const std::string& sprite)
    {
        m_app->findView("Picture")->get<Image>()->sprite = sprite;
        step();
    }
};

// The count follows the drawn size and not the declared one: a 50 x 25 drawing on 600 x 300 canvas
// units covers 300 x 150 pixels, which is 180000 bytes.
TEST_F(TextureMemory, APictureHoldsFourBytesForEachPixelItIsDrawnOn)
{
    struct Case {
        const char* what;
        int width;
        int height;
        Vec2 canvasSize;
        std::size_t bytes;
    };
    // One output pixel is two canvas units.
    const Case cases[] = {
        {"drawn at its own size", 100, 100, {200, 200}, 100 * 100 * 4},
        {"drawn bigger than its own size", 50, 25, {600, 300}, 300 * 150 * 4},
        {"over the whole screen", 540, 960, {1080, 1920}, kScreenBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes over the same file before opening, and the exact count below leaves no
        // room for the previous case's picture.
        m_assets.write("sprites/picture.svg", drawing(c.width, c.height, "#204080"));
        open(kWidth, kHeight);
        showPicture("picture", c.canvasSize);
        EXPECT_EQ(m_backend->textureBytes(), c.bytes);
    }
}

TEST_F(TextureMemory, PicturesNoLongerDrawnAreLetGoLeastRecentFirstPastTheBudgetButNeverTheOneOnScreen)
{
    const std::vector<std::string> sprites {"a", "b", "c", "d", "e"};
    for (const std::string& sprite : sprites)
        m_assets.write("sprites/" + sprite + ".svg", drawing(kWidth, kHeight, "#204080"));
    // Five full-screen pictures are drawn in turn, one frame each. Keeping them all would take
    // five screens of memory, so at least two must have gone by the end.
    showPicture("a", kCanvasSize);
    for (std::size_t i = 1; i < sprites.size(); ++i)
        drawInstead(sprites[i]);
    EXPECT_LE(m_backend->textureBytes(), 3 * kScreenBytes) << "the one on screen and two screens of others at most";

    // Taken before the next steps so that any picture made again shows up: "d" was the last one
    // replaced and must still be there, while "a" was replaced first and must be rasterised anew.
    const std::size_t rasterised = m_backend->rasterisations();
    step();
    drawInstead("d");
    EXPECT_EQ(m_backend->rasterisations(), rasterised) << "the one on screen and the last one left are kept";
    drawInstead("a");
    EXPECT_EQ(m_backend->rasterisations(), rasterised + 1) << "the first one left went first";

    // Staying within the budget is not enough to be kept for ever: after 120 more frames the
    // unseen pictures go as well.
    for (int frame = 0; frame < 120; ++frame)
        step();
    EXPECT_EQ(m_backend->textureBytes(), kScreenBytes) << "only the one on screen, once the others are long unseen";
}

TEST_F(TextureMemory, TheRunningCountIsARecountAfterEveryTextureMadeReplacedOrLetGo)
{
    const std::vector<std::string> sprites {"a", "b", "c", "d", "e"};
    for (const std::string& sprite : sprites)
        m_assets.write("sprites/" + sprite + ".svg", drawing(kWidth, kHeight, "#204080"));
    m_assets.write("sprites/dot.png", kDotPng);
    // Filled in while the scene is built, so they can be used only after show has run the lambda.
    Image* picture = nullptr;
    Image* dot = nullptr;
    Text* label = nullptr;
    show([&](Scene& scene) {
        View* canvas = scene.addRoot("Canvas");
        picture = place(canvas, "Picture", {}, kCanvasSize)->add<Image>();
        picture->sprite = "a";
        dot = place(canvas, "Dot", {0, 600}, {80, 40})->add<Image>();
        dot->sprite = "dot";
        label = place(canvas, "Label", {0, -600}, {800, 120})->add<Text>();
        label->text = "Dossier n° 101";
    });
    // `change` runs once, then `frames` steps follow, and the counts are compared after the last
    // of them.
    struct Step {
        const char* what;
        std::function<void()> change;
        int frames;
    };
    const Step steps[] = {
        {"first drawn", [] {}, 1},
        {"a picture drawn at another size",
            [&] {
                picture->view()->setSize({900, 1600});
            },
            1},
        {"a text changed", [&] { label->text = "Dossier n° 102"; }, 1},
        {"others drawn past the budget",
            [&] {
                // Each sprite needs a frame of its own to become a texture. The loop ends on "e",
                // which stays on screen for the steps after it.
                for (const std::string& sprite : sprites) {
                    picture->sprite = sprite;
                    step();
                }
            },
            1},
        {"the text and the PNG hidden",
            [&] {
                label->view()->setActive(false);
                dot->view()->setActive(false);
            },
            1},
        {"what is hidden long unseen", [] {}, 130},
    };
    std::size_t most = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        for (int frame = 0; frame < s.frames; ++frame)
            step();
        // Sampled before the last step lets the unseen textures go, to prove further down that
        // there was something to let go.
        most = std::max(most, m_backend->textureBytes());
        EXPECT_EQ(m_backend->textureBytes(), m_backend->recountTextureBytes());
    }
    // One output pixel is two canvas units; a PNG is kept once loaded.
    const std::size_t pictureBytes = std::size_t {450} * 800 * 4, dotBytes = 4 * 2 * 4;
    EXPECT_EQ(m_backend->textureBytes(), pictureBytes + dotBytes) << "only the picture on screen and the PNG are left";
    EXPECT_GT(most, 2 * pictureBytes) << "the steps made and let go more than one picture";
}
}
