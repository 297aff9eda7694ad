/*
 * Sends raw pointer events to an opened passport and checks how zooming, panning and closing share
 * the same touches. Each test builds its own OpenedPassport, which opens the first folder and then
 * its first document, and remembers the size and place the document had. Gestures are queued on
 * the harness backend and take effect when the harness steps. Later sizes and positions are
 * compared with the remembered ones.
 */
#include "tests/game/scenes/desk.hpp"

#include "game/play/document_zoom.hpp"
#include "game/play/game_manager.hpp"

#include <gtest/gtest.h>

using namespace game;
using engine::PointerEvent;
using engine::Vec2;
using game::testing::Desk;
using Type = PointerEvent::Type;

namespace {

// The first folder of level 1 opened on the desk, its first document opened.
struct OpenedPassport {
    Desk desk;
    // These point to views of the desk above and are not owned here.
    engine::View* closed = nullptr;
    engine::View* opened = nullptr;
    Vec2 baseScale;
    Vec2 basePosition;

    OpenedPassport()
    {
        desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
        desk.harness.tap(desk.part(0, "Buttons/ClosedFolder"));
        closed = desk.part(0, "Documents/Closed")->child(0);
        opened = desk.part(0, "Documents/Opened")->child(0);
        desk.harness.tap(closed);
        // Read once the document is open and before any zoom, so they hold its own scale and
        // position.
        baseScale = opened->localScale();
        basePosition = opened->localPosition();
    }

    DocumentZoom& zoom() const { return *opened->get<DocumentZoom>(); }
    void send(Type type, int id, Vec2 point) { desk.harness.backend().queuePointer({type, id, point}); }
    void click(Vec2 point)
    {
        // Press and release are queued together and handled in a single step, with no time passed
        // by hand between them.
        send(Type::Down, 0, point);
        send(Type::Up, 0, point);
        desk.harness.step();
    }
    // Two fingers, one on the document, the other at `second`, spread apart by `by` each.
    void pinch(Vec2 first, Vec2 second, float by)
    {
        // Both fingers are down before either moves, and each phase gets its own step, so the
        // starting distance is settled before the spread begins.
        send(Type::Down, 1, first);
        send(Type::Down, 2, second);
        desk.harness.step();
        send(Type::Move, 1, first - Vec2 {by, 0});
        send(Type::Move, 2, second + Vec2 {by, 0});
        desk.harness.step();
        send(Type::Up, 1, first - Vec2 {by, 0});
        send(Type::Up, 2, second + Vec2 {by, 0});
        desk.harness.advance(1.0);
    }
};

}

TEST(DocumentZoom, APinchOnAnOpenedPassportZoomsItAndLeavesItOpen)
{
    OpenedPassport p;
    Vec2 centre = p.opened->worldCentre();
    // The fingers start 200 apart and each moves 50 outwards, ending 300 apart: 300 / 200 gives
    // the zoom of 1.5.
    p.pinch(centre - Vec2 {100, 0}, centre + Vec2 {100, 0}, 50);
    EXPECT_NEAR(p.zoom().zoom(), 1.5f, 1e-3f);
    EXPECT_NEAR(p.opened->localScale().x, p.baseScale.x * 1.5f, 1e-3f);
    EXPECT_TRUE(p.opened->activeInHierarchy());
    EXPECT_FALSE(p.closed->activeInHierarchy());
}

TEST(DocumentZoom, APinchWhoseSecondFingerLandsOnAcceptDecidesNothing)
{
    OpenedPassport p;
    engine::View* accept = p.desk.part(0, "Buttons/DecisionButtons/Accept");
    // The second finger is pressed and released near Accept, yet as part of a pinch it must not
    // count as a tap there.
    p.pinch(p.opened->worldCentre(), accept->worldCentre(), 30);
    EXPECT_EQ(GameManager::currentCase, 0);
    EXPECT_TRUE(accept->activeInHierarchy());
    EXPECT_TRUE(p.opened->activeInHierarchy());
}

TEST(DocumentZoom, ADoubleTapTogglesTwiceTheSizeAndASingleTapStillCloses)
{
    OpenedPassport p;
    Vec2 point = p.opened->worldCentre() + Vec2 {100, 50};
    // No advance between the two clicks, so they are taken as one double tap; the second that
    // follows keeps them apart from the next pair.
    p.click(point);
    p.click(point);
    p.desk.harness.advance(1.0);
    EXPECT_FLOAT_EQ(p.zoom().zoom(), DocumentZoom::kDoubleTapZoom);
    EXPECT_TRUE(p.opened->activeInHierarchy());
    // The point of the document under the finger stays under it.
    Vec2 zoomed = p.opened->localToWorld().inverse().apply(point);
    p.click(point);
    p.click(point);
    p.desk.harness.advance(1.0);
    EXPECT_FLOAT_EQ(p.zoom().zoom(), 1.0f);
    // The same screen point, turned into document coordinates at zoom 2 and again at zoom 1, must
    // give the same place.
    Vec2 own = p.opened->localToWorld().inverse().apply(point);
    EXPECT_NEAR(zoomed.x, own.x, 0.5f);
    EXPECT_NEAR(zoomed.y, own.y, 0.5f);

    p.click(point);
    p.desk.harness.advance(1.0);
    EXPECT_FALSE(p.opened->activeInHierarchy());
    EXPECT_TRUE(p.closed->activeInHierarchy());
}

TEST(DocumentZoom, OneFingerPansOnlyWhileZoomedAndNeverPastTheEdges)
{
    OpenedPassport p;
    Vec2 centre = p.opened->worldCentre();
    // Moves in four equal parts, so a drag of 200 passes through 50, 100 and 150, and then lets a
    // second pass before the next gesture.
    auto drag = [&](Vec2 by) {
        p.send(Type::Down, 0, centre);
        for (int i = 1; i <= 4; ++i)
            p.send(Type::Move, 0, centre + by * (static_cast<float>(i) / 4.0f));
        p.send(Type::Up, 0, centre + by);
        p.desk.harness.advance(1.0);
    };
    drag({200, 0});
    EXPECT_EQ(p.opened->localPosition(), p.basePosition);
    EXPECT_TRUE(p.opened->activeInHierarchy()) << "a drag is no tap";

    // Zooming about the centre leaves the document where it was, so the drag can be measured from
    // the base position.
    p.zoom().zoomTo(2.0f, centre);
    drag({120, -80});
    EXPECT_NEAR(p.opened->localPosition().x - p.basePosition.x, 120.0f, 0.5f);
    EXPECT_NEAR(p.opened->localPosition().y - p.basePosition.y, -80.0f, 0.5f);
    drag({5000, 0});
    // Zoomed twice, the document may move half its own width and no further.
    float halfWidth = p.opened->rectSize().x * p.baseScale.x / 2.0f;
    // At zoom 2 the document is twice its own width and sticks out by half that width on either
    // side, which is how far it may move.
    EXPECT_NEAR(p.opened->localPosition().x - p.basePosition.x, halfWidth, 0.5f);
}

TEST(DocumentZoom, AClosedDocumentOpensAgainAtItsOwnSize)
{
    OpenedPassport p;
    // A point away from the centre puts the position to the test as well as the scale; reopening
    // must restore both.
    p.zoom().zoomTo(3.0f, p.opened->worldCentre() + Vec2 {200, 200});
    p.desk.harness.tap(p.opened);
    p.desk.harness.tap(p.closed);
    EXPECT_FLOAT_EQ(p.zoom().zoom(), 1.0f);
    EXPECT_EQ(p.opened->localScale(), p.baseScale);
    EXPECT_EQ(p.opened->localPosition(), p.basePosition);
}
