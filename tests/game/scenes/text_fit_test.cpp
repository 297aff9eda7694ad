#include "tests/game/scenes/desk.hpp"

#include "app/desktop_game.hpp"
#include "engine/ui/text.hpp"
#include "game/data/app_names.hpp"
#include "game/play/buttons.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/popups/instructions_popup.hpp"
#include "game/popups/notification_popup.hpp"
#include "game/progress/settings.hpp"
#include "game/scenes/canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace game;

namespace {

constexpr int kLevels = 7;
// In pixels of the full-size canvas, where one pixel is one canvas unit.
constexpr int kSmallestValue = 28;
constexpr int kSmallestLabel = 20;
constexpr int kSmallestPopupLine = 28;
// Capitals at least 36 tall: 0.73 of the font size.
constexpr int kSmallestFolderLabel = 50;

std::string pathOf(const engine::View& view)
{
    return view.parent() ? pathOf(*view.parent()) + "/" + view.name() : view.name();
}

void eachText(engine::View& view, const std::function<void(engine::View&)>& visit)
{
    if (const auto* text = view.get<engine::Text>(); text && !text->text.empty())
        visit(view);
    for (auto& child : view.children())
        eachText(*child, visit);
}

// The desk drawn offscreen at the canvas's own size, so that the fonts lay
// every text out exactly as a player's screen shows it.
class TextFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_backend = engine::SdlBackend::open(
            desktop::Game::offscreen(static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)));
        ASSERT_TRUE(m_backend);
        m_app = std::make_unique<engine::App>(*m_backend);
        startGame(*m_app, game::testing::content(), kDeskScene);
        step(3);
    }

    void step(int frames) { driver().step(frames); }

    void startLevel(int level)
    {
        engine::FrameDriver frames = driver();
        ASSERT_TRUE(GameManager::instance->restartLevel(level, frames));
        step(1);
    }

    engine::FrameDriver driver() { return {*m_app, m_clock}; }

    // Fails on a text of the view's tree that is cut or smaller than `smallest`.
    void expectWhole(engine::View& root, int smallest)
    {
        eachText(root, [&](engine::View& view) {
            std::optional<engine::TextFit> fit = m_backend->textFit(view);
            const std::string& text = view.get<engine::Text>()->text;
            ASSERT_TRUE(fit) << pathOf(view);
            ++m_checked;
            EXPECT_FALSE(fit->cut) << pathOf(view) << ": \"" << text << "\" is cut";
            const int floor = view.name().starts_with("Label_") ? std::min(kSmallestLabel, smallest) : smallest;
            if (m_checkSmallest) {
                EXPECT_GE(fit->pixelSize, floor) << pathOf(view) << ": \"" << text << "\"";
            }
        });
    }

    // Every page of the popup, from its first, filled by `fill`.
    template<typename P>
    void expectPagesWhole(P& popup, const std::function<void()>& fill)
    {
        popup.DestroyPopupStringsAndViews();
        popup._firstTime = true;
        fill();
        popup.NextPage();
        expectLaterPagesWhole(popup);
    }

    // The page shown and every page after it.
    template<typename P>
    void expectLaterPagesWhole(P& popup)
    {
        for (int page = 0; page < 10; ++page) {
            expectWhole(*popup.view(), kSmallestPopupLine);
            engine::View* next = popup._nextPopupPageButton.get();
            if (!next || !next->activeSelf())
                return;
            popup.NextPage();
        }
        ADD_FAILURE() << "the popup pages on and on";
    }

    void expectEveryPopupWhole();

    engine::ManualClock m_clock;
    engine::ScopedClock m_scopedClock {m_clock};
    engine::testing::TempDataDir m_dataDir;
    engine::ScopedToday m_today {engine::Date(2026, 12, 23)};
    engine::LogCapture m_log;
    std::unique_ptr<engine::SdlBackend> m_backend;
    std::unique_ptr<engine::App> m_app;
    int m_checked = 0;
    // Off where the player chose a larger text or another font, which may shrink where it must.
    bool m_checkSmallest = true;
};

}

// The popups of every level, each page.
void TextFit::expectEveryPopupWhole()
{
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        for (const auto& ref : GameManager::instance->_allFolders) {
            engine::View& folder = *ref.get();
            auto& instructions = *folder.find("Popups/Instructions")->get<InstructionsPopup>();
            expectPagesWhole(instructions, [&] { instructions.GenerateStrings(); });
            auto& report = *folder.find("Popups/Report")->get<InconsistenciesPopup>();
            for (auto button : {Buttons::BUTTON::ACCEPTBUTTON, Buttons::BUTTON::REJECTBUTTON})
                expectPagesWhole(report, [&] { report.GenerateStrings(button); });
            if (!m_checkSmallest)
                expectWhole(*folder.find("Documents/Opened"), 1);
        }
        NotificationPopup& notification = *NotificationPopup::instance.get();
        notification.GenerateNotification(level - 1);
        expectLaterPagesWhole(notification);
    }
}

TEST_F(TextFit, EveryPopupLineOfEveryLevelShowsWhole)
{
    expectEveryPopupWhole();
    EXPECT_GT(m_checked, 1000);
}

TEST_F(TextFit, InTheLargestTextAndTheReadingFontEveryPopupAndDocumentTextShowsWhole)
{
    m_checkSmallest = false;
    ReadingComfort::apply({Settings::TextSize::VeryLarge, true, true});
    expectEveryPopupWhole();
    ReadingComfort::apply({});
    EXPECT_GT(m_checked, 1000);
}

// Every word printed on a paper document and every value the writers fill
// shows whole on every folder's desk, opened and closed.
TEST_F(TextFit, EveryPaperDocumentShowsWhole)
{
    for (int level = 2; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        for (const auto& ref : GameManager::instance->_allFolders) {
            for (const char* layer : {"Documents/Closed", "Documents/Opened"}) {
                for (const auto& document : ref.get()->find(layer)->children()) {
                    // Level 1's residence permit, laid out again in level 5, is one of level 1's documents.
                    const std::string& name = document->name();
                    if (name != "ResidencePermitClosed" && name != "ResidencePermitOpened")
                        expectWhole(*document, kSmallestValue);
                }
            }
        }
    }
    EXPECT_GT(m_checked, 2000);
}

// The entry documents' fields and labels, and every level's folder label on
// the closed folder and on the desk.
TEST_F(TextFit, EveryEntryDocumentAndFolderLabelShowsWhole)
{
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        for (const auto& ref : GameManager::instance->_allFolders) {
            if (level == 1)
                expectWhole(*ref->find("Documents"), kSmallestValue);
            expectWhole(*ref->find("Buttons/ClosedFolder"), kSmallestFolderLabel);
            expectWhole(*ref->find("Buttons/DecisionButtons"), kSmallestValue);
        }
    }
    EXPECT_GT(m_checked, 250);
}
