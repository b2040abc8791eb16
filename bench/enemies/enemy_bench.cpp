// Twelve enemies deciding, walking and attacking around the player each frame, against the
// same twelve capsule bodies walking straight at the player with no decision layer: what the
// enemies' rules (probes, tactics, hit boxes) add to a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "arena/IDamagable.h"
#include "combat/HealthSystem.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kEnemies = 12;
constexpr float kFrame = 1.0f / 60.0f;

// The player: takes every blow and never falls, so the fight goes on.
class Punchbag : public engine::Component, public IDamagable {
    KE_COMPONENT(Punchbag, engine::Component)
  public:
    // Counts the blow and leaves the damage unused, so no number of hits ends the fight.
    void Hit(DamageObject&) override { ++hits; }
    long hits = 0;
};

// The baseline's enemy: walks straight at the player and stops at arm's length, with no
// probes, tactics or attacks.
class Walker : public engine::Component {
    KE_COMPONENT(Walker, engine::Component)
  public:
    void fixedUpdate() override {
        auto* body = object().getComponent<engine::Rigidbody>();
        const float x = transform().position().x;
        // The target is the origin, where Street puts the player, so no lookup is needed. At x = 3
        // the speed is -1.95, at x = -3 it is 1.95, and within 1.2 of the centre it is 0.
        const float v = std::abs(x) > 1.2f ? (x > 0 ? -1.95f : 1.95f) : 0.0f;
        // The vertical speed is passed through so that gravity still acts; writing 0 there would
        // cancel the fall at every step.
        body->setVelocity({v, body->velocity().y, 0.0f});
    }
};

engine::SceneObject* capsuleBody(engine::World& world, const char* name, const char* layer,
                                 glm::vec3 at) {
    engine::SceneObject* o = world.createObject(name);
    o->setLayer(engine::Layers::index(layer));
    o->transform().setPosition(at);
    auto* c = o->addComponent<engine::CapsuleCollider>();
    c->setRadius(0.35f);
    c->setHeight(1.8f);
    // Half the height of 1.8, so the object's position is at the feet and a body placed at y = 0
    // stands on the floor, whose top is also at y = 0.
    c->setCenter({0, 0.9f, 0});
    o->addComponent<engine::Rigidbody>()->setFreezeRotation(true);
    return o;
}

struct Street {
    explicit Street(bool withRules) {
        engine::Log::setEcho(false);
        // A fixed seed starts each street from the same random state, which keeps runs comparable.
        engine::Random::seed(5);
        EnemyManager::Reset();
        engine::SceneObject* floor = world.createObject("Floor");
        floor->setLayer(engine::Layers::index("Environment"));
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<engine::BoxCollider>()->setSize({100, 1, 20});
        engine::SceneObject* player = capsuleBody(world, "Player", "Player", {0, 0, 0});
        player->setTag("Player");
        // A kinematic body is not pushed by contacts, so the crowd cannot shove the player off the
        // origin that Walker steers for.
        player->getComponent<engine::Rigidbody>()->setIsKinematic(true);
        player->addComponent<Punchbag>();
        for (int i = 0; i < kEnemies; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            // Even numbers go to the right and odd ones to the left, and the whole-number division
            // gives each pair the same distance: enemies 0 and 1 stand at 3.0 and -3.0, 2 and 3 at
            // 3.8 and -3.8, 10 and 11 at 7.0 and -7.0.
            engine::SceneObject* e = capsuleBody(
                world, "Enemy", "Enemy", {side * (3.0f + 0.8f * static_cast<float>(i / 2)), 0, 0});
            e->setTag("Enemy");
            if (!withRules) {
                // The baseline stops here with the same capsule, layer, tag and place as an enemy
                // with rules, so the ratio shows what the components added below cost.
                e->addComponent<Walker>();
                continue;
            }
            e->addComponent<HealthSystem>();
            auto* ai = e->addComponent<EnemyAI>();
            DamageObject jab(1, nullptr);
            jab.animTrigger = "Jab";
            jab.duration = 0.4f;
            jab.CollSize = 1.0f;
            jab.collDistance = 0.9f;
            jab.collHeight = 1.3f;
            // Both entries are the same jab, so whichever is picked the attack is alike.
            ai->AttackList = {jab, jab};
            ai->enableAI = true;
            ai->CollisionLayer = engine::LayerMask::of({"Environment"});
        }
        // This is two simulated seconds. At 1.95 a second a walker covers at most 3.9 units, so
        // the front pair can arrive while the pair that began at 7.0 is still on its way.
        world.runFrames(120, kFrame);  // everyone registered and closing in
    }
    ~Street() { EnemyManager::Reset(); }
    void frame() { world.step(kFrame); }
    engine::World world;
};

void BM_FrameWithEnemyRules(benchmark::State& state) {
    Street street(true);
    for (auto _ : state)
        street.frame();
}
BENCHMARK(BM_FrameWithEnemyRules);

void BM_FrameBodiesWalkingOnly(benchmark::State& state) {
    Street street(false);
    for (auto _ : state)
        street.frame();
}
BENCHMARK(BM_FrameBodiesWalkingOnly);

template <class F>
double bestSeconds(F&& f, int rounds, int perRound) {
    // Starts above any real time, so the first round always replaces it.
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < perRound; ++i)
            f();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        // Each round gives an average per call, and the lowest is kept because interruptions can
        // only add time. perRound must be above zero, as it is the divisor.
        best = std::min(best, d.count() / perRound);
    }
    return best;
}

void reportRatio() {
    Street rules(true);
    Street bodies(false);
    // 20 rounds of 30 frames carry each street through 600 frames, ten simulated seconds, so the
    // figure is that of the cheapest half second met on the way.
    const double withRules = bestSeconds([&] { rules.frame(); }, 20, 30);
    const double bodiesOnly = bestSeconds([&] { bodies.frame(); }, 20, 30);
    // bestSeconds returns seconds per frame; the factor of a million turns them into microseconds
    // for the label.
    std::printf("RATIO enemies_12_frame_us %.2f report\n", withRules * 1e6);
    std::printf("RATIO enemies_12_frame_vs_bodies_walking %.2f target<=4\n",
                withRules / bodiesOnly);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportRatio();
    return 0;
}
