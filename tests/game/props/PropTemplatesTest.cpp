// The arena's targets: breakable props burst, drop their item and go; the dropped item lands
// on the floor; the training dummy sways and slides away from the blow; the gym holds the
// fight inside its walls.
#include <gtest/gtest.h>

#include "arena/BreakableObject.h"
#include "arena/DamageObject.h"
#include "arena/IDamagable.h"
#include "arena/Projectile.h"
#include "arena/TrainingDummy.h"
#include "combat/HealthPickup.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/props/ProjectileTemplates.h"
#include "game/props/PropTemplates.h"
#include "game/props/TrainingGym.h"

namespace {

struct Gym {
    engine::World world;
    TrainingGym gym;
    engine::SceneObject* attacker;
    // Physics is brought up before the gym is built, and the random seed is set so that every run
    // draws the same numbers. The attacker is a bare object that only gives blows a source and a
    // position.
    Gym() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::Random::seed(7);
        world.system<engine::PhysicsWorld>();
        gym = buildTrainingGym(world);
        registerPropTemplates(world);
        attacker = world.createObject("Attacker");
    }
    // The quaternion has w first, so 1, 0, 0, 0 means no rotation.
    engine::SceneObject* spawn(std::string_view name, glm::vec3 at) {
        return world.system<engine::Resources>().spawn(name, at, glm::quat(1, 0, 0, 0));
    }
    // Returned by value and kept in a variable by the callers, since Hit takes its damage by
    // non-const reference and cannot be given a temporary.
    DamageObject blow(float knockBack = 0.0f) {
        DamageObject d(10, attacker);
        d.knockBackForce = knockBack;
        return d;
    }
    template <class T>
    int count() const {
        return static_cast<int>(world.findObjectsOfType<T>().size());
    }
};

}  // namespace

TEST(Props, ABreakablePropBurstsDropsItsItemAndGoes) {
    for (std::string_view name : {props::kCrate, props::kBarrel, props::kTrashCan}) {
        SCOPED_TRACE(std::string(name));
        // A fresh gym for each prop keeps the debris of one from satisfying the check for the
        // next.
        Gym g;
        engine::SceneObject* prop = g.spawn(name, {2, 0, 0});
        ASSERT_NE(prop, nullptr);
        g.world.runFrames(1);
        EXPECT_EQ(prop->layer(), engine::Layers::index("DestroyableObject"));
        // The fighter's hit box finds it where a punch lands.
        const auto found =
            engine::Physics::overlapBox({2, 1, 0}, {0.5f, 0.5f, 1}, glm::quat(1, 0, 0, 0),
                                        engine::LayerMask::of({"DestroyableObject"}));
        ASSERT_EQ(found.size(), 1u);
        // The blow goes in through the interface. A prop without the component also ends up null
        // here, so the check below covers it.
        auto* target = dynamic_cast<IDamagable*>(prop->getComponent<BreakableObject>());
        ASSERT_NE(target, nullptr);
        // Taken before the blow, because the raw pointer must not be used once the prop is
        // destroyed; the reference turns false instead.
        engine::ObjectRef ref(prop);
        DamageObject d = g.blow();
        target->Hit(d);
        g.world.runFrames(2);
        EXPECT_FALSE(ref) << "the prop is gone after the blow";
        EXPECT_GE(g.count<engine::ParticleEmitter>(), 1) << "debris flies";
    }
}

TEST(Props, TheCratesItemFliesUpAndSettlesOnTheFloor) {
    Gym g;
    engine::SceneObject* crate = g.spawn(props::kCrate, {-3, 0, 1});
    g.world.runFrames(1);
    DamageObject d = g.blow();
    crate->getComponent<BreakableObject>()->Hit(d);
    // The item does not exist until the crate has burst, so a few frames run before it is looked
    // for.
    g.world.runFrames(3);
    std::vector<HealthPickup*> items = g.world.findObjectsOfType<HealthPickup>();
    ASSERT_EQ(items.size(), 1u) << "a crate always drops its item";
    engine::SceneObject& item = items[0]->object();
    EXPECT_EQ(item.layer(), engine::Layers::index(props::kItemLayer));
    // The same item is looked at twice: 0.2 seconds on it must be above 0.3, and three seconds
    // later back within 0.05 of the floor, having drifted at most 0.3 along x.
    g.world.advance(0.2f);
    EXPECT_GT(item.transform().position().y, 0.3f) << "thrown up";
    g.world.advance(3.0f);
    EXPECT_NEAR(item.transform().position().y, 0.0f, 0.05f) << "resting on the floor";
    EXPECT_NEAR(item.transform().position().x, -3.0f, 0.3f);
}

TEST(Props, TheDummySwaysAndSlidesAwayFromTheBlowThenStops) {
    Gym g;
    engine::SceneObject* dummy = g.spawn(props::kTrainingDummy, {1, 0, 0});
    // With the attacker at 0 and the dummy at x 1, away from the blow means toward +x.
    g.attacker->transform().setPosition({0, 0, 0});
    // The dummy gets half a second to settle before its starting place is measured, so that
    // movement is not taken for the push.
    g.world.advance(0.5f);
    EXPECT_EQ(dummy->layer(), engine::Layers::index("Enemy"));
    EXPECT_NE(dummy->tag(), "Enemy") << "no enemy count sees the dummy";
    const float x0 = dummy->transform().position().x;
    DamageObject d = g.blow(3.0f);
    dummy->getComponent<TrainingDummy>()->Hit(d);
    g.world.advance(0.1f);
    EXPECT_EQ(dummy->getComponent<engine::Animator>()->currentStateName(), "Hit");
    EXPECT_GT(dummy->transform().position().x, x0 + 0.05f) << "pushed away from the attacker";
    g.world.advance(2.0f);
    // Measured about two seconds after the blow and again one second later. A difference within
    // 0.01 tells a dummy at rest from one still sliding slowly.
    const float x1 = dummy->transform().position().x;
    EXPECT_LT(x1, x0 + 1.5f) << "the weighted base stops it";
    g.world.advance(1.0f);
    EXPECT_NEAR(dummy->transform().position().x, x1, 0.01f);
    EXPECT_EQ(dummy->getComponent<engine::Animator>()->currentStateName(), "Idle");
    EXPECT_NEAR(dummy->transform().position().y, 0.0f, 0.05f);
}

TEST(Props, TheGymsWallsKeepTheFighterInsideTheRingAndLetEnemiesIn) {
    Gym g;
    engine::SceneObject* ball = g.world.createObject("Runner");
    ball->transform().setPosition({5.5f, 0.5f, 0});
    auto* body = ball->addComponent<engine::Rigidbody>();
    body->setFreezeRotation(true);
    ball->addComponent<engine::SphereCollider>()->setRadius(0.4f);
    g.world.runFrames(1);
    // Unhindered, a speed of 8 for one second would carry the ball from 5.5 to 13.5, so staying
    // under 7 means a wall held it. The push along z works the same way, with 8 against a limit of
    // 4.5.
    body->setVelocity({8, 0, 0});
    g.world.advance(1.0f);
    EXPECT_LT(ball->transform().position().x, 7.0f);
    body->setVelocity({0, 0, 8});
    g.world.advance(1.0f);
    EXPECT_LT(ball->transform().position().z, 4.5f);
    EXPECT_EQ(g.gym.frontWall->tag(), "areaRestrict");

    // Enemies walk in from beyond the ends of the ring; the back and front hold them too.
    engine::SceneObject* enemy = g.world.createObject("Walker");
    // The layer is what sets this body apart from the runner: the end walls are to let it through
    // and the others are not.
    enemy->setLayer(engine::Layers::index("Enemy"));
    enemy->transform().setPosition({9.0f, 0.5f, 0});
    auto* walker = enemy->addComponent<engine::Rigidbody>();
    walker->setFreezeRotation(true);
    enemy->addComponent<engine::SphereCollider>()->setRadius(0.4f);
    g.world.runFrames(1);
    // Half a second at 8 covers 4 units, from 9 to about 5, so an enemy still beyond 6.5 was
    // stopped at the ropes.
    walker->setVelocity({-8, 0, 0});
    g.world.advance(0.5f);
    EXPECT_LT(enemy->transform().position().x, 6.5f) << "through the end ropes into the ring";
    walker->setVelocity({0, 0, -8});
    g.world.advance(1.0f);
    EXPECT_GT(enemy->transform().position().z, -4.5f);
}

namespace {
// An enemy that only counts the blows it takes.
class CountingTarget : public engine::Component, public IDamagable {
    KE_COMPONENT(CountingTarget, engine::Component)
  public:
    int hits = 0;
    int lastDamage = 0;
    // Nothing here dies or is removed, so a second hit by the same projectile would show in the
    // count.
    void Hit(DamageObject& d) override {
        ++hits;
        lastDamage = d.damage;
    }
};
}  // namespace

TEST(Props, EachProjectileFliesAlongItsDirectionHitsOnceAndGoes) {
    for (std::string_view name :
         {props::kProjectileKnife, props::kProjectileStone, props::kProjectileBullet}) {
        SCOPED_TRACE(std::string(name));
        Gym g;
        engine::SceneObject* enemy = g.world.createObject("Enemy");
        enemy->setTag("Enemy");
        enemy->setLayer(engine::Layers::index("Enemy"));
        enemy->transform().setPosition({-3.0f, 0, 0});
        auto* capsule = enemy->addComponent<engine::CapsuleCollider>();
        // A height of 1.8 centred at 0.9 spans 0 to 1.8, so a shot flying level at 1.2 meets the
        // body.
        capsule->setCenter({0, 0.9f, 0});
        capsule->setHeight(1.8f);
        capsule->setRadius(0.3f);
        auto* target = enemy->addComponent<CountingTarget>();

        engine::SceneObject* shot = g.spawn(name, {2.0f, 1.2f, 0});
        ASSERT_NE(shot, nullptr);
        auto* projectile = shot->getComponent<Projectile>();
        ASSERT_NE(projectile, nullptr);
        projectile->direction = DIRECTION::Right;  // thrown toward -x, as the spawner sets it
        // Differs from the 10 that blow() deals, so the 9 checked later can only have come from
        // this object.
        DamageObject d(9, g.attacker);
        projectile->SetDamage(d);
        engine::ObjectRef ref(shot);
        g.world.runFrames(3);
        // Makes sure the shot is still in flight before its raw pointer is read again.
        ASSERT_TRUE(ref);
        EXPECT_LT(shot->transform().position().x, 2.0f) << "flies toward -x";
        EXPECT_NEAR(shot->transform().position().y, 1.2f, 0.01f) << "straight, not falling";
        g.world.advance(1.0f);
        EXPECT_EQ(target->hits, 1);
        EXPECT_EQ(target->lastDamage, 9);
        EXPECT_FALSE(ref) << "removed on the hit";
    }
}

TEST(Props, AProjectileThatMissesIsRemovedAfterItsLifetime) {
    Gym g;
    engine::ObjectRef shot(g.spawn(props::kProjectileStone, {0, 1.0f, 0}));
    // The two checks fall half a second before and half a second after the lifetime, so removal is
    // pinned to that one-second window.
    g.world.advance(props::kProjectileLifetime - 0.5f);
    EXPECT_TRUE(shot);
    g.world.advance(1.0f);
    EXPECT_FALSE(shot);
}
