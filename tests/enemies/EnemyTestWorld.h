/*
 * Base fixture of the enemy tests. The constructor clears the static enemy state and lays the
 * floor, addPlayer and addEnemy place the units, and frames or seconds moves the world on. Blows
 * that reach the player end up in the HitLog behind hits, while the triggers an enemy sets are
 * read from the animator of its model child. Set an enemy's fields between addEnemy and the first
 * frame if they matter at start.
 */
#pragma once
// A small street for enemy tests: a floor, a player-sized target and enemies built the way the
// game builds them (capsule body on the "Enemy" layer, hit points, a model child with the
// animation bridge and an animator whose triggers the tests can read back).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/DamageObject.h"
#include "arena/IDamagable.h"
#include "combat/HealthSystem.h"
#include "combat/UnitAnimator.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

namespace enemytest {

// Records every hit it takes, as the player's receiver would see them.
class HitLog : public engine::Component, public IDamagable {
    KE_COMPONENT(HitLog, engine::Component)
  public:
    // Only records: the player built here has no hit points, so a test can land as many blows as
    // it likes.
    void Hit(DamageObject& d) override {
        triggers.push_back(d.animTrigger);
        damage += d.damage;
        knockDowns.push_back(d.knockDown);
    }
    // Entry i here and entry i of knockDowns belong to the same hit; damage is the sum over the
    // hits.
    std::vector<std::string> triggers;
    std::vector<bool> knockDowns;
    int damage = 0;
};

// Used both to register the triggers and to clear them, so a trigger that a test wants to read has
// to be listed here.
inline const char* const kEnemyTriggers[] = {
    "Idle",         "Defend",         "Hit1",          "Hit2",       "GRABHIT",   "Grabed",
    "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp",    "GroundHit", "Death",
    "Punch1",       "Punch2",         "Kick1",         "PickUpRock", "Throw"};

inline engine::ControllerPtr recordingController() {
    auto c = std::make_shared<engine::AnimatorController>("enemy-test");
    for (const char* t : kEnemyTriggers)
        c->addTrigger(t);
    c->addFloat("MovementSpeed").addBool("isDead");
    c->state("Idle", nullptr);  // no transitions: triggers stay set for the test to read
    return c;
}

// The blow has no inflictor. Tests that strike an enemy fill it in themselves.
inline DamageObject attack(const char* trigger, int damage = 5, float duration = 0.5f) {
    DamageObject d(damage, nullptr);
    d.animTrigger = trigger;
    d.duration = duration;
    d.CollSize = 1.5f;
    d.collDistance = 0.8f;
    d.collHeight = 1.0f;
    return d;
}

struct EnemyWorld : ::testing::Test {
    // The manager and the OnUnitDestroy list are static and outlive a test, so they are cleared
    // before any unit exists. The fixed seed makes the random choices repeatable.
    EnemyWorld() {
        engine::Log::setEcho(false);
        EnemyManager::Reset();
        EnemyActions::OnUnitDestroy.clear();
        engine::Random::seed(7);
        engine::SceneObject* floor = world.createObject("Floor");
        floor->setLayer(engine::Layers::index("Environment"));
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. It spans x from -100 to
        // 100 and z from -20 to 20.
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<engine::BoxCollider>()->setSize({200, 1, 40});
    }
    // This body runs before the world member is destroyed, so the static state is cleared while
    // the units still exist.
    ~EnemyWorld() override {
        EnemyManager::Reset();
        EnemyActions::OnUnitDestroy.clear();
    }

    // Sets player and hits, so a second call makes both point to the new player. The body is
    // kinematic, so collisions do not push it out of place.
    engine::SceneObject* addPlayer(glm::vec3 at = {0, 0, 0}) {
        engine::SceneObject* p = world.createObject("Player");
        p->setTag("Player");
        p->setLayer(engine::Layers::index("Player"));
        p->transform().setPosition(at);
        auto* capsule = p->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        // Half of the height of 1.8, which puts the feet at the object's own position.
        capsule->setCenter({0, 0.9f, 0});
        auto* body = p->addComponent<engine::Rigidbody>();
        body->setFreezeRotation(true);
        body->setIsKinematic(true);
        hits = p->addComponent<HitLog>();
        player = p;
        return p;
    }

    // Builds the model child with its animator before adding EnemyAI. Without arguments the enemy
    // has one attack, "Punch1", and 30 hit points.
    EnemyAI* addEnemy(glm::vec3 at, std::vector<DamageObject> attacks = {attack("Punch1")},
                      int hp = 30) {
        engine::SceneObject* e = world.createObject("Enemy" + std::to_string(++made));
        e->setTag("Enemy");
        e->setLayer(engine::Layers::index("Enemy"));
        e->transform().setPosition(at);
        auto* capsule = e->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        capsule->setCenter({0, 0.9f, 0});
        auto* body = e->addComponent<engine::Rigidbody>();
        body->setFreezeRotation(true);
        auto* health = e->addComponent<HealthSystem>();
        health->MaxHp = hp;
        health->CurrentHp = hp;
        engine::SceneObject* model = world.createObject("Model", e);
        auto* animator = model->addComponent<engine::Animator>();
        animator->setController(recordingController());
        model->addComponent<UnitAnimator>();
        auto* ai = e->addComponent<EnemyAI>();
        ai->AttackList = std::move(attacks);
        ai->randomizeValues = false;
        ai->enableAI = true;
        // Includes "Environment", the layer of the floor and of the walls that tests add.
        ai->CollisionLayer = engine::LayerMask::of({"Default", "Environment"});
        return ai;
    }

    // The animator sits on the model child, not on the enemy object, hence the search through the
    // children.
    static engine::Animator* animatorOf(EnemyAI* ai) {
        return ai->object().getComponentInChildren<engine::Animator>();
    }
    static bool triggered(EnemyAI* ai, const char* trigger) {
        return animatorOf(ai)->getTrigger(engine::Name(trigger));
    }
    static void clearTriggers(EnemyAI* ai) {
        for (const char* t : kEnemyTriggers)
            animatorOf(ai)->resetTrigger(engine::Name(t));
    }

    void frames(int n) { world.runFrames(n); }
    void seconds(float s) { world.advance(s); }

    // Owns the objects behind the raw pointers handed out above; a pointer is good only until its
    // object is destroyed.
    engine::World world;
    engine::SceneObject* player = nullptr;
    HitLog* hits = nullptr;
    int made = 0;
};

}  // namespace enemytest
