/*
 * Fires projectiles through a stepped physics world and checks where they fly, whom they hit and
 * whether they survive the hit. The Flight fixture owns the world: fire() builds a projectile,
 * unit() puts a recording Target in its way, and steps() advances time, after which the tests read
 * the counters, the transforms and the log. A test must finish its setup before stepping, since
 * nothing moves until then. Facing Right means flying towards -x, so targets stand at negative x.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arena/IDamagable.h"
#include "arena/IEnemyUnit.h"
#include "arena/Projectile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

class Target : public engine::Component, public IDamagable, public IEnemyUnit {
    KE_COMPONENT(Target, engine::Component)
  public:
    void Hit(DamageObject& d) override {
        ++hits;
        lastDamage = d.damage;
    }
    bool meshVisible() const override { return onScreen; }
    DIRECTION facing() const override { return DIRECTION::Left; }
    UNITSTATE enemyState() const override { return UNITSTATE::IDLE; }
    bool engaging() const override { return true; }
    bool isDeadUnit() const override { return false; }
    void setAIEnabled(bool on) override { aiOn = on; }
    void TurnToDir(DIRECTION) override {}
    bool aiEnabled() const override { return aiOn; }
    void setEnemyState(UNITSTATE) override {}
    void setGrabAllowed(bool) override {}
    float targetDistance() const override { return 0.0f; }
    float attackReach() const override { return 0.0f; }
    bool crossesWalls() const override { return false; }
    engine::SceneObject* magicKickParticle() const override { return nullptr; }
    void Ready() override {}
    void CheckForHit() override {}

    int hits = 0;
    int lastDamage = 0;
    bool onScreen = true;
    bool aiOn = false;
};

struct Flight : ::testing::Test {
    // Clearing the log lets a later contains() see only lines written during the current test.
    Flight() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        world.system<engine::PhysicsWorld>();
    }

    Projectile* fire(DIRECTION direction, bool destroyOnHit, glm::vec3 from = {0, 1, 0}) {
        engine::SceneObject* o = world.createObject("Knife");
        o->transform().setPosition(from);
        o->addComponent<engine::SphereCollider>()->setRadius(0.1f);
        // Without gravity the height stays constant, which the straight-flight test measures and
        // which keeps shots at different heights apart.
        o->addComponent<engine::Rigidbody>()->setUseGravity(false);
        auto* p = o->addComponent<Projectile>();
        p->direction = direction;
        p->destroyOnHit = destroyOnHit;
        DamageObject d(6, nullptr);
        p->SetDamage(d);
        return p;
    }

    Target* unit(const char* tag, float x) {
        engine::SceneObject* o = world.createObject(tag);
        o->setTag(tag);
        o->transform().setPosition({x, 1, 0});
        o->addComponent<engine::BoxCollider>()->setSize({0.5f, 2.0f, 0.5f});
        // Kinematic, so the impact does not push the target from its place.
        o->addComponent<engine::Rigidbody>()->setIsKinematic(true);
        return o->addComponent<Target>();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.step(0.02f);
    }

    engine::World world;
};

TEST_F(Flight, AProjectileFliesStraightAlongItsFacing) {
    Projectile* right = fire(DIRECTION::Right, false);
    // Two units higher than the other shot, so the two cannot touch while crossing the start
    // point.
    Projectile* left = fire(DIRECTION::Left, false, {0, 3, 0});
    steps(10);  // 0.2 s at 10 units a second
    EXPECT_NEAR(right->transform().position().x, -2.0f, 0.01f);
    EXPECT_NEAR(left->transform().position().x, 2.0f, 0.01f);
    EXPECT_NEAR(right->transform().position().y, 1.0f, 1e-3f);
    // A half turn may be reported as 180 or -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::abs(right->transform().eulerAngles().y), 180.0f, 0.5f);
    EXPECT_NEAR(left->transform().eulerAngles().y, 0.0f, 0.5f);
    // fire() never asks for a trigger, so the flag must have been set after the collider was
    // added.
    EXPECT_TRUE(right->object().getComponent<engine::Collider>()->isTrigger());
}

TEST_F(Flight, AVisibleEnemyIsHitAndTheProjectileObeysDestroyOnHit) {
    Target* enemy = unit("Enemy", -1.0f);
    // The Ref tests false once its object is destroyed, where a raw pointer would dangle.
    engine::Ref<engine::SceneObject> knife(&fire(DIRECTION::Right, true)->object());
    // 15 steps of 0.02 s at 10 units a second cover 3 units, well past the target at -1.
    steps(15);
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_EQ(enemy->lastDamage, 6);
    EXPECT_FALSE(knife);
    EXPECT_TRUE(engine::Log::contains("taqraya houn"));
}

TEST_F(Flight, AnEnemyOffScreenIsSparedButTheProjectileStillGoes) {
    Target* enemy = unit("Enemy", -1.0f);
    enemy->onScreen = false;
    engine::Ref<engine::SceneObject> knife(&fire(DIRECTION::Right, true)->object());
    steps(15);
    EXPECT_EQ(enemy->hits, 0);
    EXPECT_FALSE(knife);

    Target* second = unit("Enemy", -1.0f);
    second->onScreen = false;
    // Raised to height 4 together with the second shot, so the first enemy, still at height 1, is
    // out of its path.
    second->object().transform().setPosition({-1.0f, 4.0f, 0.0f});
    Projectile* flying = fire(DIRECTION::Right, false, {0, 4, 0});
    // 25 steps carry an unhindered shot to about x = -5, so a result below -3 shows that it passed
    // the target at -1.
    steps(25);
    EXPECT_EQ(second->hits, 0);
    EXPECT_LT(flying->transform().position().x, -3.0f) << "it flies on";
}

TEST_F(Flight, AProjectileThatHitsThePlayerWakesTheEnemies) {
    Target* player = unit("Player", -1.0f);
    // Stands behind the shot, so only the hit on the player can account for its AI being switched
    // on.
    Target* enemy = unit("Enemy", 5.0f);
    engine::Ref<engine::SceneObject> stone(&fire(DIRECTION::Right, true)->object());
    steps(15);
    EXPECT_EQ(player->hits, 1);
    EXPECT_TRUE(enemy->aiOn);
    EXPECT_FALSE(stone);
    EXPECT_TRUE(engine::Log::contains("enemy kw lga hai======"));
}

}  // namespace
