/*
 * Times copying a 300-view template against building the same tree in code, and one frame over
 * 10,000 idle views on the null backend. Both tree benchmarks use buildTree(), so they handle the
 * same views and links. The run fails when the median copy takes more than 1.5 times as long as
 * the build.
 */
#include "engine/backend/null/null_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/tree.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include "bench/ratio_reporter.hpp"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Linked : public Cloneable<Linked> {
public:
    Ref<View> target;
};

constexpr int kViews = 300;
constexpr int kLinks = 50;

// 300 views in rows of 10 under a root; every sixth view holds a reference
// to another view of the tree.
std::unique_ptr<View> buildTree()
{
    auto root = View::create("Root");
    std::vector<View*> views;
    View* row = nullptr;
    // One short of kViews because the root counts too: i = 0, 10 ... 290 make the 30 rows, the
    // other values their items.
    for (int i = 0; i < kViews - 1; ++i) {
        View* parent = root.get();
        if (i % 10 == 0)
            row = root->addChild("Row" + std::to_string(i / 10));
        else
            parent = row;
        View* view = i % 10 == 0 ? row : parent->addChild("Item" + std::to_string(i));
        view->setLocalPosition({float(i), float(-i)});
        view->add<Image>()->sprite = "sprites/item.svg";
        views.push_back(view);
    }
    // The last link, i = 49, goes from view 294 to view 297, inside the 299 listed.
    for (int i = 0; i < kLinks; ++i)
        views[i * 6]->add<Linked>()->target = views[(i * 6 + 3) % views.size()];
    return root;
}

void CopyTemplate(benchmark::State& state)
{
    auto tmpl = buildTree();
    for (auto _ : state) {
        // A new parent for each copy, freed within the timed iteration, just as the other
        // benchmark frees its tree.
        auto parent = View::create("Parent");
        benchmark::DoNotOptimize(instantiate(*tmpl, parent.get()));
    }
}
BENCHMARK(CopyTemplate);

void BuildSameTreeInCode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildTree());
}
BENCHMARK(BuildSameTreeInCode);

void FrameOverIdleViews(benchmark::State& state)
{
    NullBackend backend;
    App app(backend);
    app.registerScene(0, [](Scene& scene) {
        View* canvas = scene.addRoot("Canvas");
        // 100 groups and 100 x 99 texts make 10,000 views below the canvas.
        for (int i = 0; i < 100; ++i) {
            View* group = canvas->addChild("Group");
            for (int j = 0; j < 99; ++j)
                group->addChild("Idle")->add<Text>()->text = "idle";
        }
    });
    app.start(0);
    for (auto _ : state)
        app.runFrame();
    state.SetLabel("10,000 views");
}
BENCHMARK(FrameOverIdleViews)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN_WITH_RATIOS({"CopyTemplate", "BuildSameTreeInCode", 1.5})
