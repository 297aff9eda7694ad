/*
 * Builds one canvas of sample views that puts the engine's sprites, text, scrolling, taps and
 * sound to use. buildDemoScene makes the canvas and passes it to one helper per section, and these
 * helpers create their views through place, image and label. Positions count from the parent's
 * centre to the view's own centre, with y upwards. After the build, Spin and FillPulse change
 * their views on each update, while Chime acts only when its button calls it.
 */
#include "app/demo_scene.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/app.hpp"
#include "engine/core/view.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace demo {

namespace {

using engine::Color;
using engine::TextAlignment;
using engine::Vec2;
using engine::View;

constexpr Color kInk {0.196f, 0.196f, 0.196f, 1.0f};
constexpr Color kPaper {0.93f, 0.90f, 0.83f, 1.0f};
constexpr Color kCell {1.0f, 0.98f, 0.94f, 1.0f};

View* place(View* parent, const std::string& name, Vec2 position, Vec2 size)
{
    View* view = parent->addChild(name);
    view->setLocalPosition(position);
    view->setSize(size);
    return view;
}

engine::Image* image(View* view, const std::string& sprite, Color color = {})
{
    return view->add<engine::Image>([&](engine::Image& image) {
        image.sprite = sprite;
        image.color = color;
    });
}

// The colour is set to kInk whatever the caller wants, so another one has to be set on the
// returned component, as addButton does for its white caption.
engine::Text* label(View* view, const std::string& text, int size, TextAlignment alignment,
    const std::string& font = engine::Text::kBuiltinFont)
{
    return view->add<engine::Text>([&](engine::Text& label) {
        label.text = text;
        label.fontSize = size;
        label.alignment = alignment;
        label.font = font;
        label.color = kInk;
    });
}

// Turns its view at a steady rate.
class Spin : public engine::Cloneable<Spin> {
public:
    float degreesPerSecond = -40.0f;

protected:
    void onUpdate() override
    {
        // Scaling by the frame's duration keeps the speed independent of the frame rate: at -40
        // degrees per second, a frame of 0.05 s turns the view by -2 degrees.
        double dt = engine::App::current()->deltaTime();
        view()->setRotation(view()->rotation() + degreesPerSecond * static_cast<float>(dt));
    }
};

// Fills its image from the left and empties it again.
class FillPulse : public engine::Cloneable<FillPulse> {
protected:
    void onUpdate() override
    {
        // The sine's range of -1 to 1 becomes a fill of 0 to 1, half full at time 0. A full cycle
        // takes 2π / 1.5, about 4.2 seconds. The value comes from the app's time alone, so no
        // state is kept between updates.
        if (auto* image = view()->get<engine::Image>())
            image->fillAmount = static_cast<float>(0.5 + 0.5 * std::sin(engine::App::current()->time() * 1.5));
    }
};

// The button's target: plays the chime a little higher or lower each time.
class Chime : public engine::Cloneable<Chime> {
public:
    // May be empty: ring then still plays and counts, and only the text is left out.
    engine::Ref<engine::Text> status;

    void ring()
    {
        static constexpr std::array<float, 4> kPitches {1.0f, 1.26f, 1.5f, 0.75f};
        // The count before this ring picks the pitch, so the first ring plays at 1.0 and the
        // fifth, with m_rings at 4, starts the table again.
        float pitch = kPitches[static_cast<std::size_t>(m_rings) % kPitches.size()];
        // The AudioSource must sit on the same view as this component, since the pointer is used
        // without a test.
        auto* source = view()->get<engine::AudioSource>();
        source->setPitch(pitch);
        source->play();
        // Counted before the line is written, so the first ring shows 1.
        ++m_rings;
        char line[64];
        std::snprintf(line, sizeof line, "Son joué %d fois (hauteur %.2f)", m_rings, static_cast<double>(pitch));
        std::string shown = line;
        // French writes a decimal comma.
        std::replace(shown.begin(), shown.end(), '.', ',');
        if (engine::Text* text = status.get())
            text->text = shown;
    }

private:
    int m_rings = 0;
};

void addSprites(View* canvas)
{
    View* folder = place(canvas, "Folder", {-330.0f, 640.0f}, {280.0f, 200.0f});
    image(folder, "demo/folder");
    View* stamp = place(canvas, "Stamp", {0.0f, 640.0f}, {200.0f, 200.0f});
    image(stamp, "demo/stamp");
    stamp->add<Spin>();
    View* card = place(canvas, "Card", {330.0f, 640.0f}, {200.0f, 260.0f});
    image(card, "demo/card", {0.75f, 0.85f, 1.0f, 0.8f});
    card->setRotation(8.0f);
    View* caption = place(canvas, "SpritesCaption", {0.0f, 470.0f}, {1000.0f, 60.0f});
    label(caption, "SVG à la taille affichée • teinte et alpha • rotation", 30, TextAlignment::MiddleCenter);

    View* track = place(canvas, "FillTrack", {0.0f, 390.0f}, {800.0f, 36.0f});
    image(track, "", {0.78f, 0.74f, 0.66f, 1.0f});
    // Same size as the track and centred on it, so the track's colour shows wherever the bar is
    // not filled.
    View* bar = place(track, "Fill", {0.0f, 0.0f}, {800.0f, 36.0f});
    image(bar, "", {0.24f, 0.55f, 0.30f, 1.0f});
    bar->add<FillPulse>();

    View* missing = place(canvas, "Missing", {485.0f, 870.0f}, {70.0f, 70.0f});
    image(missing, "demo/absent");
}

void addAlignmentGrid(View* canvas)
{
    // The order must follow the numeric values of TextAlignment, because the loop casts the same
    // index to pick each cell's alignment.
    static constexpr std::array<const char*, 9> kNames {"Haut gauche", "Haut centre", "Haut droite",
        "Milieu gauche", "Milieu centre", "Milieu droite", "Bas gauche", "Bas centre", "Bas droite"};
    View* grid = place(canvas, "Alignments", {0.0f, 110.0f}, {960.0f, 450.0f});
    for (int i = 0; i < 9; ++i) {
        // Columns run left to right and rows top to bottom: index 5 gives column 1 and row 0, so x
        // = 320 and y = 0, the middle right cell. Cells of 310 x 140 on steps of 320 x 150 leave
        // gaps of 10.
        Vec2 position {static_cast<float>(i % 3 - 1) * 320.0f, static_cast<float>(1 - i / 3) * 150.0f};
        View* cell = place(grid, kNames[static_cast<std::size_t>(i)], position, {310.0f, 140.0f});
        image(cell, "", kCell);
        label(cell, kNames[static_cast<std::size_t>(i)], 34, static_cast<TextAlignment>(i));
    }
}

void addParagraph(View* canvas)
{
    View* paragraph = place(canvas, "Paragraph", {0.0f, -275.0f}, {1000.0f, 260.0f});
    engine::Text* text = label(paragraph,
        "Pièces : passeport • visa ◦ titre de séjour. « Été, hiver : déjà vu ! » Ça coûte 12,50 € "
        "à régler à l’accueil. ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ àâæçéèêëîïôœùûüÿ",
        34, TextAlignment::UpperLeft, "Passport_Mono_Bold");
    text->lineSpacing = 1.4f;
    View* heading = place(canvas, "Title", {0.0f, 870.0f}, {880.0f, 100.0f});
    label(heading, "Guichet — démo du moteur", 52, TextAlignment::MiddleCenter, "Passport Bold");
}

void addScrollList(View* canvas)
{
    constexpr float kRow = 56.0f;
    constexpr int kRows = 24;
    View* viewport = place(canvas, "List", {0.0f, -590.0f}, {900.0f, 300.0f});
    image(viewport, "", kCell);
    View* content = place(viewport, "Content", {}, {900.0f, kRow * kRows});
    // The content starts with its top edge at the viewport's.
    content->setLocalPosition({0.0f, -(kRow * kRows - 300.0f) / 2.0f});
    for (int i = 0; i < kRows; ++i) {
        // Centres each row in its slot, counted down from the content's top edge at 672: the first
        // row lies at 672 - 28 = 644 and the last at -644.
        float y = kRow * kRows / 2.0f - kRow * (static_cast<float>(i) + 0.5f);
        View* row = place(content, "Row" + std::to_string(i + 1), {0.0f, y}, {860.0f, kRow});
        // Rows are numbered from 1, so the refused ones are 3, 6, 9 and so on.
        label(row, "Dossier n° " + std::to_string(i + 1) + (i % 3 == 2 ? " — refusé" : " — accepté"), 32,
            TextAlignment::MiddleLeft);
    }
    auto* scroll = viewport->add<engine::ScrollView>();
    scroll->content = content;
    View* hint = place(canvas, "ListCaption", {0.0f, -765.0f}, {900.0f, 40.0f});
    label(hint, "Glissez la liste pour la faire défiler", 28, TextAlignment::MiddleCenter);
}

void addButton(View* canvas)
{
    View* status = place(canvas, "Status", {220.0f, -860.0f}, {520.0f, 80.0f});
    engine::Text* statusText = label(status, "Touchez le bouton", 30, TextAlignment::MiddleLeft, "Police inconnue");
    View* button = place(canvas, "ChimeButton", {-250.0f, -860.0f}, {400.0f, 110.0f});
    image(button, "demo/button");
    View* caption = place(button, "Label", {0.0f, 4.0f}, {380.0f, 90.0f});
    engine::Text* text = label(caption, "Jouer un son", 40, TextAlignment::MiddleCenter, "Passport Bold");
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    button->add<engine::AudioSource>()->clip = "demo/chime";
    // Shares the button's view with the AudioSource, which is where ring looks for it.
    auto* chime = button->add<Chime>();
    chime->status = statusText;
    button->add<engine::Button>()->bind(chime, &Chime::ring);
}

}

void buildDemoScene(engine::Scene& scene)
{
    View* canvas = scene.addRoot("Canvas");
    canvas->setSize(kCanvasSize);
    // The background spans the whole canvas, so it is told not to block taps.
    image(canvas, "", kPaper)->tapBlocking = false;
    addSprites(canvas);
    addAlignmentGrid(canvas);
    addParagraph(canvas);
    addScrollList(canvas);
    addButton(canvas);
}

}
