/*
 * Builds the world map layer: a scrolling town with a button, a sign and a star row per level, a
 * top bar with corner buttons, and the menus and popups that belong to them. The corner button's
 * component is made before its menu and receives the menu's view afterwards, since close buttons
 * in the notifications and options menus bind back to it. Later children of the screen are drawn
 * over earlier ones, so the order of calls in addWorldMap is also the stacking order. Several
 * components rely on child indexes, so entries go into their menu before its title and close
 * button.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/tap_shield.hpp"
#include "engine/ui/text.hpp"
#include "game/popups/notification_popup.hpp"
#include "game/popups/popup_contrast.hpp"
#include "game/progress/badges.hpp"
#include "game/progress/options.hpp"
#include "game/progress/player_data.hpp"
#include "game/progress/reading_options.hpp"
#include "game/progress/update_stars.hpp"
#include "game/progress/world_map.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/scene_parts.hpp"

#include <array>

namespace game::build {

namespace {

constexpr int kLevels = PlayerData::kLevelCount;
constexpr engine::Vec2 kTownSize {1080, 3400};
// Level buttons are drawn at this scale whether open or locked, so the
// locked icon shows at the size the map was drawn for.
constexpr float kButtonScale = 0.13f;
// Side of the level button in its own units. At kButtonScale it covers 1500 * 0.13 = 195 units of
// the town.
constexpr float kButtonUnits = 1500;

// Where each office stands on the town picture (its centre, town units) and
// the sign under it, in play order.
struct Office {
    // Measured from the town's centre with y upwards. The town is 3400 high, so its bottom edge is
    // at y -1700 and the first office, at -1290, stands 410 above it.
    engine::Vec2 place;
    const char* sign;
};
// Needs one row per level. A surplus row does not compile, but a missing one leaves a null sign,
// and addLevelButton must not make a string from that.
constexpr std::array<Office, kLevels> kOffices {{
    {{-220, -1290}, "Poste-frontière"},
    {{230, -880}, "Préfecture"},
    {{-220, -470}, "Agence pour l'emploi"},
    {{230, -60}, "École"},
    {{-220, 350}, "Maternité"},
    {{230, 760}, "Salle des mariages"},
    {{-220, 1170}, "Ministère"},
}};

// A level above kLevels stands for the perfect finish. Level 3 faded gives "badges/level_3_faded";
// level kLevels + 1 gives "badges/perfect".
std::string badgeSprite(int level, bool faded)
{
    return (level > kLevels ? std::string("badges/perfect") : "badges/level_" + std::to_string(level))
        + (faded ? "_faded" : "");
}

// Takes a level from 1 to kLevels, which picks row level - 1 of kOffices. Sign, stars and button
// are separate children of the town, so the button's small scale does not shrink the other two.
void addLevelButton(engine::View* town, int level)
{
    const Office& office = kOffices[static_cast<std::size_t>(level - 1)];
    // The marker stands in front of its office, on the road side.
    const float side = office.place.x < 0 ? 1.0f : -1.0f;
    // Office 1 at x -220 has side 1, so its marker is at x 80; office 2 at x 230 has side -1 and
    // its marker at x -70. The sign shifts 20 units the other way, to -240 and 250.
    const engine::Vec2 marker {office.place.x + side * 300, office.place.y - 20};
    engine::View* plate = image(town, "Sign" + std::to_string(level), "map/sign", {440, 86},
        {office.place.x - side * 20, office.place.y - 175});
    caption(plate, "Text", office.sign, 32, {390, 66}, {0, 2}, kInk);

    std::vector<engine::Ref<engine::Image>> stars;
    engine::View* row = town->addChild("Stars" + std::to_string(level));
    // The middle star, raised by 8, reaches up to 109 units below the marker's centre. The button
    // ends 97.5 below it, so the two do not touch.
    row->setLocalPosition({marker.x, marker.y - 150});
    for (int i = 0; i < 3; ++i)
        stars.emplace_back(image(row, std::to_string(i + 1), "ui/star_empty", {66, 66}, {68.0f * (i - 1), i == 1 ? 8.0f : 0.0f})
                               ->get<engine::Image>());

    engine::View* button = image(town, "LevelButton" + std::to_string(level), "map/level_button",
        {kButtonUnits, kButtonUnits}, marker);
    button->setLocalScale({kButtonScale, kButtonScale});
    // Sizes here are in button units and shrink with the button: a font size of 700 shows as 91 on
    // the town.
    engine::View* label = caption(button, "Label", std::to_string(level), 700, {1000, 900}, {0, 120}, kInk);
    // The three components each keep their own level number, counted from 1, and must be given the
    // same one.
    button->add<Map>()->_level = static_cast<std::uint32_t>(level);
    button->add<CheckLevel>([&](CheckLevel& check) {
        check.levelIconsNotAvailable = "map/level_locked";
        check.currentLevelText = label;
        check.currentLevelIndex = level;
    });
    button->add<UpdateStars>([&](UpdateStars& update) {
        update.levelIndex = level;
        update.stars = stars;
        update.Unlocked = "ui/star_full";
    });
}

// The town's centre is placed (3400 - canvas height) / 2 above the canvas centre. Its bottom edge,
// 1700 below its own centre, then falls on the bottom edge of the canvas, and the surplus height
// lies above.
engine::View* addTown(engine::View* screen)
{
    engine::View* worldMap = screen->addChild("WorldMap");
    worldMap->setSize(kCanvasSize);
    worldMap->add<engine::ScrollView>();
    // Level 1 at the bottom of the screen; the way to the later offices leads up.
    engine::View* town = image(
        worldMap, "Town", "map/town", kTownSize, {0, (kTownSize.y - kCanvasSize.y) / 2}, build::kLetsTapsThrough);
    town->setTag("Map");
    town->add<SliderDyn>();
    // NOTE: after SliderDyn, which makes the town the scroll content on the same first frame.
    town->add<MapFocus>();
    // The level buttons are children of the town, so they move with it when it scrolls.
    for (int level = 1; level <= kLevels; ++level)
        addLevelButton(town, level);
    return town;
}

// A full-screen menu: the shade and the panel are one picture that swallows the taps around it.
engine::View* sheet(engine::View* parent, const std::string& name, const std::string& sprite)
{
    engine::View* view = image(parent, name, sprite, kCanvasSize);
    view->setActive(false);
    return view;
}

// The opener must exist already, as the close button calls it. The menu comes back hidden, and the
// caller stores it in the opener.
engine::View* addNotificationsMenu(engine::View* screen, const GameContent& content, NotificationsButton* opener)
{
    engine::View* menu = sheet(screen, "NotificationsMenu", "screens/menu_sheet");
    // Null assets are skipped, so there can be fewer titles than entries. The loop below still
    // makes kLevels entries and leaves the label of a surplus one blank.
    std::vector<std::string> titles;
    for (const auto& asset : content.levels.notifications) {
        if (asset)
            titles.push_back(asset->_title);
    }
    // NOTE: children 0 to 6 are the entries, in menu order.
    for (int i = 0; i < kLevels; ++i) {
        // Entries are 124 high and 128 apart, which leaves a gap of 4; they run from y 380 down to
        // y -388.
        engine::View* entry = image(menu, "NotificationMenuButton" + std::to_string(i + 1), "ui/menu_entry", {760, 124},
            {0, 380.0f - 128.0f * i});
        const std::string title = static_cast<std::size_t>(i) < titles.size() ? titles[static_cast<std::size_t>(i)] : "";
        // Between the envelope on the left and the arrow on the right.
        caption(entry, "Label", title, 44, {500, 90}, {10, 0}, kInk);
        // Numbers count from 1, child indexes from 0: the entry at child 0 has number 1.
        entry->add<NotificationMenuButton>()->_number = i + 1;
    }
    // This text, the title and the close button follow the entries; placed before them, they would
    // shift the entries' child indexes.
    engine::View* none = caption(menu, "NoNotifications", "Aucune notification pour l'instant.\nTerminez un niveau pour en recevoir.",
        42, {760, 300}, {0, 60}, kInk);
    caption(menu, "Title", "Notifications", 64, {700, 100}, {-60, 578}, kInk);
    button(menu, "CloseNotificationsMenuButton", "ui/button_close", {110, 110}, {370, 578}, opener,
        &NotificationsButton::CloseNotificationsMenu);
    menu->add<NotificationsMenu>()->noNotifications = none;
    return menu;
}

engine::View* addCornerButton(engine::View* parent, const std::string& name, const std::string& sprite, engine::Vec2 position)
{
    return image(parent, name, sprite, {150, 150}, position);
}

void addNotifications(engine::View* screen, const GameContent& content, engine::View* bar)
{
    engine::View* opener = addCornerButton(bar, "NotificationsButton", "ui/button_notifications", {-420, 0});
    auto* notifications = opener->add<NotificationsButton>();
    opener->add<engine::Button>()->bind(notifications, &NotificationsButton::OpenNotificationsMenu);
    // The counter overlaps the corner of its opener, so it lets taps through to the button below.
    engine::View* bubble = image(opener, "Counter", "ui/counter", {76, 76}, {52, 52}, build::kLetsTapsThrough);
    caption(bubble, "NotificationsNumber", "0", 36, {48, 52})->add<NotificationsNumber>();
    engine::View* menu = addNotificationsMenu(screen, content, notifications);
    notifications->notificationsMenu = menu;

    // The popup's texts are laid out for this panel, shown one and a half times larger.
    constexpr float kPopupScale = 1.5f;
    engine::View* popupView = screen->addChild("NotificationPopup");
    popupView->setSize({640, 1000});
    // The scale applies to the children too: the 640 by 1000 sheet shows as 960 by 1500. The
    // shade's size is the canvas size divided by this scale, so that it covers exactly the canvas.
    popupView->setLocalScale({kPopupScale, kPopupScale});
    // The shade takes every tap around and on the panel: only the buttons close or turn the page.
    engine::View* shade = image(popupView, "Shade", "ui/shade", {kCanvasSize.x / kPopupScale, kCanvasSize.y / kPopupScale});
    shade->add<engine::TapShield>();
    engine::View* panel = image(popupView, "Sheet", "ui/popup_panel", {640, 1000}, {}, build::kLetsTapsThrough);
    engine::View* header = image(popupView, "Header", "ui/popup_header", {640, 160}, {0, 420}, build::kLetsTapsThrough);
    engine::View* close = image(popupView, "CloseNotificationButton", "ui/button_close", {72, 72}, {312, 486});
    engine::View* nextPage = image(popupView, "NextNotificationPageButton", "ui/button_page_next", {90, 90}, {250, -440});
    auto* popup = popupView->add<NotificationPopup>([&](NotificationPopup& p) {
        p.notificationAssets = content.levels.notifications;
        // Needs the NotificationsMenu component, which addNotificationsMenu has put on the menu by
        // now.
        p._notificationMenu = menu->get<NotificationsMenu>();
        p._nextPopupPageButton = nextPage;
        p._firstPageHeader = header;
    });
    popupView->add<PopupContrast>([&](PopupContrast& contrast) {
        contrast.contrastPanel = {1.0f, 1.0f, 1.0f, 1.0f};
        contrast.contrastText = {0.0f, 0.0f, 0.0f, 1.0f};
        contrast.sheet = panel->get<engine::Image>();
    });
    nextPage->add<NextNotificationPageButton>()->notificationPopup = popup;
    // The cast gives the target the class that Close is named from, so both arguments refer to
    // MasterPopup.
    close->add<engine::Button>()->bind(static_cast<MasterPopup*>(popup), &MasterPopup::Close);
    // NOTE: after the popup, whose first frame must set its lists up before this check fills them.
    screen->addChild("NotificationSystem")->add<NotificationSystem>()->notificationPopup = popupView;

}

// Unlike the sheets, this view is not hidden here. Level kLevels + 1 selects the perfect badge.
engine::View* addPerfectFinish(engine::View* screen)
{
    engine::View* announcement = image(screen, "PerfectFinish", "screens/menu_sheet", kCanvasSize);
    caption(announcement, "Title", "Sans faute !", 76, {760, 120}, {0, 578}, kInk);
    image(announcement, "Badge", badgeSprite(kLevels + 1, false), {520, 520}, {0, 130});
    caption(announcement, "Text", "Trois étoiles à chacun\ndes sept guichets.", 50, {760, 180}, {0, -270}, kInk);
    caption(announcement, "Hint", "Touchez pour fermer", 36, {760, 60}, {0, -470}, {0.35f, 0.4f, 0.5f, 1});
    announcement->add<PerfectFinishBadge>();
    return announcement;
}

// Returns the component of the perfect finish badge because the announcement it refers to is built
// later, after the options.
PerfectFinishBadgeButton* addBadges(engine::View* screen, engine::Scene& scene, engine::View* bar)
{
    engine::View* opener = addCornerButton(bar, "BadgesButton", "ui/button_badges", {-240, 0});
    auto* badges = opener->add<BadgesButton>();
    opener->add<engine::Button>()->bind(badges, &BadgesButton::OpenBadgesMenu);
    engine::View* menu = sheet(screen, "BadgesMenu", "screens/menu_sheet");
    engine::View* faded = scene.addTemplate("BadgesFaded");
    // NOTE: children 0 to 6 are the levels' badges, child 7 the perfect finish.
    for (int i = 0; i < kLevels + 1; ++i) {
        // Two full rows of three stand at x -270, 0 and 270. The last row holds two badges and is
        // centred by the shift of 135: index 6 is at x -135, index 7 at x 135, both at y 340 - 640
        // = -300.
        const int row = i / 3;
        const int column = i % 3;
        const float x = row < 2 ? 270.0f * (column - 1) : 270.0f * column - 135.0f;
        engine::View* badge = image(menu, i < kLevels ? "Badge" + std::to_string(i + 1) : "PerfectFinishBadgeButton",
            badgeSprite(i + 1, false), {210, 210}, {x, 340.0f - 320.0f * row});
        caption(badge, "Label", i < kLevels ? "Niveau " + std::to_string(i + 1) : "Sans faute", 36, {260, 56},
            {0, -138}, kInk);
        // The faded picture goes in at the same index as its badge in the menu.
        image(faded, std::to_string(i), badgeSprite(i + 1, true), {210, 210});
    }
    caption(menu, "Title", "Badges", 64, {700, 100}, {-60, 578}, kInk);
    engine::View* close = image(menu, "CloseBadgesMenuButton", "ui/button_close", {110, 110}, {370, 578});
    close->add<engine::Button>()->bind(close->add<CloseBadgesMenuButton>(), &CloseBadgesMenuButton::CloseBadgesMenu);
    menu->add<BadgesMenu>()->_badgesFadedTemplate = faded;
    badges->_badgesMenu = menu;
    // Child kLevels is the perfect finish badge, as the loop adds its badges before anything else.
    return menu->child(kLevels)->add<PerfectFinishBadgeButton>();
}

// Three rows under the sound switch: text size, reading font, high contrast.
void addReadingOptions(engine::View* menu)
{
    // One component serves the three rows: a row binds its button to one of its operations and
    // returns the Text of a blank caption, which is stored as that row's label. Rows are 120 high
    // and 140 apart.
    auto* options = menu->add<ReadingOptions>();
    auto row = [&](const char* name, float y, void (ReadingOptions::*operation)()) {
        engine::View* view = button(menu, name, "ui/button_wide_blue", {700, 120}, {0, y}, options, operation);
        return caption(view, "Label", "", 44, {600, 90}, {0, 4})->get<engine::Text>();
    };
    options->textSizeLabel = row("TextSizeButton", 160, &ReadingOptions::CycleTextSize);
    options->readingFontLabel = row("ReadingFontButton", 20, &ReadingOptions::ToggleReadingFont);
    options->highContrastLabel = row("HighContrastButton", -120, &ReadingOptions::ToggleHighContrast);
}

void addOptions(engine::View* screen, engine::View* bar)
{
    engine::View* opener = addCornerButton(bar, "OptionsButton", "ui/button_options", {420, 0});
    auto* options = opener->add<OptionController>();
    opener->add<engine::Button>()->bind(options, &OptionController::OpenOptionMenu);
    // Made before the dialog below, which is its later sibling on the screen and so is drawn over
    // it.
    engine::View* menu = sheet(screen, "OptionsMenu", "screens/menu_sheet");
    options->optionMenu = menu;
    caption(menu, "Title", "Options", 64, {700, 100}, {-60, 578}, kInk);
    button(menu, "CloseOptionsButton", "ui/button_close", {110, 110}, {370, 578}, options, &OptionController::CloseOptionMenu);
    caption(menu, "SoundLabel", "Son et musique", 50, {500, 90}, {-110, 300}, kInk);
    addMuteButton(menu, {280, 300})->setLocalScale({1.3f, 1.3f});
    addReadingOptions(menu);
    // Between the last row and the reset button, clear of both.
    caption(menu, "ResetText", "Effacer les étoiles, les niveaux ouverts et les notifications.", 40, {760, 150},
        {0, -278}, kInk);
    // Its top edge is at y -375, 22 below the text above, whose rectangle ends at -353.
    engine::View* reset = image(menu, "ResetButton", "ui/button_wide_red", {620, 150}, {0, -450});
    caption(reset, "Label", "Tout effacer", 54, {520, 100}, {0, 4});

    engine::View* dialog = sheet(screen, "AreYouSure", "screens/dialog_sheet");
    // The controller sits on the reset button but also answers the dialog's two buttons, so it is
    // made before them.
    auto* controller = reset->add<AreyouSureController>();
    controller->AreYouSure = dialog;
    reset->add<engine::Button>()->bind(controller, &AreyouSureController::ResetAllPlayerData);
    caption(dialog, "Question", "Tout effacer ?", 70, {700, 110}, {0, 200}, kInk);
    caption(dialog, "Warning", "Votre progression sera perdue\net la partie reprendra au début.", 40, {720, 150},
        {0, 55}, kInk);
    engine::View* yes = button(dialog, "ResetYesButton", "ui/button_accept", {190, 190}, {-170, -150}, controller,
        &AreyouSureController::Imsure);
    caption(yes, "Label", "Oui", 44, {200, 60}, {0, -130}, kInk);
    engine::View* no = button(dialog, "ResetNoButton", "ui/button_reject", {190, 190}, {170, -150}, controller,
        &AreyouSureController::NotImNot);
    caption(no, "Label", "Non", 44, {200, 60}, {0, -130}, kInk);
}

}

void addWorldMap(engine::Scene& scene, const GameContent& content)
{
    engine::View* screen = scene.addRoot("MapScreen");
    screen->setSize(kCanvasSize);
    engine::View* town = addTown(screen);
    screen->add<MapFrame>()->map = town;
    // Made after the town and before the menus, so it covers the scrolling map and is covered by
    // an open menu. The corner buttons are its children and are placed from its centre.
    engine::View* bar = image(screen, "TopBar", "map/top_bar", {1080, 230}, {0, 845});
    caption(bar, "Title", "La ville", 60, {360, 90}, {90, -10}, kPaper);
    addNotifications(screen, content, bar);
    PerfectFinishBadgeButton* perfectBadge = addBadges(screen, scene, bar);
    addOptions(screen, bar);
    // Last, over every menu: the badges menu shows it again.
    perfectBadge->_perfectFinish = addPerfectFinish(screen);
}

}
