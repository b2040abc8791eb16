// Fixed steps of 10, 100 and 1,000 unit capsules standing on a ground, through the engine
// (PhysicsWorld::fixedStep: building, transform sync, the Bullet step, write-back and the
// contact report) against bare Bullet stepping the same bodies with the same settings. Units
// in play never sleep (their movement writes a velocity every step), so both sides keep the
// bodies awake; a second pair of runs lets them fall asleep. Also: one hit-box overlap query
// among 100 units, against the cost of the 100-unit step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.8f;
// Long enough to land; asleep runs wait past Bullet's two seconds of rest before sleeping.
int settleSteps(bool awake) {
    // At 0.02 seconds a step this is 1.2 seconds for awake runs and 4 seconds for asleep ones.
    return awake ? 60 : 200;
}

glm::vec3 slot(int i, int count) {
    // Side of the smallest square grid that holds the count: 4 for 10 units, 10 for 100, 32 for
    // 1000.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    // Slot 5 of 10 is column 1, row 1 of a grid of 4, so x = z = 1 - 2 = -1. The centre is at
    // 0.91, leaving the capsule 0.01 above the ground, and a spacing of 1 with a radius of 0.3
    // keeps 0.4 between neighbours.
    return {(i % side) * 1.0f - side * 0.5f, kHeight * 0.5f + 0.01f,
            (i / side) * 1.0f - side * 0.5f};
}

float groundSize(int count) {
    // Grid side plus 4: for 100 units the ground is 14 wide and reaches 7 each way, while the
    // slots run from -5 to 4, so no unit stands near an edge.
    return std::ceil(std::sqrt(static_cast<float>(count))) + 4.0f;
}

class EngineScene {
  public:
    EngineScene(int count, bool awake) {
        engine::SceneObject* ground = world_.createObject("Ground");
        ground->setLayer(engine::Layers::index("Environment"));
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize(
            {groundSize(count), 1, groundSize(count)});
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* unit = world_.createObject("Unit");
            unit->setLayer(engine::Layers::index("Enemy"));
            unit->transform().setPosition(slot(i, count));
            auto* capsule = unit->addComponent<engine::CapsuleCollider>();
            capsule->setRadius(kRadius);
            capsule->setHeight(kHeight);
            auto* body = unit->addComponent<engine::Rigidbody>();
            body->setFreezeRotation(true);
            // The engine's side of staying awake; BareScene does it with DISABLE_DEACTIVATION. The
            // asleep runs keep the engine's default threshold.
            if (awake) body->setSleepThreshold(0.0f);
        }
        for (int i = 0; i < settleSteps(awake); ++i)
            step();
    }
    void step() { physics_.fixedStep(kStep); }
    engine::PhysicsWorld& physics() { return physics_; }

  private:
    engine::World world_;
    // Initialised from world_, so it must stay declared after it: members are built in the order
    // of declaration.
    engine::PhysicsWorld& physics_ = world_.system<engine::PhysicsWorld>();
};

// The same bodies in a Bullet world set up the way the engine sets up its own.
class BareScene {
  public:
    BareScene(int count, bool awake)
        : dispatcher_(&config_),
          world_(&dispatcher_, &broadphase_, &solver_, &config_),
          ground_(btVector3(groundSize(count) * 0.5f, 0.5f, groundSize(count) * 0.5f)),
          capsule_(kRadius, kHeight - 2 * kRadius) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then skips refreshing the bounding boxes of sleeping bodies, which matters for
        // the cost of the asleep runs.
        world_.setForceUpdateAllAabbs(false);
        // Mass 0 makes the ground a static body.
        add(0.0f, &ground_, btVector3(0, -0.5f, 0), awake);
        for (int i = 0; i < count; ++i) {
            const glm::vec3 p = slot(i, count);
            btRigidBody* b = add(1.0f, &capsule_, btVector3(p.x, p.y, p.z), awake);
            // Stops the capsules from turning, to match setFreezeRotation in EngineScene.
            b->setAngularFactor(0.0f);
        }
        for (int i = 0; i < settleSteps(awake); ++i)
            step();
    }
    // The world holds raw pointers to the bodies, and bodies_, declared last, is destroyed before
    // world_. Taking the bodies out first keeps the world's destructor from touching freed ones.
    ~BareScene() {
        for (auto& b : bodies_)
            world_.removeRigidBody(b.get());
    }
    // With zero substeps allowed, Bullet advances by exactly the time given instead of saving it
    // up for fixed substeps, so one call is one step, as with fixedStep.
    void step() { world_.stepSimulation(kStep, 0, kStep); }

  private:
    btRigidBody* add(float mass, btCollisionShape* shape, const btVector3& at, bool awake) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        // The null motion state means Bullet hands no transforms back to anyone; that sync is part
        // of what the engine's side adds.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        info.m_linearSleepingThreshold = 0.05f;
        info.m_angularSleepingThreshold = 0.05f;
        info.m_startWorldTransform.setOrigin(at);
        // Held by pointer so that a body keeps its address when the vector grows; the world and
        // the caller go on using that address.
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* b = bodies_.back().get();
        if (mass > 0 && awake) b->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(b);
        return b;
    }

    // The world is built from the four objects above it, so they must be declared before it and
    // outlive it. The shapes below are used by the bodies, which come last and go first.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape ground_;
    // Bullet's capsule height leaves out the round ends, so the constructor passes 1.8 - 2 * 0.3 =
    // 1.2 for a capsule 1.8 tall in all.
    btCapsuleShape capsule_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void hitBox(engine::PhysicsWorld& physics, std::vector<engine::Collider*>& out) {
    // Static, so the layer names are looked up on the first call and not in each timed query.
    static const engine::LayerMask mask = engine::LayerMask::of({"Enemy", "DestroyableObject"});
    physics.overlapBox({0.6f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0), mask,
                       engine::QueryTriggers::Collide, out);
}

void BM_EngineStep(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        scene.step();
}
// Crosses the three counts with awake (1) and asleep (0), which makes six runs; range(0) is the
// count and range(1) the flag.
BENCHMARK(BM_EngineStep)->ArgsProduct({{10, 100, 1000}, {1, 0}})->Unit(benchmark::kMicrosecond);

void BM_BulletStep(benchmark::State& state) {
    BareScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        scene.step();
}
BENCHMARK(BM_BulletStep)->ArgsProduct({{10, 100, 1000}, {1, 0}})->Unit(benchmark::kMicrosecond);

void BM_HitBoxAmong100(benchmark::State& state) {
    EngineScene scene(100, true);
    std::vector<engine::Collider*> out;
    for (auto _ : state) {
        hitBox(scene.physics(), out);
        // Marks the result as used, so the query cannot be optimised away.
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_HitBoxAmong100)->Unit(benchmark::kMicrosecond);

// Seconds per call of f: the best of several timed rounds, so a busy machine only slows the
// rounds it interrupts.
template <class F>
double secondsPerCall(F&& f, int callsPerRound, int rounds = 7) {
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < callsPerRound; ++i)
            f();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / callsPerRound);
    }
    return best;
}

void printRatio(const std::string& name, double value, const char* target) {
    std::printf("RATIO %s %.3f %s\n", name.c_str(), value, target);
}

void reportRatios() {
    double step100 = 0.0;
    // The awake pass sets step100, which the overlap ratio after the loops divides by, so the list
    // must keep true and the count 100.
    for (const bool awake : {true, false}) {
        for (const int count : {10, 100, 1000}) {
            EngineScene ours(count, awake);
            BareScene bare(count, awake);
            // Keeps a round near 20000 body steps whatever the count: 2000 calls for 10 units, 200
            // for 100, 20 for 1000. The floor of 20 would take over for larger counts.
            const int calls = std::max(20, 20000 / count);
            // Interleave the two so drifting machine load hits both alike.
            double oursTime = 1e30, bareTime = 1e30;
            // Three passes of three rounds give each side nine timed rounds, from which the
            // fastest is kept.
            for (int pass = 0; pass < 3; ++pass) {
                oursTime = std::min(oursTime, secondsPerCall([&] { ours.step(); }, calls, 3));
                bareTime = std::min(bareTime, secondsPerCall([&] { bare.step(); }, calls, 3));
            }
            if (awake && count == 100) step100 = oursTime;
            // Gives names such as physics_step_100 and physics_step_asleep_1000.
            const std::string name =
                std::string("physics_step_") + (awake ? "" : "asleep_") + std::to_string(count);
            // The awake runs carry a limit of 1.3 times bare Bullet; the asleep ones are printed
            // for information.
            printRatio(name, oursTime / bareTime, awake ? "target<=1.3" : "report");
        }
    }
    EngineScene scene(100, true);
    std::vector<engine::Collider*> out;
    // Both times are seconds per call, so 0.010 would mean that a hundred queries cost as much as
    // one step of 100 units.
    const double query = secondsPerCall([&] { hitBox(scene.physics(), out); }, 20000);
    printRatio("overlap_vs_step_100", query / step100, "report");
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows; anything left over ends the program with 1 before a
    // benchmark has run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportRatios();
    return 0;
}
