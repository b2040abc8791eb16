// One frame of animation for 100 fighters of 15 joints each, walking with footstep events
// and root motion: its cost, its allocations (a steady frame must make none), and how it
// compares with one physics step of 100 capsule bodies on a ground.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/support/BestTime.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#if KESTRAVA_BENCH_HAS_PHYSICS
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#endif

namespace {

// Every operator new in the program adds to this one counter, benchmark library included, so the
// total means little by itself: printRatios reads it before and after its loop and uses the
// difference. Relaxed order is enough because the count guards no other data.
std::atomic<long> g_allocations{0};

}  // namespace

// Counting every allocation of the program: operator new and delete pair malloc and free,
// which GCC cannot see through once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure and throw, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form must give memory back the same way as the plain one, since both receive pointers
// that came from malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kRigs = 100;
constexpr float kFrame = 1.0f / 60.0f;

const char* const kJoints[] = {"Hips",       "Spine",      "Chest",      "Neck",
                               "Head",       "UpperArm.L", "LowerArm.L", "Hand.L",
                               "UpperArm.R", "LowerArm.R", "Hand.R",     "UpperLeg.L",
                               "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};
// Taken from the table, so the loops follow it when a joint is added; the 15 in the benchmark's
// name and in the printed labels is plain text and has to be changed by hand.
constexpr int kJointCount = sizeof kJoints / sizeof kJoints[0];

class Footsteps : public engine::Component {
    KE_COMPONENT(Footsteps, engine::Component)
  public:
    long steps = 0;
    void Step() { ++steps; }
    // The clip's events and bindOperations both refer to Op::Step, so the event and the method
    // cannot drift apart through a misspelt string.
    struct Op {
        KE_NAME(Step);
    };
    static void bindOperations(engine::Operations<Footsteps>& ops) {
        ops.bind<&Footsteps::Step>(Op::Step);
    }
};

engine::ClipPtr walkClip() {
    engine::ClipBuilder walk("walk", 0.8f);
    walk.loop();
    for (int j = 0; j < kJointCount; ++j) {
        for (int k = 0; k <= 4; ++k) {
            const float t = 0.2f * k;
            // The swing flips sign from key to key and between neighbouring joints: joint 0 goes
            // 25, -25, 25, -25, 25 degrees while joint 1 starts at -25. Key 4 equals key 0, so the
            // loop closes without a jump.
            const float swing = (k % 2 ? 25.0f : -25.0f) * (j % 2 ? 1.0f : -1.0f);
            walk.key(kJoints[j], t, engine::euler(swing, 0.3f * swing, 0),
                     k % 2 ? engine::Ease::Smooth : engine::Ease::Linear);
        }
    }
    walk.offset("Hips", 0.0f, {0, 0, 0})
        .offset("Hips", 0.2f, {0, 0.04f, 0})
        .offset("Hips", 0.4f, {0, 0, 0});
    // 1.2 units in 0.8 seconds is a walk of 1.5 units a second along x.
    walk.rootMotion(0.0f, {0, 0, 0}).rootMotion(0.8f, {1.2f, 0, 0});
    // Two steps per 0.8 second cycle make about 250 events a second for 100 rigs, or roughly four
    // in a 60 Hz frame, so event delivery is part of the measured cost.
    walk.event(0.2f, Footsteps::Op::Step).event(0.6f, Footsteps::Op::Step);
    return walk.build();
}

struct Crowd {
    engine::World world;
    std::vector<engine::Animator*> animators;

    Crowd() {
        engine::Log::setEcho(false);
        // One controller is built and handed to all the animators; what differs from rig to rig is
        // the starting point given to play.
        auto controller = std::make_shared<engine::AnimatorController>("crowd");
        controller->addFloat("MovementSpeed", 1.0f);
        controller->state("Walk", walkClip());
        controller->state("Idle", walkClip());
        // The parameter starts at 1.0 and nothing here changes it, so this condition stays false
        // and the crowd keeps walking; the transition is there as work to evaluate.
        controller->transition("Walk", "Idle").whenFloatLess("MovementSpeed", 0.1f).blend(0.1f);
        controller->transition("Idle", "Walk").whenFloatGreater("MovementSpeed", 0.1f);
        controller->anyState("Idle").whenTrigger("Hit1");
        for (int i = 0; i < kRigs; ++i) {
            engine::SceneObject* model = world.createObject("Model");
            engine::SceneObject* parent = model;
            for (int j = 0; j < kJointCount; ++j) {
                // A chain keeps the rig simple; depth does not change the animator's work.
                engine::SceneObject* joint = world.createObject(kJoints[j], j < 5 ? parent : model);
                joint->transform().setLocalPosition({0, 0.2f, 0});
                // Joints 0 to 4, hips to head, hang one from another; from joint 5 on each hangs
                // straight from the model.
                if (j < 5) parent = joint;
            }
            model->addComponent<Footsteps>();
            auto* animator = model->addComponent<engine::Animator>();
            animator->applyRootMotion = true;
            animator->setController(controller);
            // Spread the crowd over the cycle so events land on different frames.
            animator->play("Walk", static_cast<float>(i) / kRigs);
            animators.push_back(animator);
        }
        // Done in the constructor so that this first, dearer frame falls outside every timed or
        // counted loop.
        frame();  // binds the joints
    }
    // Calls the animation system directly instead of stepping the world, so no other system's work
    // enters the figure.
    void frame() { world.system<engine::AnimationSystem>().animate(kFrame); }
};

void BM_Animate100Rigs15Joints(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state)
        crowd.frame();
}
BENCHMARK(BM_Animate100Rigs15Joints);

#if KESTRAVA_BENCH_HAS_PHYSICS
struct CapsuleScene {
    engine::World world;
    std::vector<engine::Rigidbody*> bodies;

    CapsuleScene() {
        engine::Log::setEcho(false);
        engine::SceneObject* ground = world.createObject("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0.
        ground->transform().setLocalPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({60, 1, 60});
        for (int i = 0; i < kRigs; ++i) {
            engine::SceneObject* unit = world.createObject("Unit");
            // A 10 by 10 grid with 2 units between neighbours, from -9 to 9 on both axes: unit 37
            // stands at x = 7 * 2 - 9 = 5, z = 3 * 2 - 9 = -3. Capsules of radius 0.4 start well
            // clear of each other.
            unit->transform().setLocalPosition(
                {(i % 10) * 2.0f - 9.0f, 1.0f, (i / 10) * 2.0f - 9.0f});
            auto* capsule = unit->addComponent<engine::CapsuleCollider>();
            capsule->setRadius(0.4f);
            capsule->setHeight(1.8f);
            auto* body = unit->addComponent<engine::Rigidbody>();
            body->setFreezeRotation(true);
            bodies.push_back(body);
        }
        for (int i = 0; i < 5; ++i)
            step();
    }
    void step() { world.system<engine::PhysicsWorld>().fixedStep(0.02f); }
    // Resting bodies fall asleep and cost nothing; fighters in a brawl never rest.
    void wake() {
        for (engine::Rigidbody* b : bodies)
            b->wakeUp();
    }
};

void BM_PhysicsStep100Capsules(benchmark::State& state) {
    CapsuleScene scene;
    int n = 0;
    for (auto _ : state) {
        // Wakes the bodies at steps 20, 40 and so on, every 0.4 simulated seconds. The call sits
        // inside the timed loop, so its cost is spread over twenty steps.
        if (++n % 20 == 0) scene.wake();
        scene.step();
    }
}
BENCHMARK(BM_PhysicsStep100Capsules);
#endif

void printRatios() {
    Crowd crowd;
    for (int i = 0; i < 120; ++i)
        crowd.frame();  // two seconds: every state and event seen
    const double animate = bestSeconds([&] { crowd.frame(); }, 50);

    const long before = g_allocations.load();
    constexpr int kCounted = 600;
    for (int i = 0; i < kCounted; ++i)
        crowd.frame();
    // An average over 600 frames, ten simulated seconds: one allocation in each frame gives 1.00,
    // six in the whole run give 0.01.
    const double perFrame = double(g_allocations.load() - before) / kCounted;

    std::printf("RATIO animator_100x15_us %.2f report\n", animate * 1e6);
#if KESTRAVA_BENCH_HAS_PHYSICS
    CapsuleScene scene;
    double physics = 1e30;
    for (int round = 0; round < 15; ++round) {
        // Waking happens before the timed call, so here, unlike in the benchmark above, its cost
        // stays out of the figure.
        scene.wake();
        physics = std::min(physics, bestSeconds([&] { scene.step(); }, 10, 1));
    }
    // One animation frame of 1/60 second is set against one physics step of 0.02 second, call for
    // call, not per simulated second.
    std::printf("RATIO animator_100x15_vs_physics_step_100 %.3f report\n", animate / physics);
#endif
    std::printf("RATIO animator_allocations_per_frame %.2f target<=0\n", perFrame);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
