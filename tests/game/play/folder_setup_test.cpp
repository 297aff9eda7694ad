/*
 * Covers how a folder is dressed for its level and applicant: the background and desk pictures,
 * the layers of the portrait, and the link from its next button. The picture test restarts real
 * levels on a desk. The portrait and button tests build small view trees by hand and call one
 * Folder method on them, so the views they inspect start from known values. Those starting values
 * differ from the expected ones, which lets a check tell a value that was set from one left alone.
 */
#include "tests/game/scenes/desk.hpp"

#include "engine/ui/image.hpp"
#include "game/play/next_button.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace game;
using game::testing::Desk;

namespace {

std::string spriteOf(const engine::View* view)
{
    const auto* image = view ? view->get<engine::Image>() : nullptr;
    return image ? image->sprite : "<none>";
}

// Gathers the six placement values of a view so that one comparison covers them all. The stream
// operator lets GoogleTest print both sides by name when they differ.
struct Layout {
    engine::Vec2 position;
    engine::Vec2 size;
    engine::Vec2 scale;
    engine::Vec2 anchorMin;
    engine::Vec2 anchorMax;
    engine::Vec2 pivot;

    friend bool operator==(const Layout&, const Layout&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Layout& l)
    {
        auto v = [&out](const char* name, engine::Vec2 p) { out << name << " (" << p.x << ", " << p.y << ") "; };
        v("position", l.position);
        v("size", l.size);
        v("scale", l.scale);
        v("anchorMin", l.anchorMin);
        v("anchorMax", l.anchorMax);
        v("pivot", l.pivot);
        return out;
    }
};

Layout layoutOf(const engine::View& view)
{
    const engine::RectLayout& r = view.rect();
    return {view.localPosition(), r.size, view.localScale(), r.anchorMin, r.anchorMax, r.pivot};
}

// A layout that none of the portrait rules produces.
const Layout kTemplateLayout {{7, 9}, {100, 200}, {0.9f, 0.8f}, {0.1f, 0.2f}, {0.3f, 0.4f}, {0.25f, 0.75f}};

// An inert folder whose portrait holder has `layers` image children, and an
// applicant whose image bank has seven.
struct Portrait {
    std::unique_ptr<engine::View> folderView = engine::View::create("Folder");
    std::unique_ptr<engine::View> bank = engine::View::create("Bank");
    // Both this and the folder point into the tree that folderView owns, and are initialised from
    // it, so they have to be declared after it.
    engine::View* art = folderView->addChild("PersonArt");
    Folder* folder = folderView->add<Folder>();
    CountryEntryFolderAsset asset;

    Portrait(std::size_t layers, MATURITY maturity, Gender gender)
    {
        for (std::size_t k = 0; k < layers; ++k) {
            engine::View* layer = art->addChild("Layer" + std::to_string(k));
            // Sprite and layout both start from template values, so a layer the folder does not
            // touch can be recognised afterwards.
            layer->add<engine::Image>()->sprite = "template" + std::to_string(k);
            layer->setLocalPosition(kTemplateLayout.position);
            layer->setSize(kTemplateLayout.size);
            layer->setLocalScale(kTemplateLayout.scale);
            layer->setAnchorMin(kTemplateLayout.anchorMin);
            layer->setAnchorMax(kTemplateLayout.anchorMax);
            layer->setPivot(kTemplateLayout.pivot);
        }
        // Each sprite is named by its index, so "person2" on layer 2 shows that layers and bank
        // entries are paired by position.
        for (int k = 0; k < 7; ++k)
            bank->addChild("Sprite" + std::to_string(k))->add<engine::Image>()->sprite = "person" + std::to_string(k);
        folder->_personArt = art;
        auto person = std::make_shared<PersonAsset>();
        person->_maturity = maturity;
        person->_gender = gender;
        person->_personSprites = bank.get();
        asset._personAsset = person;
    }

    engine::View* layer(std::size_t k) const { return art->child(k); }
};

// A gender that is neither MALE nor FEMALE, to reach the cases where no rule for a gender applies.
const auto kOtherGender = static_cast<Gender>(2);

}

TEST(FolderSetup, BackgroundAndDeskPicturesFollowTheLevelsKindTheBirthCertificateSharingPictureOne)
{
    Desk desk;
    GameManager& manager = *GameManager::instance;
    engine::View* backgrounds = manager._backGroundsTemplate.get();
    struct Row {
        int level;
        std::size_t picture;
    };
    // Pairs each level with the index of its picture: levels 2 and 5 share picture 1, levels 6 and
    // 7 share picture 4.
    for (Row row : {Row {1, 0}, Row {2, 1}, Row {3, 2}, Row {4, 3}, Row {5, 1}, Row {6, 4}, Row {7, 4}}) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        // Levels 6 and 7 expect the same background, so without clearing it the picture left by
        // level 6 would pass for the one level 7 has to set.
        manager._backGround->get<engine::Image>()->sprite.clear();
        desk.restart(row.level);
        EXPECT_EQ(spriteOf(manager._backGround.get()), spriteOf(backgrounds->child(row.picture)));
        // With no folders the loop below would pass without checking a desk.
        ASSERT_FALSE(manager._allFolders.empty());
        for (std::size_t i = 0; i < manager._allFolders.size(); ++i) {
            const Folder& folder = *desk.folder(i)->get<Folder>();
            EXPECT_EQ(spriteOf(folder._desk.get()), spriteOf(folder._deskTemplate->child(row.picture))) << i;
        }
    }
    // The pictures told apart are distinct.
    EXPECT_NE(spriteOf(backgrounds->child(1)), spriteOf(backgrounds->child(4)));
}

TEST(FolderSetup, ThePortraitLayersButTheLastAreLaidOutTheFirstThreeDressed)
{
    struct Row {
        std::size_t layers;
        std::size_t laidOut;
        std::size_t dressed;
    };
    // For an adult woman only position, size and scale change; anchors and pivot keep the
    // template's values.
    const Layout adultFemale {{0, 430}, {494, 767}, {1.6f, 1.6f}, kTemplateLayout.anchorMin,
        kTemplateLayout.anchorMax, kTemplateLayout.pivot};
    // With n layers, n - 1 are laid out, and of those at most three are dressed: five layers give
    // four laid out and three dressed.
    for (Row row : {Row {1, 0, 0}, Row {2, 1, 1}, Row {4, 3, 3}, Row {5, 4, 3}}) {
        SCOPED_TRACE(std::to_string(row.layers) + " layers");
        Portrait portrait(row.layers, MATURITY::ADULT, Gender::FEMALE);
        portrait.folder->setPersonArtSprites(portrait.asset);
        for (std::size_t k = 0; k < row.layers; ++k) {
            engine::View* layer = portrait.layer(k);
            // With five layers, layer 3 takes the new layout but keeps "template3", while layer 4
            // keeps both its layout and its sprite.
            EXPECT_EQ(layoutOf(*layer), k < row.laidOut ? adultFemale : kTemplateLayout) << "layer " << k;
            EXPECT_EQ(spriteOf(layer), (k < row.dressed ? "person" : "template") + std::to_string(k));
        }
    }
}

TEST(FolderSetup, ThePortraitIsLaidOutByMaturityAndGender)
{
    struct Row {
        MATURITY maturity;
        Gender gender;
        Layout layout;
    };
    const Layout& t = kTemplateLayout;
    // The adult man is the one row that also changes anchors and pivot. For any other gender an
    // adult keeps the template layout, whereas a child gets the same layout as a boy.
    const Row rows[] = {
        {MATURITY::ADULT, Gender::MALE, {{0, 1250}, {650, 785}, {1.6f, 1.6f}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}}},
        {MATURITY::ADULT, Gender::FEMALE, {{0, 430}, {494, 767}, {1.6f, 1.6f}, t.anchorMin, t.anchorMax, t.pivot}},
        {MATURITY::ADULT, kOtherGender, t},
        {MATURITY::CHILD, Gender::FEMALE, {{0, 280}, {1410, 1896}, {0.55f, 0.55f}, t.anchorMin, t.anchorMax, t.pivot}},
        {MATURITY::CHILD, Gender::MALE, {{0, 300}, {1062, 1898}, {0.6f, 0.6f}, t.anchorMin, t.anchorMax, t.pivot}},
        {MATURITY::CHILD, kOtherGender, {{0, 300}, {1062, 1898}, {0.6f, 0.6f}, t.anchorMin, t.anchorMax, t.pivot}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("maturity " + std::to_string(static_cast<int>(row.maturity)) + ", gender "
            + std::to_string(static_cast<int>(row.gender)));
        // Four layers, so that the first three are both laid out and dressed; the last is left
        // alone and not checked here.
        Portrait portrait(4, row.maturity, row.gender);
        portrait.folder->setPersonArtSprites(portrait.asset);
        // Setting the sprites also copies the applicant's maturity and gender to the folder.
        EXPECT_EQ(portrait.folder->_maturity, row.maturity);
        EXPECT_EQ(portrait.folder->_gender, row.gender);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(layoutOf(*portrait.layer(k)), row.layout) << "layer " << k;
            // Dressed whatever the layout.
            EXPECT_EQ(spriteOf(portrait.layer(k)), "person" + std::to_string(k));
        }
    }
}

TEST(FolderSetup, TheNextButtonLinksItsFolderToTheNextOrEndsTheLevelHidden)
{
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "last folder" : "a folder before the last");
        auto folder = engine::View::create("Folder");
        auto following = engine::View::create("Following");
        auto stale = engine::View::create("Stale");
        for (const char* name : {"Counter", "Documents", "AfterDecision"})
            folder->addChild(name);
        engine::View* buttons = folder->addChild("Buttons");
        buttons->addChild("ClosedFolder");
        buttons->addChild("DecisionButtons");
        engine::View* next = buttons->addChild("Next");
        auto* button = next->add<NextButton>();
        // The button already links to some other folder, so finding null on the last folder proves
        // that the link was cleared and not merely never set.
        button->_nextFolder = stale.get();

        // A null second argument marks the last folder: the button still knows its own folder but
        // is hidden, with nothing to lead to.
        Folder::setNextButtonLinks(folder.get(), last ? nullptr : following.get());
        EXPECT_EQ(button->_currentFolder, folder.get());
        EXPECT_EQ(button->_nextFolder.get(), last ? nullptr : following.get());
        EXPECT_EQ(next->activeSelf(), !last);
    }
}
