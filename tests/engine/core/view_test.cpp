/*
 * Checks the tree of views: order, lookup, active flags, layout and destruction. Trees made with
 * View::create stand alone and answer questions of order, flags and geometry without an app. The
 * tests of findView, findViewWithTag and destroy load a scene through Harness, because the lookup
 * goes over loaded scenes and destruction happens as frames are stepped. Ref serves there as the
 * probe, since it turns empty when its view is destroyed.
 */
#include "tests/support/harness.hpp"
#include "tests/engine/core/recorder.hpp"

#include "engine/core/tree.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using engine::testing::Harness;

TEST(View, ChildrenKeepTheirOrderAndPathsFindThem)
{
    auto root = View::create("Root");
    View* a = root->addChild("A");
    View* b = root->addChild("B");
    View* b1 = b->addChild("B1");
    ASSERT_EQ(root->childCount(), 2u);
    EXPECT_EQ(root->child(0), a);
    EXPECT_EQ(root->child(1), b);
    EXPECT_EQ(b->siblingIndex(), 1);
    EXPECT_EQ(root->find("B/B1"), b1);
    EXPECT_EQ(root->find("B/missing"), nullptr);
    EXPECT_EQ(b1->root(), root.get());
}

TEST(View, ActiveInHierarchyFollowsEveryAncestor)
{
    auto root = View::create("Root");
    View* middle = root->addChild("Middle");
    View* leaf = middle->addChild("Leaf");
    middle->setActive(false);
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->setActive(false);
    middle->setActive(true);
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->setActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());

    auto inactive = View::create("Inactive");
    inactive->setActive(false);
    // adopt takes over ownership and leaves the view's own flag as it was, so it stays inactive
    // under an active parent.
    View* adopted = middle->adopt(std::move(inactive));
    EXPECT_FALSE(adopted->activeInHierarchy());
}

TEST(View, AnchorsStretchWithTheParentAndPivotPlacesTheRect)
{
    auto parent = View::create("Parent");
    parent->setSize({400, 200});
    View* child = parent->addChild("Child");
    child->setAnchorMin({0, 0});
    child->setAnchorMax({1, 0.5f});
    child->setSize({-20, 10});
    child->setPivot({0, 1});
    // The size adds to the span between the anchors: 400 * 1 - 20 = 380 wide and 200 * 0.5 + 10 =
    // 110 high.
    EXPECT_EQ(child->rectSize(), (Vec2 {380, 110}));
    // The rect is measured from the pivot; with the pivot at the top-left corner it starts at x =
    // 0 and y = -110.
    Rect rect = child->localRect();
    EXPECT_FLOAT_EQ(rect.x, 0);
    EXPECT_FLOAT_EQ(rect.y, -110);
}

TEST(View, FindByNameAndTagSeesActiveViewsOfTheLoadedScenes)
{
    Harness harness;
    harness.app().registerScene(0, [](Scene& scene) {
        View* canvas = scene.addRoot("Canvas");
        canvas->setTag("Canvas");
        canvas->addChild("WorldMap")->setTag("Map");
        View* hidden = canvas->addChild("Hidden");
        hidden->setActive(false);
        scene.addTemplate("Template")->addChild("InTemplate");
    });
    harness.app().start(0);
    EXPECT_EQ(findView("WorldMap"), harness.view("Canvas/WorldMap"));
    EXPECT_EQ(findViewWithTag("Map"), harness.view("Canvas/WorldMap"));
    EXPECT_EQ(findViewWithTag("Canvas"), harness.view("Canvas"));
    // The lookup skips inactive views and templates, although the scene holds both.
    EXPECT_EQ(findView("Hidden"), nullptr);
    EXPECT_EQ(findView("InTemplate"), nullptr);
}

TEST(View, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs)
{
    Harness harness;
    std::vector<std::string> journal;
    harness.app().registerScene(0, [&journal](Scene& scene) {
        View* root = scene.addRoot("Root");
        root->addChild("Doomed")->addChild("Inside");
        auto* killer = root->addChild("Killer")->add<engine::testing::Recorder>();
        killer->journal = &journal;
        killer->duringUpdate = [](engine::testing::Recorder&) {
            if (View* doomed = findView("Doomed"))
                destroy(doomed);
        };
    });
    harness.app().start(0);
    Ref<View> doomed = harness.view("Root/Doomed");
    Ref<View> inside = harness.view("Root/Doomed/Inside");
    harness.step();
    EXPECT_FALSE(doomed);
    // Inside was never passed to destroy; it goes with its parent.
    EXPECT_FALSE(inside);
    EXPECT_EQ(harness.view("Root")->childCount(), 1u);
}

TEST(View, ViewsDestroyedInOneFrameLeaveTheRestInOrderWhateverTheirNesting)
{
    Harness harness;
    harness.app().registerScene(0, [](Scene& scene) {
        View* root = scene.addRoot("Root");
        for (int i = 0; i < 6; ++i)
            root->addChild("Folder" + std::to_string(i))->addChild("Inside");
        scene.addRoot("Other")->addChild("Child");
    });
    harness.app().start(0);
    View* root = harness.view("Root");
    Ref<View> other = harness.view("Other");
    Ref<View> otherChild = harness.view("Other/Child");
    // Children before and after their parent, and a whole root with its child.
    destroy(harness.view("Root/Folder1/Inside"));
    // Folder1 is queued after its child and Folder4 before, so each child is due twice, by its own
    // request and through its parent, and must be destroyed once.
    destroy(harness.view("Root/Folder1"));
    destroy(harness.view("Root/Folder4"));
    destroy(harness.view("Root/Folder4/Inside"));
    // Only the child goes here, so Folder2 stays in the tree, empty.
    destroy(harness.view("Root/Folder2/Inside"));
    destroy(otherChild.get());
    destroy(other.get());
    harness.step();
    ASSERT_EQ(root->childCount(), 4u);
    const char* kept[] = {"Folder0", "Folder2", "Folder3", "Folder5"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(root->child(i)->name(), kept[i]);
    EXPECT_EQ(harness.view("Root/Folder2")->childCount(), 0u);
    EXPECT_EQ(harness.view("Root/Folder3")->childCount(), 1u);
    EXPECT_FALSE(other);
    EXPECT_FALSE(otherChild);
}

TEST(View, DelayedDestroyWaitsItsSeconds)
{
    Harness harness;
    harness.app().registerScene(0, [](Scene& scene) { scene.addRoot("Root")->addChild("Player"); });
    harness.app().start(0);
    Ref<View> player = harness.view("Root/Player");
    destroy(player.get(), 10.0);
    // 9.9 s is short of the 10 s delay, and 0.2 s more brings it to 10.1.
    harness.advance(9.9);
    EXPECT_TRUE(player);
    harness.advance(0.2);
    EXPECT_FALSE(player);
}

TEST(View, TheLocalPositionIsMeasuredFromTheAnchorPoint)
{
    auto parent = View::create("Layer");
    parent->setSize({1080, 1920});
    View* document = parent->addChild("Document");
    document->setLocalPosition({-550, 870});
    // Equal anchors name a single point, so the size is not stretched. The position set earlier is
    // kept and counted from the new anchor: the layer's bottom edge is at -960, which puts the
    // pivot at -960 + 870 = -90.
    document->setAnchorMin({0.5f, 0});
    document->setAnchorMax({0.5f, 0});
    document->setPivot({0.5f, 0});
    document->setSize({240, 330});
    // Bottom-centre anchors: the position counts from the layer's bottom edge.
    Vec2 pivot = document->localToWorld().apply({0, 0});
    EXPECT_FLOAT_EQ(pivot.x, -550);
    EXPECT_FLOAT_EQ(pivot.y, -960 + 870);

    // With its anchors left at their defaults, a view is placed from the parent's centre.
    View* centred = parent->addChild("Centred");
    centred->setLocalPosition({10, 20});
    Vec2 centre = centred->localToWorld().apply({0, 0});
    EXPECT_FLOAT_EQ(centre.x, 10);
    EXPECT_FLOAT_EQ(centre.y, 20);
}
