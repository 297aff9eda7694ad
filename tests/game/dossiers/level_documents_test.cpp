/*
 * Tests the behaviour the level folders share: the acceptance rule, the three ways of laying out a
 * document, the toggle between closed and opened copies, the random draws, gender labels,
 * shuffling and the default setValidities. `PlainDocs` adds only an empty setSituation, and
 * `PlainDesk` gives it a small folder tree, so the tests call the shared methods directly. The
 * layout methods share a list of pairs that grows with each call, whether or not the document is
 * present, and the grid position depends on the copies laid out before.
 */
#include "tests/game/dossiers/desk_fixture.hpp"

#include "engine/core/tree.hpp"
#include "game/dossiers/open_or_close.hpp"
#include "game/sound/audio_manager.hpp"
#include "game/sound/music.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace game;
using namespace game::testing;
using Validity = Document::VALIDITY;

namespace {

class PlainDocs : public engine::Cloneable<PlainDocs, LevelDocuments> {
public:
    void setSituation(const FolderAsset&) override { }
};

// Builds the tree the layout methods expect.
struct PlainDesk : DeskFixture {
    engine::View* folderView = root->addChild("Folder");
    PlainDocs* docs = nullptr;

    PlainDesk()
    {
        // Holds child 0, so that the document layers become child 1. Within them the closed layer
        // must be added before the opened one, as both are found by index.
        folderView->addChild("Applicant");
        engine::View* layers = folderView->addChild("Documents");
        layers->addChild("Closed");
        layers->addChild("Opened");
        docs = folderView->add<PlainDocs>([this](PlainDocs& d) { d._folder = folderView; });
    }

    // The desk returns its templates as const, while the layout methods take a mutable reference,
    // hence the cast.
    engine::Ref<engine::View> tmpl(const char* name) { return const_cast<engine::View*>(&desk.documentTemplate(name)); }
    engine::View* closedLayer() { return folderView->child(1)->child(0); }
    engine::View* openedLayer() { return folderView->child(1)->child(1); }
};

// Makes a record with the given existence and one detail per listed validity. Without details, the
// existence alone decides how the record is judged.
RecordRef record(Document::EXISTANCE existence, std::vector<Validity> details = {})
{
    auto r = std::make_shared<StringValidityPairList>();
    r->setMainString("Doc", existence, "Document");
    for (Validity v : details)
        r->Add("Detail", v, "Détail");
    return r;
}

}

TEST(LevelDocuments, AcceptanceRule)
{
    struct Case {
        const char* name;
        RecordList records;
        bool valid;
    };
    const Validity kV = Validity::VALID, kX = Validity::INVALID, kN = Validity::NOT_APPLICABLE;
    // An invalid detail fails the folder whatever the existence of its document. A missing
    // document fails it only when its record has no details, so the fourth case passes.
    // Not-applicable documents and an empty list pass.
    const std::vector<Case> cases {
        {"no records", {}, true},
        {"present and not applicable", {record(kIn), record(kNA), record(kIn)}, true},
        {"one missing among them", {record(kIn), record(kOut), record(kNA)}, false},
        {"missing with harmless details", {record(kOut, {kV, kN})}, true},
        {"one invalid detail among valid ones", {record(kIn, {kV, kX, kV})}, false},
        {"invalid detail on a not-applicable document", {record(kNA, {kX})}, false},
        {"invalid detail after a valid record", {record(kIn, {kV}), record(kIn, {kN, kX})}, false},
        {"missing record last", {record(kIn, {kV}), record(kOut)}, false},
    };
    for (const Case& c : cases) {
        PlainDocs docs;
        docs._documentsMicroInfoDict = c.records;
        EXPECT_EQ(docs.DocsAreValid(), c.valid) << c.name;
    }
}

TEST(LevelDocuments, TheDeskGridFillsRowsOfFiveAndSkipsMissingDocuments)
{
    PlainDesk d;
    // Seven of the nine calls are present. The missing call at index 2 and the not-applicable one
    // at index 6 use no slot, so index 5 is the fifth copy at (550, 750) and index 7 opens the
    // second row at (-550, 390).
    const std::vector<Document::EXISTANCE> calls {kIn, kIn, kOut, kIn, kIn, kIn, kNA, kIn, kIn};
    for (auto existence : calls)
        d.docs->setDocClosedAndOpenedViews(d.tmpl("CV"), existence);

    ASSERT_EQ(d.docs->_documentsTemplateInstanceList.size(), calls.size());
    std::vector<engine::Vec2> slots;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const ViewPair& pair = d.docs->_documentsTemplateInstanceList[i];
        EXPECT_EQ(static_cast<bool>(pair.first), calls[i] == kIn) << i;
        EXPECT_EQ(static_cast<bool>(pair.second), calls[i] == kIn) << i;
        if (pair.first)
            slots.push_back(pair.first->localPosition());
    }
    const std::vector<engine::Vec2> expected {
        {-550, 750}, {-275, 750}, {0, 750}, {275, 750}, {550, 750}, {-550, 390}, {-275, 390}};
    ASSERT_EQ(slots.size(), expected.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].x, expected[i].x) << i;
        EXPECT_EQ(slots[i].y, expected[i].y) << i;
    }
    EXPECT_EQ(d.closedLayer()->childCount(), 7u);
    EXPECT_EQ(d.openedLayer()->childCount(), 7u);
    // The grid form and the positioned form it calls each write the line.
    EXPECT_EQ(std::count(d.harness.log().lines().begin(), d.harness.log().lines().end(), "CV set."), 18);
}

TEST(LevelDocuments, ThePositionedFormPlacesTheClosedCopyAndLinksBothToggles)
{
    PlainDesk d;
    ViewPair pair = d.docs->setDocClosedAndOpenedViews(d.tmpl("Photos"), kIn, 12.5f, -40.0f);
    ASSERT_TRUE(pair.first && pair.second);
    EXPECT_EQ(pair.first->parent(), d.closedLayer());
    EXPECT_EQ(pair.second->parent(), d.openedLayer());
    EXPECT_EQ(pair.first->name(), "PhotosClosed");
    EXPECT_EQ(pair.first->localPosition().x, 12.5f);
    EXPECT_EQ(pair.first->localPosition().y, -40.0f);
    // The closed copy is anchored with its pivot at the bottom, while the opened one keeps a
    // centred vertical pivot. The position given applies to the closed copy.
    EXPECT_EQ(pair.first->rect().anchorMin.y, 0.0f);
    EXPECT_EQ(pair.first->rect().anchorMax.x, 0.5f);
    EXPECT_EQ(pair.first->rect().pivot.y, 0.0f);
    EXPECT_EQ(pair.second->rect().pivot.y, 0.5f);
    // Each copy carries its own toggle, and both toggles refer to the same two views, so either
    // side can switch the pair.
    for (engine::View* copy : {pair.first.get(), pair.second.get()}) {
        auto* toggle = copy->get<OpenOrClose>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->_closedDoc, pair.first);
        EXPECT_EQ(toggle->_openedDoc, pair.second);
    }
    EXPECT_TRUE(d.harness.log().contains("Photos set."));
}

TEST(LevelDocuments, TheNestedFormCopiesTheWholeTemplateIntoTheParentsOpenedView)
{
    PlainDesk d;
    ViewPair passport = d.docs->setDocClosedAndOpenedViews(d.tmpl("Passport"), kIn);
    // The stamp has no closed and opened children. The nested form copies it as it is, keeps its
    // own position and leaves the first half of the pair empty.
    auto stamp = engine::View::create("Stamp");
    stamp->setLocalPosition({30, 60});
    ViewPair inside = d.docs->setDocClosedAndOpenedViews(stamp.get(), kIn, passport);
    EXPECT_FALSE(inside.first);
    ASSERT_TRUE(inside.second);
    EXPECT_EQ(inside.second->parent(), passport.second.get());
    EXPECT_EQ(inside.second->localPosition().x, 30.0f);
    EXPECT_EQ(inside.second->localPosition().y, 60.0f);
    ASSERT_EQ(d.docs->openedDocumentsViewList.size(), 1u);
    EXPECT_EQ(d.docs->openedDocumentsViewList[0], inside.second);

    ViewPair missing = d.docs->setDocClosedAndOpenedViews(stamp.get(), kOut, passport);
    EXPECT_FALSE(missing.first || missing.second);
    // A nested call for a missing document leaves the list of opened views empty, dropping the
    // entry from the call before. The pair list still grows: passport, stamp and one empty pair
    // make three.
    EXPECT_TRUE(d.docs->openedDocumentsViewList.empty());
    EXPECT_EQ(passport.second->childCount(), 9u);
    EXPECT_EQ(d.docs->_documentsTemplateInstanceList.size(), 3u);
}

TEST(LevelDocuments, TheToggleShowsOneViewAtATimeWithItsSoundAndLogLine)
{
    PlainDesk d;
    // The flag is static and outlives a test, so it is set here instead of relying on the value an
    // earlier test left.
    Music::muted = false;
    auto player = engine::View::create("Player");
    player->add<engine::AudioSource>();
    d.root->addChild("Sound")->add<AudioManager>([&](AudioManager& m) {
        m.Sound = player.get();
        m.Sounds = {{"In", "sounds/in.wav", 1.0f, 1.0f}, {"Out", "sounds/out.wav", 1.0f, 1.0f}};
    });
    ViewPair pair = d.docs->setDocClosedAndOpenedViews(d.tmpl("CV"), kIn);
    d.harness.step();

    // Opens by a tap on the closed copy and closes by calling toggle on the opened one. The log
    // line names the copy whose toggle acted, so opening reports "CVClosed" and closing
    // "CVOpened". The sounds are "In" for opening and "Out" for closing.
    d.harness.tap(pair.first.get());
    EXPECT_FALSE(pair.first->activeSelf());
    EXPECT_TRUE(pair.second->activeSelf());
    EXPECT_TRUE(d.harness.log().contains("Opened CVClosed!"));
    pair.second->get<OpenOrClose>()->toggle();
    EXPECT_TRUE(pair.first->activeSelf());
    EXPECT_FALSE(pair.second->activeSelf());
    EXPECT_TRUE(d.harness.log().contains("Closed CVOpened!"));
    ASSERT_EQ(d.harness.sounds().size(), 2u);
    EXPECT_EQ(d.harness.sounds()[0].clip, "sounds/in.wav");
    EXPECT_EQ(d.harness.sounds()[1].clip, "sounds/out.wav");
}

TEST(LevelDocuments, ExistenceAndValidityDrawsSplitAtFifty)
{
    struct Case {
        int draw;
        Document::EXISTANCE existence;
        Validity validity;
    };
    // 50 and 51 are the two sides of the split: up to 50 means missing or invalid, from 51 present
    // or valid.
    const Case cases[] {
        {0, kOut, Validity::INVALID}, {50, kOut, Validity::INVALID},
        {51, kIn, Validity::VALID}, {99, kIn, Validity::VALID}};
    for (const Case& c : cases) {
        PlainDocs docs;
        docs.random = drawing({{c.draw, c.draw}});
        EXPECT_EQ(docs.GetRandomDocumentExistence(), c.existence) << c.draw;
        // The generator is set again because the first call has used up its single forced draw.
        docs.random = drawing({{c.draw, c.draw}});
        EXPECT_EQ(docs.GetRandomDocumentValidity(), c.validity) << c.draw;
    }
}

TEST(LevelDocuments, GenderLabels)
{
    auto person = std::make_shared<PersonAsset>();
    auto asset = BareDesk::folderAsset(5, person);
    const std::pair<int, const char*> cases[] {{0, "Homme"}, {1, "Femme"}, {2, "Autre"}, {-1, "Autre"}};
    for (auto [gender, label] : cases) {
        // The person is changed after the asset was built, so GetGender must read it through the
        // asset at each call. Values outside the enumeration, such as -1, fall back to "Autre".
        person->_gender = static_cast<Gender>(gender);
        EXPECT_EQ(LevelDocuments::GetGender(*asset), label) << gender;
    }
}

TEST(LevelDocuments, ShuffleReachesEveryOrderAndLeavesShortListsAlone)
{
    // A fixed seed makes the 200 shuffles repeatable. Three elements have 3 * 2 * 1 = 6 orders,
    // and the set must contain them all; how evenly they occur is not checked.
    engine::Random::seedShared(1234);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> list {0, 1, 2};
        LevelDocuments::ShuffleArray(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    std::vector<int> empty;
    LevelDocuments::ShuffleArray(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one {7};
    LevelDocuments::ShuffleArray(one);
    EXPECT_EQ(one, std::vector<int> {7});
}

TEST(LevelDocuments, TheDefaultRecordStepAppendsCopiesSharingDetailLists)
{
    PlainDesk d;
    auto asset = d.asset(5);
    asset->_documentsMicroInfoDict = {record(kIn, {Validity::VALID}), record(kOut)};
    // This record must survive at index 0, because the default step appends to the records. The
    // asset's two records therefore land at 1 and 2, hence `i + 1` below. The pair list, in
    // contrast, is emptied.
    d.docs->_documentsMicroInfoDict = {record(kNA)};
    d.docs->_documentsTemplateInstanceList.push_back({});
    d.docs->setValidities(*asset);
    ASSERT_EQ(d.docs->_documentsMicroInfoDict.size(), 3u);
    EXPECT_TRUE(d.docs->_documentsTemplateInstanceList.empty());
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& copy = d.docs->_documentsMicroInfoDict[i + 1];
        const auto& source = asset->_documentsMicroInfoDict[i];
        // Compares the pointers: the folder must hold record objects of its own, not the asset's.
        EXPECT_NE(copy, source);
        EXPECT_EQ(copy->documentSingleMicroInfo, source->documentSingleMicroInfo);
        EXPECT_EQ(copy->documentMainInfo.value, source->documentMainInfo.value);
    }
}
