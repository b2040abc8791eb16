#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arena/BreakableObject.h"
#include "arena/FloorEnds.h"
#include "arena/TrainingDummy.h"
#include "autoplay/FightAutoplay.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;

// A training yard: the fighter at the origin, a dummy and two crates on the -x side.
struct Yard {
    Yard() {
        auto c = std::make_shared<engine::AnimatorController>("dummy");
        c->addTrigger("Hit");
        c->state("Stand", nullptr);
        engine::SceneObject* d = scene.world.createObject("Dummy");
        d->setLayer(engine::Layers::index("Enemy"));
        d->transform().setPosition({-3.0f, 0.0f, 0.5f});
        d->addComponent<engine::BoxCollider>()->setSize({0.5f, 1.8f, 0.5f});
        d->addComponent<engine::Animator>()->setController(c);
        dummy = d->addComponent<TrainingDummy>();
        crate("Crate1", {-6.0f, 0.4f, -1.0f}, false);
        crate("Crate2", {-5.0f, 0.4f, 1.5f}, true);
        autoplay = scene.world.createObject("Autoplay")->addComponent<FightAutoplay>();
    }
    void crate(const char* name, glm::vec3 at, bool destroyOnHit) {
        engine::SceneObject* o = scene.world.createObject(name);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>()->setSize({0.6f, 0.8f, 0.6f});
        o->addComponent<BreakableObject>()->destroyOnHit = destroyOnHit;
    }

    FightScene scene;
    TrainingDummy* dummy = nullptr;
    FightAutoplay* autoplay = nullptr;
};

TEST(FightAutoplay, WalksUpLandsFullCombosAndBreaksTheProps) {
    Yard yard;
    for (int i = 0; i < 20 * 60 && !yard.autoplay->finished(); ++i)
        yard.scene.frames(1);
    ASSERT_TRUE(yard.autoplay->finished()) << yard.autoplay->summary();
    EXPECT_EQ(yard.autoplay->fullPunchCombos, 2);
    EXPECT_EQ(yard.autoplay->fullKickCombos, 1);
    EXPECT_EQ(yard.autoplay->jumpKicksLanded, 1);
    EXPECT_EQ(yard.autoplay->goalsAbandoned, 0);
    EXPECT_GE(yard.dummy->hitsTaken(), 9);
    const std::string line = yard.autoplay->summary();
    EXPECT_NE(line.find("landed 3 full combos (2 punch, 1 kick)"), std::string::npos) << line;
    EXPECT_NE(line.find("broke 2 of 2 props"), std::string::npos) << line;
    EXPECT_TRUE(engine::Log::contains(line));
}

// An enemy that stands its ground and goes down after a few blows.
class Sparring : public engine::Component, public IDamagable {
    KE_COMPONENT(Sparring, engine::Component)
  public:
    void Hit(DamageObject&) override {
        if (++hits == 5) object().setTag("dead");
    }
    int hits = 0;
};

TEST(FightAutoplay, EnemiesInTheSceneAreFoughtFirst) {
    Yard yard;
    engine::SceneObject* enemy = yard.scene.world.createObject("Enemy");
    enemy->setTag("Enemy");
    enemy->setLayer(engine::Layers::index("Enemy"));
    enemy->transform().setPosition({2.5f, 0.0f, -1.0f});
    enemy->addComponent<engine::BoxCollider>()->setSize({0.5f, 1.8f, 0.5f});
    auto* sparring = enemy->addComponent<Sparring>();
    while (sparring->hits < 5 && yard.scene.now() < 10.0)
        yard.scene.frames(1);
    EXPECT_EQ(enemy->tag(), "dead");
    EXPECT_EQ(yard.dummy->hitsTaken(), 0) << "the dummy waits until the fight is over";
    for (int i = 0; i < 20 * 60 && !yard.autoplay->finished(); ++i)
        yard.scene.frames(1);
    EXPECT_NE(yard.autoplay->summary().find("downed 1 of 1 enemies met"), std::string::npos)
        << yard.autoplay->summary();
}

// At the far end of an arena the wall holds the fighter while an enemy stands beyond it, out
// of the fighter's walk but within its first punch: the autoplay strikes from the wall
// instead of pushing into it.
TEST(FightAutoplay, StrikesFromAWallThatKeepsItOffItsSpot) {
    FightScene scene;
    engine::SceneObject* wall = scene.world.createObject("WallFar");
    wall->setLayer(engine::Layers::index("Environment"));
    wall->transform().setPosition({-0.7f, 1.0f, 0.0f});
    wall->addComponent<engine::BoxCollider>()->setSize({0.4f, 2.0f, 8.0f});
    // The punch's box reaches 1.5 ahead; the wall stops the fighter 0.4 short of its spot 1.0
    // from the enemy.
    engine::SceneObject* enemy = scene.world.createObject("Enemy");
    enemy->setTag("Enemy");
    enemy->setLayer(engine::Layers::index("Enemy"));
    enemy->transform().setPosition({-1.6f, 0.0f, 0.0f});
    auto* body = enemy->addComponent<engine::CapsuleCollider>();
    body->setRadius(0.32f);
    body->setHeight(1.8f);
    body->setCenter({0, 0.9f, 0});
    auto* sparring = enemy->addComponent<Sparring>();
    auto* autoplay = scene.world.createObject("Autoplay")->addComponent<FightAutoplay>();
    autoplay->enemiesOnly = true;
    while (sparring->hits < 5 && scene.now() < 10.0)
        scene.frames(1);
    EXPECT_EQ(enemy->tag(), "dead") << "hits taken: " << sparring->hits;
    EXPECT_GT(scene.player->transform().position().x, -0.25f) << "the wall held the fighter";
}

// An enemy that walks up to within 1.2 of the fighter along x, through walls too, as an enemy
// comes in through the end walls from its doorway.
class Follower : public engine::Component, public IDamagable {
    KE_COMPONENT(Follower, engine::Component)
  public:
    void update() override {
        const glm::vec3 at = object().transform().position();
        const glm::vec3 fighter = world().findWithTag("Player")->transform().position();
        const float gap = fighter.x - at.x;
        if (std::abs(gap) > 1.2f) {
            const float step = std::min(std::abs(gap) - 1.2f, 1.5f * world().time().deltaTime);
            object().transform().setPosition(at + glm::vec3(gap > 0.0f ? step : -step, 0, 0));
        }
    }
    void Hit(DamageObject&) override {
        if (++hits == 5) object().setTag("dead");
    }
    int hits = 0;
};

// With its back to the floor's start wall, the fighter has an enemy in the doorway beyond the
// wall, where no blow reaches it (every blow goes towards -x). The autoplay walks out onto the
// floor for the enemy to follow, gets round it and fights it, instead of jumping at the wall
// for as long as the level lasts.
TEST(FightAutoplay, DrawsAnEnemyOutOfTheDoorwayBeyondTheStartWall) {
    FightScene scene;
    auto* ends = scene.world.createObject("Floor")->addComponent<FloorEnds>();
    ends->startX = 1.0f;
    ends->farX = -20.0f;
    engine::SceneObject* wall = scene.world.createObject("START COLLIDER");
    wall->setLayer(engine::Layers::index("Environment"));
    wall->transform().setPosition({1.2f, 2.0f, 0.0f});
    wall->addComponent<engine::BoxCollider>()->setSize({0.4f, 4.0f, 8.0f});  // none jumps it
    scene.player->transform().setPosition({0.6f, 0.0f, 0.0f});
    engine::SceneObject* enemy = scene.world.createObject("Enemy");
    enemy->setTag("Enemy");
    enemy->setLayer(engine::Layers::index("Enemy"));
    enemy->transform().setPosition({1.9f, 0.0f, 0.0f});
    auto* body = enemy->addComponent<engine::CapsuleCollider>();
    body->setRadius(0.32f);
    body->setHeight(1.8f);
    body->setCenter({0, 0.9f, 0});
    auto* follower = enemy->addComponent<Follower>();
    auto* autoplay = scene.world.createObject("Autoplay")->addComponent<FightAutoplay>();
    autoplay->enemiesOnly = true;
    while (follower->hits < 5 && scene.now() < 20.0)
        scene.frames(1);
    EXPECT_EQ(enemy->tag(), "dead") << "hits taken: " << follower->hits;
}

TEST(FightAutoplay, TwoSeededRunsPlayTheSame) {
    auto run = [] {
        Yard yard;
        yard.scene.frames(8 * 60);
        return yard.scene.world.digest() + " " + yard.autoplay->summary();
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
