// Frame cost of the component model and named-message dispatch, each against the plain C++
// it stands in for, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/support/BestTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Three kinds of component per object, as a unit has (movement, combat, health): the
// calls cannot all be folded into one known target on either side.
template <int Kind>
struct Spinner : engine::Component {
    KE_COMPONENT(Spinner, engine::Component)
  public:
    float angle = 0.0f;
    // Kind makes the three types do slightly different work, adding 0.01, 0.02 or 0.03 per call.
    // PlainSpinner repeats the same arithmetic, so the two sides differ in how the call arrives;
    // change both together.
    void update() override { angle += 0.01f * Kind; }
    void Hit(int d) { angle += static_cast<float>(d); }
    struct Op {
        KE_NAME(Hit);
    };
    static void bindOperations(engine::Operations<Spinner>& ops) {
        // The type of ops depends on Kind, so without the word template the compiler would read
        // the following < as less-than.
        ops.template bind<&Spinner::Hit>(Op::Hit);
    }
};

// The plain loop the frame is compared with: the same virtual calls on the same objects.
struct PlainBase {
    // The fixtures delete PlainSpinner objects through pointers to this base, which needs a
    // virtual destructor.
    virtual ~PlainBase() = default;
    virtual void update() = 0;
    virtual void hit(int d) = 0;
};
template <int Kind>
struct PlainSpinner : PlainBase {
    float angle = 0.0f;
    void update() override { angle += 0.01f * Kind; }
    void hit(int d) override { angle += static_cast<float>(d); }
};

constexpr int kObjects = 1000;

struct FrameFixture {
    engine::World world;
    FrameFixture() {
        for (int i = 0; i < kObjects; ++i) {
            engine::SceneObject* o = world.createObject("unit");
            // Three components on each of 1000 objects give the 3000 in the benchmark names.
            o->addComponent<Spinner<1>>();
            o->addComponent<Spinner<2>>();
            o->addComponent<Spinner<3>>();
        }
        // One step of zero length runs before any timing, so what the world does on its first step
        // is not measured.
        world.step(0.0f);
        world.time().timeScale = 0.0f;  // no fixed steps: the update pass alone
    }
};

struct PlainFixture {
    std::vector<std::unique_ptr<PlainBase>> items;
    PlainFixture() {
        for (int i = 0; i < kObjects; ++i) {
            // The kinds alternate 1, 2, 3 as they do on each engine object, so the call target
            // changes from one item to the next.
            items.push_back(std::make_unique<PlainSpinner<1>>());
            items.push_back(std::make_unique<PlainSpinner<2>>());
            items.push_back(std::make_unique<PlainSpinner<3>>());
        }
    }
    void frame() {
        for (auto& p : items)
            p->update();
    }
};

void BM_FrameOf3000Components(benchmark::State& state) {
    FrameFixture f;
    for (auto _ : state)
        f.world.step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf3000Components);

void BM_Plain3000VirtualCalls(benchmark::State& state) {
    PlainFixture f;
    for (auto _ : state) {
        f.frame();
        // Makes the compiler assume memory is read here, so the writes to angle cannot be dropped
        // or merged across iterations.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Plain3000VirtualCalls);

void BM_SendMessageByName(benchmark::State& state) {
    engine::World world;
    engine::SceneObject* o = world.createObject("target");
    o->addComponent<Spinner<1>>();
    // Built once outside the loop: the benchmark times the dispatch, not the making of a Name from
    // text.
    const engine::Name hit("Hit");
    for (auto _ : state)
        o->sendMessage(hit, 1);
}
BENCHMARK(BM_SendMessageByName);

void BM_DirectVirtualCall(benchmark::State& state) {
    std::unique_ptr<PlainBase> p = std::make_unique<PlainSpinner<1>>();
    // The pointer itself is volatile, so it is read again for each call and the compiler cannot
    // work out the concrete type and turn the virtual call into a direct or inlined one.
    PlainBase* volatile target = p.get();
    for (auto _ : state)
        target->hit(1);
}
BENCHMARK(BM_DirectVirtualCall);

void printRatios() {
    FrameFixture frame;
    PlainFixture plain;
    const double frameCost = bestSeconds([&] { frame.world.step(1.0f / 60.0f); }, 200);
    // The plain side keeps the same memory barrier as its benchmark; without it the loop could be
    // optimised away and the ratio would soar.
    const double plainCost = bestSeconds(
        [&] {
            plain.frame();
            benchmark::ClobberMemory();
        },
        200);
    std::printf("RATIO frame_3000_components_vs_plain_loop %.3f target<=2\n",
                frameCost / plainCost);

    engine::World world;
    engine::SceneObject* o = world.createObject("target");
    o->addComponent<Spinner<1>>();
    const engine::Name hit("Hit");
    std::unique_ptr<PlainBase> p = std::make_unique<PlainSpinner<1>>();
    PlainBase* volatile target = p.get();
    // A single call takes very little time, hence 200000 here against 200 for whole frames; both
    // sides of a ratio are given the same number.
    const double byName = bestSeconds([&] { o->sendMessage(hit, 1); }, 200000);
    const double direct = bestSeconds([&] { target->hit(1); }, 200000);
    std::printf("RATIO message_by_name_vs_virtual_call %.3f target<=5\n", byName / direct);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
