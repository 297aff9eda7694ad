/*
 * Checks how texts that share a group number under one parent get a common size ceiling. A fixture
 * builds a small scene through the test harness and keeps a table of the size each text would
 * shrink to alone, so no real text fitting runs. The code under test reads that table through a
 * callback, which also counts its runs and checks the transform it is given. One test asks for
 * single ceilings on changed scenes; the other keeps a cache of ceilings across several asks.
 */
#include "tests/support/harness.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/tree.hpp"
#include "engine/ui/fit_group.hpp"
#include "engine/ui/text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

using namespace engine;

namespace {

// A page of texts as a backend would find them: each shrinks alone to the
// size given, or keeps its own (empty). "Other" is a panel of its own.
struct Page {
    Page()
    {
        // The callback captures this and fills m_shrunk while it builds the scene, so it must be
        // registered before start(0), and a Page must stay where it was constructed.
        m_harness.app().registerScene(0, [this](Scene& scene) {
            View* page = scene.addRoot("Page");
            // With an offset and a half scale on the parent, a text's world transform differs from
            // its local one, so the checks in shrunk() notice a toWorld that leaves the parent
            // out.
            page->setLocalPosition({100.0f, -40.0f});
            page->setLocalScale({0.5f, 0.5f});
            line(page, "Long", 1, 30);
            line(page, "Longest", 1, 24);
            line(page, "Short", 1, std::nullopt);
            line(page, "Aside", 2, 10);
            line(page, "Free", 0, 5);
            line(scene.addRoot("Other"), "Elsewhere", 1, 12);
        });
        m_harness.app().start(0);
        m_harness.step();
    }

    void line(View* parent, const std::string& name, int group, std::optional<int> shrunk)
    {
        View* view = parent->addChild(name);
        // The table's size before this text is entered serves as the row number: "Long" lands at
        // 0, "Longest" at -75, "Short" at -150. The entry below must therefore come after this
        // line.
        view->setLocalPosition({0.0f, -75.0f * static_cast<float>(m_shrunk.size())});
        view->add<Text>([&](Text& text) {
            text.text = name;
            text.fitGroup = group;
        });
        m_shrunk[name] = shrunk;
    }

    Text& text(const std::string& name) { return engine::testing::componentOf<Text>(m_harness.app().findView(name)); }
    View& find(const std::string& name) { return *text(name).view(); }

    ShrunkAlone shrunk()
    {
        return [this](const View& view, const Text&, const Affine& toWorld) {
            ++m_asked;
            const Affine world = view.localToWorld();
            EXPECT_NEAR(toWorld.d, world.d, 1e-5f) << view.name();
            EXPECT_NEAR(toWorld.tx, world.tx, 1e-3f) << view.name();
            EXPECT_NEAR(toWorld.ty, world.ty, 1e-3f) << view.name();
            // Throws for a view that line() did not enter, so being asked about an unexpected text
            // fails the test.
            return m_shrunk.at(view.name());
        };
    }

    int ceiling(const std::string& name) { return fitGroupCeiling(find(name), text(name), shrunk()); }

    int ceiling(FitGroupCeilings& frame, const std::string& name) { return frame.of(find(name), text(name), shrunk()); }

    engine::testing::Harness m_harness;
    std::map<std::string, std::optional<int>> m_shrunk;
    int m_asked = 0;
};

// A null change leaves the page as built, and a ceiling of 0 means that nothing limits the text.
struct Case {
    const char* what;
    std::function<void(Page&)> change;
    const char* asked;
    int ceiling;
};

}

TEST(FitGroup, TheCeilingIsTheSmallestSizeAnyTextOfTheGroupShrinksToAmongItsSiblings)
{
    // Group 1 holds 30, 24 and a text that keeps its size, so its ceiling is 24, and 30 once
    // "Longest" is out. "Elsewhere" is in group 1 as well, but its 12 does not count here because
    // it has another parent.
    const Case cases[] = {
        {"the group's smallest", nullptr, "Long", 24},
        {"a text that keeps its size is held under it too", nullptr, "Short", 24},
        {"another group keeps apart", nullptr, "Aside", 10},
        {"a text without a group is free", nullptr, "Free", 0},
        {"a panel of its own", nullptr, "Elsewhere", 12},
        {"a hidden text does not count", [](Page& t) { t.find("Longest").setActive(false); }, "Long", 30},
        {"an empty text does not count", [](Page& t) { t.text("Longest").text.clear(); }, "Long", 30},
        {"a destroyed text does not count", [](Page& t) { destroy(&t.find("Longest")); }, "Long", 30},
        {"none shrinks", [](Page& t) { t.m_shrunk["Long"] = t.m_shrunk["Longest"] = std::nullopt; }, "Short", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The changes alter both the views and the table, so each case needs a page of its own.
        Page page;
        if (c.change)
            c.change(page);
        EXPECT_EQ(page.ceiling(c.asked), c.ceiling);
    }
}

// A frame asks each text of a group once, however many texts the group has.
TEST(FitGroup, AFrameWorksEachGroupOutOnce)
{
    Page page;
    FitGroupCeilings ceilings;
    for (const char* name : {"Long", "Longest", "Short"})
        EXPECT_EQ(page.ceiling(ceilings, name), 24) << name;
    // The first ask runs the callback for the three texts and the next two reuse its answer;
    // working the group out each time would give 9.
    EXPECT_EQ(page.m_asked, 3);
    EXPECT_EQ(page.ceiling(ceilings, "Elsewhere"), 12);
    page.m_shrunk["Longest"] = std::nullopt;
    EXPECT_EQ(page.ceiling(ceilings, "Long"), 24) << "kept until the frame ends";
    ceilings.clear();
    EXPECT_EQ(page.ceiling(ceilings, "Long"), 30);
}
