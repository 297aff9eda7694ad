/*
 * Copies view trees and checks where the references held by the copied components end up: a target
 * inside the copied tree must become its counterpart in the copy, a target outside must stay the
 * same object. Fixture builds a template with references both ways, and
 * expectCopyPointsInsideItself compares a copy with it. Keeper repeats the check for containers
 * and a hand-written copy constructor. The last test has copyChecked report references that leave
 * the copied part but stay in its template.
 */
#include "tests/support/harness.hpp"

#include "engine/core/tree.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Fixture aims the inside fields into the template and the outside fields at another tree; views
// and pair mix both kinds, so each element has to be remapped by itself.
class Holder : public Cloneable<Holder> {
public:
    Ref<View> insideView;
    Ref<View> outsideView;
    Ref<Holder> insideComponent;
    Ref<Holder> outsideComponent;
    std::vector<Ref<View>> views;
    std::pair<Ref<View>, Ref<View>> pair;
    int value = 0;
};

// outside is declared before outsideHolder because initializers run in declaration order and the
// second uses the first. The two unique_ptrs own the trees; the raw pointers are valid only as
// long as those trees live.
struct Fixture {
    std::unique_ptr<View> outside = View::create("Outside");
    Holder* outsideHolder = outside->add<Holder>();
    std::unique_ptr<View> tmpl = View::create("Template");
    View* leaf = nullptr;
    Holder* leafHolder = nullptr;
    Holder* rootHolder = nullptr;

    Fixture()
    {
        tmpl->setLocalPosition({30, 40});
        tmpl->setRotation(45);
        tmpl->setLocalScale({2, 2});
        View* branch = tmpl->addChild("Branch");
        branch->setActive(false);
        leaf = branch->addChild("Leaf");
        leaf->setTag("LeafTag");
        leaf->setLocalPosition({5, 6});
        leafHolder = leaf->add<Holder>();
        leafHolder->value = 7;
        // This reference climbs from the leaf to the root while rootHolder's point down, so
        // whichever component is copied first refers to something whose copy may not exist yet.
        leafHolder->insideView = tmpl.get();
        leafHolder->outsideComponent = outsideHolder;

        rootHolder = tmpl->add<Holder>();
        rootHolder->insideView = leaf;
        rootHolder->outsideView = outside.get();
        rootHolder->insideComponent = leafHolder;
        rootHolder->outsideComponent = outsideHolder;
        rootHolder->views = {leaf, outside.get(), branch};
        rootHolder->pair = {branch, outside.get()};
    }
};

void expectCopyPointsInsideItself(const Fixture& f, View* copy)
{
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, f.tmpl.get());
    View* branch = copy->child(0);
    View* leaf = branch->child(0);
    auto* rootHolder = copy->get<Holder>();
    auto* leafHolder = leaf->get<Holder>();
    ASSERT_NE(rootHolder, f.rootHolder);
    ASSERT_NE(leafHolder, f.leafHolder);

    EXPECT_EQ(rootHolder->insideView.get(), leaf);
    EXPECT_EQ(rootHolder->insideComponent.get(), leafHolder);
    EXPECT_EQ(rootHolder->outsideView.get(), f.outside.get());
    EXPECT_EQ(rootHolder->outsideComponent.get(), f.outsideHolder);
    ASSERT_EQ(rootHolder->views.size(), 3u);
    EXPECT_EQ(rootHolder->views[0].get(), leaf);
    EXPECT_EQ(rootHolder->views[1].get(), f.outside.get());
    EXPECT_EQ(rootHolder->views[2].get(), branch);
    EXPECT_EQ(rootHolder->pair.first.get(), branch);
    EXPECT_EQ(rootHolder->pair.second.get(), f.outside.get());

    EXPECT_EQ(leafHolder->insideView.get(), copy);
    EXPECT_EQ(leafHolder->outsideComponent.get(), f.outsideHolder);
    EXPECT_EQ(leafHolder->value, 7);

    // Only the root of a copy is placed anew; the flag, tag and position below it carry over
    // unchanged.
    EXPECT_FALSE(branch->activeSelf());
    EXPECT_EQ(leaf->tag(), "LeafTag");
    EXPECT_EQ(leaf->localPosition(), (Vec2 {5, 6}));
}

}

TEST(Instantiate, CopiesRemapInsideReferencesAndKeepOutsideOnes)
{
    Fixture f;
    auto parent = View::create("Parent");
    View* first = instantiate(*f.tmpl, parent.get());
    View* second = instantiate(*f.tmpl, parent.get());
    expectCopyPointsInsideItself(f, first);
    expectCopyPointsInsideItself(f, second);
    EXPECT_NE(first->child(0)->child(0), second->child(0)->child(0));

    // The template itself is untouched.
    EXPECT_EQ(f.rootHolder->insideView.get(), f.leaf);
    EXPECT_EQ(f.leafHolder->insideView.get(), f.tmpl.get());
}

TEST(Instantiate, PlacesTheCopyAtTheOriginUnrotatedOrInPlace)
{
    Fixture f;
    auto parent = View::create("Parent");
    // The position (30, 40) and rotation 45 are reset while the scale (2, 2) is kept;
    // instantiateInPlace below keeps the position and rotation too.
    View* atOrigin = instantiate(*f.tmpl, parent.get());
    EXPECT_EQ(atOrigin->localPosition(), (Vec2 {0, 0}));
    EXPECT_EQ(atOrigin->rotation(), 0.0f);
    EXPECT_EQ(atOrigin->localScale(), (Vec2 {2, 2}));
    View* inPlace = instantiateInPlace(*f.tmpl, parent.get());
    EXPECT_EQ(inPlace->localPosition(), (Vec2 {30, 40}));
    EXPECT_EQ(inPlace->rotation(), 45.0f);
}

TEST(Instantiate, ACopyOfACopyPointsIntoTheNewestCopy)
{
    Fixture f;
    auto parent = View::create("Parent");
    View* first = instantiate(*f.tmpl, parent.get());
    // The source is itself a copy, so its inside references name views of first; they must move on
    // to second, not stay in first or fall back to the template.
    View* second = instantiate(*first, parent.get());
    EXPECT_EQ(second->get<Holder>()->insideView.get(), second->child(0)->child(0));
    EXPECT_EQ(second->get<Holder>()->outsideView.get(), f.outside.get());
}

namespace {

// Fields of kinds no copy lists by hand: a map, an optional, and one its own
// copy constructor sets through a temporary reference.
class Keeper : public Cloneable<Keeper> {
public:
    Keeper() = default;
    Keeper(const Keeper& other)
        : Cloneable<Keeper>(other)
        , byName(other.byName)
        , maybe(other.maybe)
    {
        // assigned is set from a raw pointer through a local Ref that dies with the constructor,
        // so remapping has to catch the surviving Ref however it got its value.
        Ref<View> temporary = other.assigned.get();
        assigned = temporary.get();
    }

    std::map<std::string, Ref<View>> byName;
    std::optional<Ref<Keeper>> maybe;
    Ref<View> assigned;
};

}

TEST(Instantiate, ReferencesInAnyFieldOfACopyPointIntoTheCopy)
{
    auto tmpl = View::create("Template");
    View* leaf = tmpl->addChild("Leaf");
    auto* keeper = tmpl->add<Keeper>();
    keeper->byName["leaf"] = leaf;
    // A component that refers to itself: its copy must refer to the copy.
    keeper->maybe = keeper;
    keeper->assigned = leaf;

    auto parent = View::create("Parent");
    View* copy = instantiate(*tmpl, parent.get());
    auto* copied = copy->get<Keeper>();
    EXPECT_EQ(copied->byName.at("leaf").get(), copy->child(0));
    EXPECT_EQ(copied->maybe->get(), copied);
    EXPECT_EQ(copied->assigned.get(), copy->child(0));
}

TEST(Instantiate, ACheckedCopyNamesTheComponentThatStillRefersIntoItsTemplate)
{
    auto tmpl = View::create("Template");
    View* closed = tmpl->addChild("Closed");
    View* opened = tmpl->addChild("Opened");
    closed->add<Keeper>()->assigned = opened;

    CheckedCopy sound = copyChecked(*tmpl);
    EXPECT_TRUE(sound.refsIntoTemplate.empty());
    // closed is copied without its sibling opened, so assigned still points into the template,
    // outside the copied part. Copying the whole template above took both views along and left
    // nothing to report.
    CheckedCopy part = copyChecked(*closed);
    ASSERT_EQ(part.refsIntoTemplate.size(), 1u);
    EXPECT_NE(part.refsIntoTemplate[0].find("Keeper"), std::string::npos) << part.refsIntoTemplate[0];
    EXPECT_NE(part.refsIntoTemplate[0].find("\"Closed\""), std::string::npos) << part.refsIntoTemplate[0];
}
