// The fighter template: a spawned fighter has everything the fight rules look for, stands on
// the ground, and an action press plays the attack of its data.
#include <gtest/gtest.h>

#include <string>

#include "combat/HealthSystem.h"
#include "combat/InputManager.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectTemplates.h"
#include "game/fighters/FighterTemplates.h"

namespace {

// Spawns each fighter from its registered template in a small world of its own and compares the
// result with the roster it was built from. The Arena sets up log, physics, ground and templates
// in its constructor, so a test only has to spawn, advance time and look. Input goes in through
// the static input event or by setting a field of PlayerCombat, and the outcome is read from
// UnitState and the model's animator. errorLines joins the logged errors into one string, so
// comparing it with "" prints the messages themselves on a failure.
std::string errorLines() {
    std::string out;
    for (const engine::LogLine& l : engine::Log::lines())
        if (l.level == engine::LogLevel::Error) out += l.text + "\n";
    return out;
}

struct Arena {
    engine::World world;
    FighterRoster roster;
    Arena() {
        // The log is shared by all tests of the process, so it is emptied here; otherwise errors
        // of an earlier test would show up in this one's errorLines.
        engine::Log::setEcho(false);
        engine::Log::clear();
        world.system<engine::PhysicsWorld>();
        engine::SceneObject* ground = world.createObject("Ground");
        ground->setLayer(engine::Layers::index("Environment"));
        // The box is 1 high and centred at -0.5, which puts its top face at y = 0, the height the
        // standing check expects.
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({40, 1, 12});
        registerEffectTemplates(world);
        // The roster returned is the one the templates were made from, so expected values come
        // from it and not from a second reading of the file.
        roster = registerFighterTemplates(world);
    }
    // Spawns 0.02 above the ground, so the body starts clear of the box and settles onto it. The
    // quaternion is written w first and means no rotation.
    engine::SceneObject* spawn(int number) {
        return world.system<engine::Resources>().spawn(fighterTemplateName(number), {0, 0.02f, 0},
                                                       glm::quat(1, 0, 0, 0));
    }
};

}  // namespace

TEST(FighterTemplate, EachFighterSpawnsWithWhatTheFightLooksFor) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        // A new world for each number: there is one fighter in it, and the log starts empty, so an
        // error is tied to the number in the trace.
        Arena arena;
        engine::SceneObject* p = arena.spawn(number);
        ASSERT_NE(p, nullptr);
        const FighterData& data = *arena.roster.find(number);
        EXPECT_EQ(p->tag(), "Player");
        EXPECT_EQ(p->layer(), engine::Layers::index("Player"));
        auto* combat = p->getComponent<PlayerCombat>();
        ASSERT_NE(combat, nullptr);
        EXPECT_NE(p->getComponent<PlayerMovement>(), nullptr);
        EXPECT_NE(p->getComponent<UnitState>(), nullptr);
        ASSERT_NE(p->getComponent<HealthSystem>(), nullptr);
        EXPECT_EQ(p->getComponent<HealthSystem>()->MaxHp, data.toughness.maxHp);
        ASSERT_NE(p->getComponent<engine::Rigidbody>(), nullptr);
        EXPECT_TRUE(p->getComponent<engine::Rigidbody>()->freezeRotation());
        EXPECT_NE(p->getComponent<engine::CapsuleCollider>(), nullptr);
        // The model child carries the animator with this fighter's controller and the bridge.
        engine::SceneObject* model = p->findChild("Model");
        ASSERT_NE(model, nullptr);
        auto* animator = model->getComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(animator->controller());
        EXPECT_EQ(animator->controller()->name(), "player-" + std::to_string(number));
        EXPECT_NE(model->getComponent<UnitAnimator>(), nullptr);
        // Compares addresses: the state component must point at this very animator, or the rules
        // would drive something other than the visible model.
        EXPECT_EQ(p->getComponent<UnitState>()->Player_Animator.get(), animator);
        // The records are the data's.
        ASSERT_EQ(combat->PunchCombo.size(), data.attacks.PunchCombo.size());
        // The lengths were asserted equal just before, so one index is valid in both lists.
        for (std::size_t i = 0; i < combat->PunchCombo.size(); ++i) {
            EXPECT_EQ(combat->PunchCombo[i].animTrigger, data.attacks.PunchCombo[i].animTrigger);
            EXPECT_EQ(combat->PunchCombo[i].damage, data.attacks.PunchCombo[i].damage);
        }
        EXPECT_EQ(combat->BoxingPunch5.animTrigger, data.attacks.BoxingPunch5.animTrigger);
        EXPECT_EQ(combat->MAGICKICK.duration, data.attacks.MAGICKICK.duration);
        EXPECT_TRUE(combat->weaponBone);
        // The gun is optional, so the test must stop here if it is absent, before the lines below
        // look inside it.
        ASSERT_TRUE(combat->Gun.has_value());
        EXPECT_EQ(combat->Gun->weaponName, "Gun");
        EXPECT_EQ(combat->Gun->damageObject.animTrigger, arena.roster.gun.attack.animTrigger);
        ASSERT_TRUE(combat->GunAnimator);
        // The shot's trigger also has to exist as a state in the gun's own animator, which is
        // separate from the fighter's.
        EXPECT_GE(combat->GunAnimator->findState(engine::Name(arena.roster.gun.attack.animTrigger)),
                  0);

        arena.world.advance(1.0f);
        EXPECT_NEAR(p->transform().position().y, 0.0f, 0.05f) << "stands on the ground";
        EXPECT_EQ(animator->currentStateName(), "Idle");
        EXPECT_EQ(errorLines(), "");
    }
}

TEST(FighterTemplate, APunchPressPlaysTheFirstStepOfTheFightersChain) {
    Arena arena;
    engine::SceneObject* p = arena.spawn(2);
    arena.world.advance(0.5f);
    // A reference into the arena's roster, valid as long as the arena lives, which is to the end
    // of the test.
    const DamageObject& first = arena.roster.find(2)->attacks.PunchCombo[0];
    InputManager::onInputEvent.raise("Punch", BUTTONSTATE::PRESS);
    // Long enough for the press to reach the animator, short enough to be still inside the first
    // step of the chain.
    arena.world.advance(0.05f);
    auto* animator = p->findChild("Model")->getComponent<engine::Animator>();
    EXPECT_EQ(animator->currentStateName(), first.animTrigger);
    EXPECT_EQ(p->getComponent<UnitState>()->currentState, UNITSTATE::PUNCH);
    // Past the step's full length with 0.3 seconds to spare. As no second press came, the chain
    // must end in standing and not go on to its next step.
    arena.world.advance(first.duration + 0.3f);
    EXPECT_EQ(p->getComponent<UnitState>()->currentState, UNITSTATE::IDLE);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(errorLines(), "");
}

TEST(FighterTemplate, TheModelTurnsToTheSideTheFighterFaces) {
    Arena arena;
    engine::SceneObject* p = arena.spawn(1);
    engine::SceneObject* model = p->findChild("Model");
    arena.world.advance(0.2f);
    // Reads the direction anew on each call, since the model turns between the checks.
    auto forward = [&] { return model->transform().forward(); };
    EXPECT_LT(forward().x, -0.99f) << "starts looking down -x, the way attacks go";
    // Left means +x here and Right means -x, so the signs below are as intended. Half a second is
    // given for the turn, and 0.99 accepts a heading within about 8 degrees of the axis.
    p->getComponent<PlayerCombat>()->currentDirection = DIRECTION::Left;
    arena.world.advance(0.5f);
    EXPECT_GT(forward().x, 0.99f);
    p->getComponent<PlayerCombat>()->currentDirection = DIRECTION::Right;
    arena.world.advance(0.5f);
    EXPECT_LT(forward().x, -0.99f);
}
