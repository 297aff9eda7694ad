/*
 * Lays out the recap screen: a backdrop, a panel with texts, three stars and a badge slot, and two
 * buttons. The texts start blank and the stars start with the empty picture; the RecapController
 * on the panel receives references to them, the star thresholds of the game content and the badge
 * template. The buttons come last because they bind methods of that controller.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/player_data.hpp"
#include "game/progress/recap_controller.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game::build {

namespace {

constexpr int kStars = 3;
constexpr int kLevels = PlayerData::kLevelCount;

// Levels count from 1 here: level 2 gives "badges/level_2".
std::string badgeSprite(int level)
{
    return "badges/level_" + std::to_string(level);
}

}

void buildRecapScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting)
{
    addLastingHolders(scene, content, lasting);
    engine::View* canvas = addCanvas(scene);
    image(canvas, "Background", "screens/recap_backdrop", kCanvasSize);
    engine::View* panel = image(canvas, "RecapPanel", "screens/recap_panel", {940, 1500}, {0, -20});
    engine::View* level = caption(panel, "Level", "", 80, {760, 120}, {0, 610}, kInk);
    // Filled from left to right, and the controller receives the stars in this order. As i - 1
    // runs over -1, 0 and 1, they stand at x -250, 0 and 250; the middle one is larger and 40
    // units higher.
    std::vector<engine::Ref<engine::Image>> stars;
    for (int i = 0; i < kStars; ++i) {
        const bool middle = i == 1;
        engine::View* star = image(panel, "Star" + std::to_string(i + 1), "ui/star_empty",
            middle ? engine::Vec2 {260, 260} : engine::Vec2 {210, 210}, {static_cast<float>(250 * (i - 1)), middle ? 400.0f : 360.0f});
        stars.emplace_back(star->get<engine::Image>());
    }
    caption(panel, "ScoreLabel", "Bonnes décisions", 48, {760, 80}, {0, 195}, kInk);
    engine::View* score = caption(panel, "Score", "", 110, {760, 150}, {0, 90}, kInk);
    engine::View* result = caption(panel, "Result", "", 42, {720, 70}, {0, -20}, {0.35f, 0.4f, 0.5f, 1});
    engine::View* badge = image(panel, "Badge", "badges/slot", {360, 360}, {0, -265});
    engine::View* badges = scene.addTemplate("RecapBadges");
    // The children are named "1" up to kLevels, in level order, and have the same 360 by 360 size
    // as the Badge view.
    for (int number = 1; number <= kLevels; ++number)
        image(badges, std::to_string(number), badgeSprite(number), {360, 360});

    auto* recap = panel->add<RecapController>([&](RecapController& r) {
        r.Stars = stars;
        r.currentLevelText = level->get<engine::Text>();
        r.NumberOfCasesText = score->get<engine::Text>();
        r.emptyStar = "ui/star_empty";
        r.FullStar = "ui/star_full";
        r.OneStarPourcentage = content.levels.stars.OneStarPourcentage;
        r.TwoStarPourcentage = content.levels.stars.TwoStarPourcentage;
        r.ThreeStarPourcentage = content.levels.stars.ThreeStarPourcentage;
        r._badge = badge;
        r._badgesTemplate = badges;
        r.resultText = result->get<engine::Text>();
    });
    engine::View* retry = button(panel, "RecapRetryButton", "ui/button_retry", {220, 220}, {-200, -575}, recap,
        &RecapController::retry);
    caption(retry, "Label", "Rejouer", 40, {300, 60}, {0, -135}, kInk);
    engine::View* map = button(panel, "RecapMapButton", "ui/button_map", {220, 220}, {200, -575}, recap,
        &RecapController::ToWorldMap);
    caption(map, "Label", "Carte", 40, {300, 60}, {0, -135}, kInk);
}

}
