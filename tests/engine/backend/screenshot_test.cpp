/*
 * Draws scenes offscreen and judges them by the pixels read back, either as colours at chosen
 * canvas points or as the bounding box of dark pixels. Scenes are laid out in canvas units and
 * pixelOf() halves them for the 540 x 960 frame, so the checks on positions hold at that size
 * only. Other tests watch the backend's count of rasterisations, its text fits and the captured
 * log, often across several frames, to see what is cached and what is reported once. A test that
 * needs a fresh backend calls open() again, which keeps the asset folder but drops the app and its
 * views.
 */
#include "tests/engine/backend/offscreen.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/ui/scroll_view.hpp"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color kWhite {1, 1, 1, 1};
constexpr Color kRed {1, 0, 0, 1};
constexpr Color kGreen {0, 1, 0, 1};
constexpr Color kBlue {0, 0, 1, 1};
constexpr Color kBlack {0, 0, 0, 1};
constexpr Color kMagenta {1, 0, 1, 1};

// Four quadrants, so that any flip or turn shows: red top-left, blue
// top-right, green bottom-left, black bottom-right.
constexpr const char* kQuadrants = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect x="0" y="0" width="50" height="50" fill="#ff0000"/><rect x="50" y="0" width="50" height="50" fill="#0000ff"/>
<rect x="0" y="50" width="50" height="50" fill="#00ff00"/><rect x="50" y="50" width="50" height="50" fill="#000000"/>
</svg>)";

// Alpha is left out. The tolerance of 0.06 is about 15 steps of 255, room for rounding and
// blending but far less than the distance between the colours above.
bool near(Color a, Color b)
{
    auto close = [](float x, float y) { return std::abs(x - y) < 0.06f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

std::string describe(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// All three channels must be dark, so pure red, green or blue shapes are no ink, while a dark red
// such as (0.45, 0, 0) still is.
bool isInk(Color c)
{
    return c.r < 0.5f && c.g < 0.5f && c.b < 0.5f;
}

// Right and bottom are exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}, and right - left is
// the width.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The bounding box of dark pixels within an area of the frame.
std::optional<Box> inkIn(const FramePixels& frame, Box area)
{
    std::optional<Box> ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!isInk(frame.at(x, y)))
                continue;
            // The first dark pixel seeds the box. Starting from zeros would hold left and top at 0
            // whatever was drawn. An area without ink returns an empty optional.
            if (!ink)
                ink = Box {x, y, x + 1, y + 1};
            ink->left = std::min(ink->left, x);
            ink->top = std::min(ink->top, y);
            ink->right = std::max(ink->right, x + 1);
            ink->bottom = std::max(ink->bottom, y + 1);
        }
    }
    return ink;
}

class Screenshot : public Offscreen {
protected:
    void SetUp() override
    {
        Offscreen::SetUp();
        // Written after the backend opens but before a scene asks for it. The folder belongs to
        // the fixture, so the file is still there when a test calls open() again.
        m_assets.write("sprites/quadrants.svg", kQuadrants);
    }

    // Saves the frame where a developer asked for it, to look at.
    void keep(const std::string& name) const
    {
        // Without the variable this does nothing, so no test may depend on the saved picture.
        if (const char* dir = std::getenv("GUICHET_SCREENSHOT_DIR"))
            m_backend->savePng(std::filesystem::path(dir) / (name + ".png"));
    }

    void expectColor(const FramePixels& frame, Vec2 canvas, Color expected, const char* what) const
    {
        // Canvas y grows upwards and pixel y downwards: canvas (-276, 530) becomes pixel (132,
        // 215).
        Vec2 p = pixelOf(canvas);
        Color actual = frame.at(static_cast<int>(p.x), static_cast<int>(p.y));
        // An EXPECT rather than an ASSERT, so one run reports each probe that fails, with its
        // label.
        EXPECT_TRUE(near(actual, expected)) << what << " at canvas (" << canvas.x << ", " << canvas.y << "): "
                                            << describe(actual) << ", expected " << describe(expected);
    }
};

View* canvasRoot(Scene& scene)
{
    View* canvas = scene.addRoot("Canvas");
    canvas->setSize(kCanvasSize);
    // The white ground makes a white probe mean that nothing was drawn there, and keeps bare
    // canvas from counting as ink.
    solid(canvas, kWhite);
    return canvas;
}

View* sprite(View* parent, const std::string& name, Vec2 position, Vec2 size, const std::string& file)
{
    View* view = place(parent, name, position, size);
    // The name is relative to sprites/ and may omit the extension, as "quadrants" does for
    // quadrants.svg.
    view->add<Image>()->sprite = file;
    return view;
}

// Nested scaled layers, pivots, anchors, turned and mirrored sprites, fill
// amounts and the nine text alignments, laid out apart from each other.
void buildFixture(Scene& scene)
{
    View* canvas = canvasRoot(scene);

    // A layer at half scale; its child's pivot is its bottom-left corner.
    View* layer = place(canvas, "Layer", {-270.0f, 480.0f}, {100.0f, 100.0f});
    layer->setLocalScale({0.5f, 0.5f});
    View* corner = place(layer, "Corner", {}, {200.0f, 200.0f});
    // With this pivot the position places the bottom-left corner instead of the centre, so the
    // square grows up and right from the layer's position.
    corner->setPivot({0.0f, 0.0f});
    solid(corner, kRed);
    // A layer inside it at double scale: back to canvas units.
    View* inner = place(layer, "Inner", {400.0f, 0.0f}, {10.0f, 10.0f});
    // The position is in the layer's units: 400 at half scale is 200, which puts this at x -270 +
    // 200 = -70. The scales give 0.5 * 2 = 1.
    inner->setLocalScale({2.0f, 2.0f});
    solid(place(inner, "Square", {}, {100.0f, 100.0f}), kBlue);

    // A panel whose child stretches to it less a 40-unit margin.
    View* panel = place(canvas, "Panel", {270.0f, 560.0f}, {400.0f, 240.0f});
    solid(panel, kGreen);
    // Once the anchors span the parent, the size is added to the parent's: 400 - 80 = 320 wide and
    // 240 - 80 = 160 high.
    View* stretched = place(panel, "Stretched", {}, {-80.0f, -80.0f});
    stretched->setAnchorMin({0.0f, 0.0f});
    stretched->setAnchorMax({1.0f, 1.0f});
    solid(stretched, kBlack);

    sprite(canvas, "Upright", {-300.0f, -300.0f}, {200.0f, 200.0f}, "quadrants");
    sprite(canvas, "Turned", {300.0f, -300.0f}, {200.0f, 200.0f}, "quadrants")->setRotation(90.0f);
    // The pivot is at the centre, so the mirrored sprite stays in its place and just its halves
    // swap.
    sprite(canvas, "Mirrored", {0.0f, -300.0f}, {200.0f, 200.0f}, "quadrants")->setLocalScale({-1.0f, 1.0f});

    sprite(canvas, "HalfSprite", {-300.0f, -600.0f}, {200.0f, 200.0f}, "quadrants")->get<Image>()->fillAmount = 0.5f;
    View* bar = place(canvas, "QuarterBar", {200.0f, -600.0f}, {400.0f, 60.0f});
    solid(bar, kBlue)->fillAmount = 0.25f;

    // A solid square turned 45 degrees: a diamond.
    solid(place(canvas, "Diamond", {0.0f, 800.0f}, {200.0f, 200.0f}), kRed)->view()->setRotation(45.0f);
    // Turned inside a layer squashed to half height: a skewed, flat diamond.
    View* squashed = place(canvas, "Squashed", {-300.0f, -830.0f}, {10.0f, 10.0f});
    // The squash belongs to the parent and so applies after the child's turn. On the child itself
    // it would give a turned rectangle, not a skewed shape.
    squashed->setLocalScale({1.0f, 0.5f});
    sprite(squashed, "Skewed", {}, {100.0f, 100.0f}, "quadrants")->setRotation(45.0f);

    // Tinted pink at half alpha over white.
    View* tinted = sprite(canvas, "Tinted", {300.0f, -800.0f}, {200.0f, 200.0f}, "quadrants");
    // For the red quadrant the tint leaves (1, 0, 0), and half of that over white is (1, 0.5,
    // 0.5). Green becomes (0, 0.5, 0) and then (0.5, 0.75, 0.5).
    tinted->get<Image>()->color = {1.0f, 0.5f, 1.0f, 0.5f};

    View* grid = place(canvas, "Grid", {0.0f, 150.0f}, {960.0f, 480.0f});
    for (int i = 0; i < 9; ++i) {
        // Cells run row by row from the top left: cell 0 is at (-320, 160) and cell 5, column 2 of
        // row 1, at (320, 0).
        Vec2 position {static_cast<float>(i % 3 - 1) * 320.0f, static_cast<float>(1 - i / 3) * 160.0f};
        View* cell = place(grid, "Cell" + std::to_string(i), position, {300.0f, 150.0f});
        cell->add<Text>([i](Text& text) {
            // Solid blocks rather than letters, so that the ink reaches close to the edges of the
            // text and the gaps around it can be measured.
            text.text = "██";
            text.font = "Passport_Mono_Bold";
            text.fontSize = 40;
            // The cast needs the enumerators in the same row by row order as the cells, from top
            // left to bottom right.
            text.alignment = static_cast<TextAlignment>(i);
        });
    }
}

}

TEST_F(Screenshot, LayersPivotsAnchorsAndTransformsLandWhereTheyShould)
{
    FramePixels frame = show(buildFixture);
    keep("fixture");
    struct Probe {
        Vec2 canvas;
        Color color;
        const char* what;
    };
    // Probes beside an edge keep a few units away from it, so that smoothing there cannot change
    // them: the corner ends at x -170, and -164 is three pixels further on.
    const Probe probes[] = {
        // The half-scale corner spans x -270..-170, y 480..580.
        {{-220.0f, 530.0f}, kRed, "scaled corner"},
        {{-276.0f, 530.0f}, kWhite, "left of the corner"},
        {{-220.0f, 474.0f}, kWhite, "below the corner"},
        {{-164.0f, 530.0f}, kWhite, "right of the corner"},
        // Scales multiply: the inner square is 100 units wide around (-70, 480).
        {{-70.0f, 480.0f}, kBlue, "inner square"},
        {{-26.0f, 520.0f}, kBlue, "inner square's corner"},
        {{-14.0f, 480.0f}, kWhite, "past the inner square"},
        // The stretched child leaves a 40-unit green margin.
        {{270.0f, 560.0f}, kBlack, "stretched child"},
        {{90.0f, 560.0f}, kGreen, "panel margin left"},
        {{270.0f, 664.0f}, kGreen, "panel margin top"},
        {{146.0f, 560.0f}, kBlack, "stretched child's left edge"},
        // Upright: red top-left, blue top-right, green bottom-left, black bottom-right.
        {{-350.0f, -250.0f}, kRed, "upright top-left"},
        {{-250.0f, -250.0f}, kBlue, "upright top-right"},
        {{-350.0f, -350.0f}, kGreen, "upright bottom-left"},
        {{-250.0f, -350.0f}, kBlack, "upright bottom-right"},
        // A quarter turn counterclockwise moves the top-left quadrant to the bottom-left.
        {{250.0f, -350.0f}, kRed, "turned bottom-left"},
        {{250.0f, -250.0f}, kBlue, "turned top-left"},
        {{350.0f, -350.0f}, kGreen, "turned bottom-right"},
        {{350.0f, -250.0f}, kBlack, "turned top-right"},
        // A negative x scale mirrors left and right.
        {{-50.0f, -250.0f}, kBlue, "mirrored top-left"},
        {{50.0f, -250.0f}, kRed, "mirrored top-right"},
        {{-50.0f, -350.0f}, kBlack, "mirrored bottom-left"},
        {{50.0f, -350.0f}, kGreen, "mirrored bottom-right"},
        // Fill amounts cut from the right.
        {{-350.0f, -550.0f}, kRed, "half sprite's left"},
        {{-350.0f, -650.0f}, kGreen, "half sprite's bottom-left"},
        {{-250.0f, -550.0f}, kWhite, "half sprite's cut right"},
        // The bar spans x 0..400: its first quarter shows.
        {{50.0f, -600.0f}, kBlue, "quarter bar's first quarter"},
        {{94.0f, -600.0f}, kBlue, "quarter bar's first quarter end"},
        {{106.0f, -600.0f}, kWhite, "quarter bar's cut part"},
        {{-6.0f, -600.0f}, kWhite, "left of the quarter bar"},
        // The diamond reaches 141 units from its centre along the axes only.
        {{0.0f, 930.0f}, kRed, "diamond's top vertex"},
        {{90.0f, 800.0f}, kRed, "diamond's right half"},
        {{86.0f, 886.0f}, kWhite, "outside the diamond, inside the unturned square"},
        // The skewed diamond is 141 units wide and 71 high; the turn brings the
        // top-left quadrant to the left.
        {{-340.0f, -830.0f}, kRed, "skewed left"},
        {{-300.0f, -812.0f}, kBlue, "skewed top"},
        {{-300.0f, -848.0f}, kGreen, "skewed bottom"},
        {{-260.0f, -830.0f}, kBlack, "skewed right"},
        {{-260.0f, -805.0f}, kWhite, "outside the skewed diamond"},
        // The tint multiplies each channel; alpha blends with the white below.
        {{250.0f, -750.0f}, {1.0f, 0.5f, 0.5f, 1}, "tinted red"},
        {{350.0f, -750.0f}, {0.5f, 0.5f, 1.0f, 1}, "tinted blue"},
        {{250.0f, -850.0f}, {0.5f, 0.75f, 0.5f, 1}, "tinted green"},
        {{350.0f, -850.0f}, {0.5f, 0.5f, 0.5f, 1}, "tinted black"},
    };
    for (const Probe& probe : probes)
        expectColor(frame, probe.canvas, probe.color, probe.what);
}

TEST_F(Screenshot, TheNineAlignmentsPlaceTextInTheirThirdOfTheRect)
{
    FramePixels frame = show(buildFixture);
    for (int i = 0; i < 9; ++i) {
        // Repeats the cell layout of buildFixture(), with the grid's centre at y 150 added. The
        // two must change together.
        Vec2 centre {static_cast<float>(i % 3 - 1) * 320.0f, 150.0f + static_cast<float>(1 - i / 3) * 160.0f};
        Vec2 topLeft = pixelOf({centre.x - 150.0f, centre.y + 75.0f});
        Vec2 bottomRight = pixelOf({centre.x + 150.0f, centre.y - 75.0f});
        Box cell {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
            static_cast<int>(bottomRight.y)};
        auto ink = inkIn(frame, cell);
        // Has to stop the test, since the lines below read the box.
        ASSERT_TRUE(ink) << "no text in cell " << i;
        int column = i % 3, row = i / 3;
        int width = cell.right - cell.left, height = cell.bottom - cell.top;
        // Flush against the sides the alignment names, centred on the others.
        int inkCentreX = (ink->left + ink->right) / 2 - cell.left;
        int inkCentreY = (ink->top + ink->bottom) / 2 - cell.top;
        // Integer division turns the centre into a third of the cell: in a cell 150 pixels wide,
        // 20 gives 0, 75 gives 1 and 130 gives 2.
        EXPECT_EQ(inkCentreX * 3 / width, column) << "cell " << i;
        EXPECT_EQ(inkCentreY * 3 / height, row) << "cell " << i;
        int leftGap = ink->left - cell.left, rightGap = cell.right - ink->right;
        // Indexed by column: the left gap for left-aligned text, the difference between both gaps
        // for centred text, the right gap for right-aligned text. Whichever applies should be near
        // 0.
        int expectedGap[] = {leftGap, std::abs(leftGap - rightGap), rightGap};
        EXPECT_LE(expectedGap[column], 3) << "cell " << i;
    }
}

TEST_F(Screenshot, SteadyFramesRasteriseNothingAndANewSizeRasterisesOnce)
{
    show(buildFixture);
    // The frame drawn by show() has filled the caches, so this is the count that steady frames
    // must not raise.
    std::size_t first = m_backend->rasterisations();
    step();
    step();
    EXPECT_EQ(m_backend->rasterisations(), first);
    // One sprite gets a size that no other in the fixture has, so exactly one picture is new. The
    // second step below shows that it too is kept.
    m_app->findView("Upright")->setLocalScale({1.5f, 1.5f});
    step();
    step();
    EXPECT_EQ(m_backend->rasterisations(), first + 1);
}

TEST_F(Screenshot, ASpriteOrTextNotDrawnForAWhileIsRasterisedAgain)
{
    show([](Scene& scene) {
        View* canvas = scene.addRoot("Canvas");
        sprite(canvas, "Sprite", {}, {200.0f, 200.0f}, "quadrants");
        canvas->add<Text>()->text = "Reçu";
    });
    std::size_t first = m_backend->rasterisations();
    View* canvas = m_app->findView("Canvas");
    canvas->setActive(false);
    // An inactive canvas draws nothing, and these frames outlast the time the backend keeps
    // pictures that go undrawn.
    for (int i = 0; i < 150; ++i)
        step();
    canvas->setActive(true);
    step();
    // One rasterisation for the sprite and one for the text, although neither changed.
    EXPECT_EQ(m_backend->rasterisations(), first + 2);
}

TEST_F(Screenshot, AMissingSpriteIsAMagentaBoxAndOneLogLine)
{
    FramePixels frame = show([](Scene& scene) {
        View* canvas = canvasRoot(scene);
        sprite(canvas, "Absent", {0.0f, 0.0f}, {200.0f, 200.0f}, "nowhere/absent");
        sprite(canvas, "Broken", {0.0f, 400.0f}, {200.0f, 200.0f}, "broken");
    });
    // Draws the missing sprites a second time, so that a message repeated per frame would push the
    // count above 1. The pixels were read before this.
    step();
    expectColor(frame, {0.0f, 0.0f}, kMagenta, "missing sprite");
    expectColor(frame, {0.0f, 120.0f}, kWhite, "above the missing sprite");
    auto mentions = [this](const std::string& text) {
        return std::count_if(m_log.lines().begin(), m_log.lines().end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // The scene gave no extension, but the log names the file with .svg. The other sprite has no
    // file here either, so counting all log lines would not do.
    EXPECT_EQ(mentions("nowhere/absent.svg"), 1);
}

TEST_F(Screenshot, AnUnreadableSpriteFileIsNamedInTheLog)
{
    // The file exists but cannot be decoded, which takes a different path from a missing one and
    // must be reported under its real extension.
    m_assets.write("sprites/broken.png", "not a picture");
    FramePixels frame = show([](Scene& scene) {
        sprite(canvasRoot(scene), "Broken", {0.0f, 0.0f}, {200.0f, 200.0f}, "broken");
    });
    expectColor(frame, {0.0f, 0.0f}, kMagenta, "unreadable sprite");
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_NE(m_log.lines()[0].find("broken.png"), std::string::npos) << m_log.lines()[0];
}

TEST_F(Screenshot, AnUnknownFontFallsBackToTheBuiltInFont)
{
    FramePixels frame = show([](Scene& scene) {
        View* line = place(canvasRoot(scene), "Line", {0.0f, 0.0f}, {800.0f, 200.0f});
        line->add<Text>([](Text& text) {
            text.text = "Éléments reçus : « dossier »";
            text.font = "No Such Font";
            text.fontSize = 60;
            // Red enough to tell from black, yet below the 0.5 limit of isInk(), so inkIn() still
            // finds the text.
            text.color = {0.45f, 0.0f, 0.0f, 1.0f};
            text.alignment = TextAlignment::MiddleCenter;
        });
    });
    // A second frame with the same unknown font, so that the log count below proves the message
    // comes once.
    step();
    auto ink = inkIn(frame, {0, 0, kWidth, kHeight});
    ASSERT_TRUE(ink);
    EXPECT_TRUE(m_log.contains("Font \"No Such Font\": not in the font table; using the built-in font Arial.ttf."));
    EXPECT_EQ(m_log.lines().size(), 1u);
    // The text's colour tints the glyphs.
    bool reddish = false;
    for (int y = ink->top; y < ink->bottom && !reddish; ++y) {
        for (int x = ink->left; x < ink->right && !reddish; ++x)
            reddish = near(frame.at(x, y), {0.45f, 0.0f, 0.0f, 1.0f});
    }
    EXPECT_TRUE(reddish);
}

TEST_F(Screenshot, LongTextWrapsInsideItsRectAndOverflowsOnlyWhenAllowed)
{
    // Words of 30 cells at size 40 in a monospaced font: one word per line of 1000 units,
    // three lines; the third lies below a rect of 140 units at this line spacing.
    for (bool overflow : {false, true}) {
        // A new backend and app for each round, so nothing from the cut text carries over to the
        // overflowing one.
        open(kWidth, kHeight);
        FramePixels frame = show([overflow](Scene& scene) {
            View* box = place(canvasRoot(scene), "Box", {0.0f, 0.0f}, {1000.0f, 140.0f});
            box->add<Text>([overflow](Text& text) {
                text.text = std::string(30, 'X') + " " + std::string(30, 'X') + " " + std::string(30, 'X');
                text.font = "Passport_Mono_Bold";
                text.fontSize = 40;
                text.lineSpacing = 1.5f;
                text.overflowVertically = overflow;
            });
        });
        auto ink = inkIn(frame, {0, 0, kWidth, kHeight});
        ASSERT_TRUE(ink);
        Vec2 rectTop = pixelOf({-500.0f, 70.0f});
        Vec2 rectBottom = pixelOf({500.0f, -70.0f});
        EXPECT_GE(ink->left, static_cast<int>(rectTop.x));
        EXPECT_LE(ink->right, static_cast<int>(rectBottom.x));
        EXPECT_GE(ink->top, static_cast<int>(rectTop.y));
        // Checks both directions at once: cut text must end within the rect, give or take a pixel,
        // and overflowing text must go past it.
        EXPECT_EQ(ink->bottom <= static_cast<int>(rectBottom.y) + 1, !overflow);
        int lines = 0;
        bool inLine = false;
        for (int y = ink->top; y < ink->bottom; ++y) {
            bool any = inkIn(frame, {ink->left, y, ink->right, y + 1}).has_value();
            // Adds 1 only on the first row of a run of inked rows, so each line of text counts
            // once however tall it is.
            lines += any && !inLine;
            inLine = any;
        }
        EXPECT_EQ(lines, overflow ? 3 : 2) << (overflow ? "overflowing" : "cut");
    }
}

// Three lines of one panel, the last too long for its rect: alone it shrinks
// and its neighbours keep their size; in one fit group all three take its
// size, and grow back with it once it is short again.
TEST_F(Screenshot, TheLinesOfAFitGroupAreDrawnAtTheSizeTheLongestShrinksTo)
{
    const std::string shortLine(4, 'X');
    // The line centres are 300 units apart and each rect is 200 high, so the areas measured below,
    // 100 units either way, never overlap.
    const float tops[] = {300.0f, 0.0f, -300.0f};
    auto inkHeights = [&](const FramePixels& frame) {
        std::vector<int> heights;
        for (float top : tops) {
            const Vec2 from = pixelOf({-500.0f, top + 100.0f}), to = pixelOf({500.0f, top - 100.0f});
            auto ink = inkIn(frame,
                {static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x), static_cast<int>(to.y)});
            // A line without ink gives 0, which keeps one entry per line and lets the comparisons
            // fail instead of shifting.
            heights.push_back(ink ? ink->bottom - ink->top : 0);
        }
        return heights;
    };
    // Group 0 means that a text fits on its own; the texts that share group 1 are fitted together.
    for (int group : {0, 1}) {
        SCOPED_TRACE(group ? "one fit group" : "no group");
        open(kWidth, kHeight);
        FramePixels frame = show([&](Scene& scene) {
            View* panel = place(canvasRoot(scene), "Panel", {}, {1000.0f, 1000.0f});
            for (int i = 0; i < 3; ++i) {
                View* line = place(panel, "Line" + std::to_string(i), {0.0f, tops[i]}, {1000.0f, 200.0f});
                line->add<Text>([&](Text& text) {
                    text.text = i == 2 ? std::string(30, 'X') : shortLine;
                    text.font = "Passport_Mono_Bold";
                    text.fontSize = 80;
                    // Leaves room to shrink from 80, and being well below the size needed, lets
                    // the long line fit whole, as the check on cut confirms.
                    text.minFontSize = 20;
                    text.wrap = false;
                    text.fitGroup = group;
                });
            }
        });
        const std::vector<int> shrunk = inkHeights(frame);
        // Refers to the component in the running scene, so it is good until open() is called in
        // the next round.
        Text& lastLine = componentOf<Text>(m_app->findView("Line2"));
        std::optional<TextFit> first = m_backend->textFit(*componentOf<Text>(m_app->findView("Line0")).view());
        std::optional<TextFit> last = m_backend->textFit(*lastLine.view());
        ASSERT_TRUE(first && last);
        EXPECT_FALSE(last->cut);
        // The sizes must match in the group and must differ without one. The second half proves
        // that the long line really needed to shrink.
        EXPECT_EQ(first->pixelSize == last->pixelSize, group != 0);

        // Changing the text in place and running one frame must be enough for the whole group to
        // be fitted anew.
        lastLine.text = shortLine;
        step();
        const std::vector<int> grown = inkHeights(m_backend->readFrame());
        // The full height is measured from the grown lines rather than written down, so the test
        // does not depend on the font's exact glyph height.
        const int full = grown[0];
        EXPECT_EQ(grown, std::vector<int>(3, full)) << "every line at its own size once none shrinks";
        EXPECT_LT(shrunk[2], full * 9 / 10) << "the long line shrinks";
        const int neighbours = group ? shrunk[2] : full;
        // Without a group this expects {full, full, shrunk}, and in the group the shrunk height
        // three times.
        EXPECT_EQ(shrunk, (std::vector<int> {neighbours, neighbours, shrunk[2]}));
    }
}

TEST_F(Screenshot, APopupLineSitsBelowItsParentsTopLeftCornerAtHalfScale)
{
    // A paged popup's string line: pivot at its top-left, half scale, middle-left.
    FramePixels frame = show([](Scene& scene) {
        View* panel = place(canvasRoot(scene), "Panel", {-500.0f, 700.0f}, {1000.0f, 1200.0f});
        // The position now names the panel's top-left corner, (-500, 700), from which the line is
        // measured.
        panel->setPivot({0.0f, 1.0f});
        View* line = place(panel, "inconsistency 1", {50.0f, -290.0f}, {1071.0f, 140.0f});
        line->setLocalScale({0.5f, 0.5f});
        line->setPivot({0.0f, 1.0f});
        // Both anchors sit at the parent's top-left corner, so the offset counts from there: -500
        // + 50 = -450 and 700 - 290 = 410. The line's own scale halves its size but not this
        // offset.
        line->setAnchorMin({0.0f, 1.0f});
        line->setAnchorMax({0.0f, 1.0f});
        line->add<Text>([](Text& text) {
            text.text = "• Passeport : périmé";
            text.font = "Passport_Mono_Bold";
            text.fontSize = 75;
            text.color = {0.1960784f, 0.1960784f, 0.1960784f, 1.0f};
            text.alignment = TextAlignment::MiddleLeft;
            text.lineSpacing = 1.4f;
        });
    });
    keep("popup_line");
    auto ink = inkIn(frame, {0, 0, kWidth, kHeight});
    ASSERT_TRUE(ink);
    // The line's rect spans x -450..85 and y 410..340 in canvas units.
    Vec2 topLeft = pixelOf({-450.0f, 410.0f});
    Vec2 bottomRight = pixelOf({85.0f, 340.0f});
    EXPECT_NEAR(ink->left, topLeft.x, 3.0f);
    EXPECT_LT(ink->right, bottomRight.x);
    // The rect runs from pixel row 275 to 310, so middle alignment puts the ink's centre near
    // 292.5.
    EXPECT_NEAR((ink->top + ink->bottom) / 2.0f, (topLeft.y + bottomRight.y) / 2.0f, 3.0f);
}

TEST_F(Screenshot, PngSpritesKeepTheirOwnSizeAndScrollContentIsClippedToItsView)
{
    // A PNG made by the renderer itself: a 30 x 20 frame, the empty canvas between black bars.
    open(30, 20);
    m_app->runFrame();
    // Saving into sprites/ makes the picture a sprite. The new backend opened next then has to
    // read it from disk like any other file.
    ASSERT_TRUE(m_backend->savePng(m_assets.path() / "sprites" / "swatch.png"));
    open(kWidth, kHeight);
    EXPECT_EQ(m_backend->spriteSize("swatch"), (Vec2 {30.0f, 20.0f}));
    EXPECT_EQ(m_backend->spriteSize("quadrants.svg"), (Vec2 {100.0f, 100.0f}));
    // An unknown sprite has no size, which is reported as empty rather than as 0 x 0.
    EXPECT_FALSE(m_backend->spriteSize("nothing"));

    FramePixels frame = show([](Scene& scene) {
        View* canvas = canvasRoot(scene);
        View* swatch = sprite(canvas, "Swatch", {-200.0f, 500.0f}, {10.0f, 10.0f}, "swatch");
        // Replaces the 10 x 10 given above with the picture's 30 x 20, which the scale of 4 makes
        // 120 x 80.
        swatch->get<Image>()->setNativeSize();
        swatch->setLocalScale({4.0f, 4.0f});
        View* viewport = place(canvas, "Viewport", {0.0f, -300.0f}, {400.0f, 200.0f});
        // Five times as tall as its viewport: unclipped it would cover y -800..200, while the
        // viewport shows -400..-200. The last two probes lie 10 units beyond those edges.
        View* content = place(viewport, "Content", {}, {400.0f, 1000.0f});
        solid(content, kRed);
        viewport->add<ScrollView>()->content = content;
    });
    // The swatch is 120 x 80 units around (-200, 500).
    expectColor(frame, {-200.0f, 500.0f}, {48 / 255.0f, 48 / 255.0f, 52 / 255.0f, 1}, "swatch centre");
    // One sprite pixel covers 4 units here, so this point lies well within the left bar of the
    // saved frame.
    expectColor(frame, {-256.0f, 536.0f}, kBlack, "swatch corner");
    expectColor(frame, {-266.0f, 500.0f}, kWhite, "left of the swatch");
    expectColor(frame, {-200.0f, 546.0f}, kWhite, "above the swatch");
    expectColor(frame, {0.0f, -300.0f}, kRed, "content in the viewport");
    expectColor(frame, {0.0f, -190.0f}, kWhite, "content above the viewport");
    expectColor(frame, {0.0f, -410.0f}, kWhite, "content below the viewport");
}

namespace {

// The rows where lines of ink start, top to bottom.
std::vector<int> lineTops(const FramePixels& frame)
{
    std::vector<int> tops;
    bool inLine = false;
    for (int y = 0; y < frame.height; ++y) {
        bool any = inkIn(frame, {0, y, frame.width, y + 1}).has_value();
        // A blank row ends a line, so a glyph with a gap in it, such as an i, would count twice.
        // The caller draws nothing but X.
        if (any && !inLine)
            tops.push_back(y);
        inLine = any;
    }
    return tops;
}

}

TEST_F(Screenshot, LineSpacingScalesTheDistanceBetweenLines)
{
    std::vector<int> gaps;
    for (float spacing : {1.0f, 2.0f}) {
        open(kWidth, kHeight);
        FramePixels frame = show([spacing](Scene& scene) {
            View* box = place(canvasRoot(scene), "Box", {}, {800.0f, 600.0f});
            box->add<Text>([spacing](Text& text) {
                text.text = "X\nX\nX";
                text.font = "Passport_Mono_Bold";
                text.fontSize = 50;
                text.lineSpacing = spacing;
            });
        });
        auto tops = lineTops(frame);
        // Needed before indexing, and it shows that both line breaks took effect.
        ASSERT_EQ(tops.size(), 3u) << "spacing " << spacing;
        gaps.push_back(tops[2] - tops[1]);
        // Both gaps of one text should agree; a pixel of difference allows for rounding lines to
        // whole rows.
        EXPECT_NEAR(tops[1] - tops[0], gaps.back(), 1);
    }
    // Twice the spacing must give twice the distance from top to top, not just twice the blank
    // space between lines.
    EXPECT_NEAR(gaps[1], 2 * gaps[0], 2);
}

TEST_F(Screenshot, EveryTableFontHasTheFrenchLettersAndSigns)
{
    const std::string french = "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ•◦«»’€°";
    for (const char* font : {"Arial.ttf", "Passport_Mono_Bold", "Passport Bold", "BLKCHCRY"})
        EXPECT_TRUE(m_backend->fontCovers(font, french)) << font;
    // One character without a glyph is enough for a no, even next to a letter the font has. This
    // also shows that the checks above can fail.
    EXPECT_FALSE(m_backend->fontCovers("Arial.ttf", "a\U0001F600"));
    // A table font that fell back to another would leave a log line, and the coverage found would
    // not be its own. front() is evaluated only when the check fails, so never on an empty log.
    EXPECT_TRUE(m_log.lines().empty()) << m_log.lines().front();
}

// A line break is no glyph: a text of two lines keeps the reading font.
TEST_F(Screenshot, TheReadingFontsHaveTheFrenchLetters)
{
    const std::string french = "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ•–«»’€°\nÉ";
    for (const char* font : {"OpenDyslexic", "OpenDyslexic Bold"})
        EXPECT_TRUE(m_backend->fontCovers(font, french)) << font;
    // An empty log means that neither font was replaced by a fallback when it was asked about.
    EXPECT_TRUE(m_log.lines().empty()) << m_log.lines().front();
}

TEST_F(Screenshot, AMissingOrBrokenFontFileFallsBackWithOneLogLineEach)
{
    // Overwrites this test's copy of the font table before open() below starts a new backend. One
    // entry names a file that does not exist, the other a file that is no font.
    m_assets.write("data/fonts.json", R"({"fonts": {
        "Arial.ttf": {"file": "LiberationSans-Regular.ttf", "package": "fonts-liberation"},
        "Gone": {"file": "gone.ttf", "package": "none"},
        "Junk": {"file": "junk.ttf", "package": "none"}}})");
    // The name must be new: fonts/ holds links to the build's fonts, and writing to one of those
    // would change the font itself.
    m_assets.write("fonts/junk.ttf", "not a font");
    open(kWidth, kHeight);
    FramePixels frame = show([](Scene& scene) {
        View* canvas = canvasRoot(scene);
        // The missing font appears twice, so a message per text instead of per font would give a
        // third log line.
        const std::array<const char*, 3> fonts {"Gone", "Junk", "Gone"};
        for (int row = 0; row < 3; ++row) {
            const char* font = fonts[static_cast<std::size_t>(row)];
            View* line = place(canvas, "Line" + std::to_string(row), {0.0f, 300.0f - 200.0f * row}, {800.0f, 100.0f});
            line->add<Text>([font](Text& text) {
                text.text = "Reçu";
                text.font = font;
                text.fontSize = 60;
            });
        }
    });
    step();
    for (int row = 0; row < 3; ++row) {
        Vec2 top = pixelOf({-400.0f, 350.0f - 200.0f * row});
        Vec2 bottom = pixelOf({400.0f, 250.0f - 200.0f * row});
        // Ink in each line's own rect shows that the text was drawn in spite of its font.
        EXPECT_TRUE(inkIn(frame, {int(top.x), int(top.y), int(bottom.x), int(bottom.y)})) << "line " << row;
    }
    // Two messages after three texts and two frames, in the order in which the fonts were first
    // used.
    ASSERT_EQ(m_log.lines().size(), 2u);
    EXPECT_NE(m_log.lines()[0].find("fonts/gone.ttf"), std::string::npos) << m_log.lines()[0];
    EXPECT_NE(m_log.lines()[1].find("fonts/junk.ttf"), std::string::npos) << m_log.lines()[1];
}
