#include "tests/engine/backend/offscreen.hpp"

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

void addPicture(Scene& scene, const std::string& sprite, Vec2 size)
{
    place(scene.addRoot("Canvas"), "Picture", {}, size)->add<Image>()->sprite = sprite;
}

class TextureMemory : public Offscreen {
protected:
    static constexpr std::size_t kScreenBytes = std::size_t {kWidth} * kHeight * 4;

    void showPicture(const std::string& sprite, Vec2 size)
    {
        show([sprite, size](Scene& scene) { addPicture(scene, sprite, size); });
    }
    void drawInstead(const std::string& sprite)
    {
        m_app->findView("Picture")->get<Image>()->sprite = sprite;
        step();
    }
};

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
    showPicture("a", kCanvasSize);
    for (std::size_t i = 1; i < sprites.size(); ++i)
        drawInstead(sprites[i]);
    EXPECT_LE(m_backend->textureBytes(), 3 * kScreenBytes) << "the one on screen and two screens of others at most";

    const std::size_t rasterised = m_backend->rasterisations();
    step();
    drawInstead("d");
    EXPECT_EQ(m_backend->rasterisations(), rasterised) << "the one on screen and the last one left are kept";
    drawInstead("a");
    EXPECT_EQ(m_backend->rasterisations(), rasterised + 1) << "the first one left went first";

    for (int frame = 0; frame < 120; ++frame)
        step();
    EXPECT_EQ(m_backend->textureBytes(), kScreenBytes) << "only the one on screen, once the others are long unseen";
}

}
