// The magic kick's clip events on the fighter, and the hands each kind of level gives it.
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

// A fighter with one living enemy some way off, a kick point fixed to the fighter's model and a
// glow on the enemy that starts switched off. Tests send the clip events through the bridge and
// look at the victim.
struct KickScene : FightScene {
    KickScene() : FightScene(false) {
        kickPoint = world.createObject("KickPoint", model);
        // A local position under the model, so the point moves along with the fighter.
        kickPoint->transform().setLocalPosition({-2.6f, 0.0f, 0.0f});
        state->Pos_For_Enemy_Magic_Kick = kickPoint;
        engine::SceneObject* e = world.createObject("Enemy");
        e->setTag("Enemy");
        e->transform().setPosition({-5.0f, 0.0f, 1.0f});
        victim = e->addComponent<FakeEnemy>();
        // Switched on so that a test can see the hold turn it off.
        victim->aiOn = true;
        glow = world.createObject("Glow", e);
        glow->setActive(false);
        victim->particle = glow;
        combat->currentDirection = DIRECTION::Right;
    }
    engine::SceneObject* kickPoint = nullptr;
    engine::SceneObject* glow = nullptr;
    FakeEnemy* victim = nullptr;
};

TEST(MagicKick, TheGatheringHoldsTheVictimAtTheKickPointFacingTheFighter) {
    KickScene scene;
    scene.bridge->callOperation(UnitAnimator::Op::Set_Enemy_Pose_For_Magic_Kick);
    EXPECT_FALSE(scene.victim->aiOn);
    // The victim started at (-5, 0, 1), so a distance of zero means that it was moved to the
    // point.
    EXPECT_NEAR(glm::distance(scene.victim->object().transform().position(),
                              scene.kickPoint->transform().position()),
                0.0f, 1e-4f);
    EXPECT_EQ(scene.victim->direction, DIRECTION::Right);
    EXPECT_TRUE(scene.glow->activeSelf());
    // The second kick puts the glow out; afterwards a victim the kick missed fights on.
    scene.bridge->callOperation(UnitAnimator::Op::Set_Enemy_POs_Magic_Kick);
    EXPECT_FALSE(scene.glow->activeSelf());
    // No blow has landed on the victim, so the event readies it once and gives it its AI back.
    scene.bridge->callOperation(UnitAnimator::Op::Make_Enemy_Idle_If_Not_Attacked);
    EXPECT_EQ(scene.victim->readyCalls, 1);
    EXPECT_TRUE(scene.victim->aiOn);
    EXPECT_TRUE(engine::Log::contains("READY CALLED MAKE ENEMY IDLE"));
}

// The gathering event passes a dead enemy by: its AI flag stays as it was set and its x stays at
// the scene's -5.
TEST(MagicKick, ADeadFirstEnemyIsLeftWhereItLies) {
    KickScene scene;
    scene.victim->dead = true;
    scene.bridge->callOperation(UnitAnimator::Op::Set_Enemy_Pose_For_Magic_Kick);
    EXPECT_TRUE(scene.victim->aiOn);
    EXPECT_FLOAT_EQ(scene.victim->object().transform().position().x, -5.0f);
}

// The same event readies a victim that is on its feet; here the knocked down state alone must hold
// it back.
TEST(MagicKick, AKnockedDownVictimIsNotStoodUpInTheAir) {
    KickScene scene;
    scene.victim->state = KNOCKDOWN;
    scene.bridge->callOperation(UnitAnimator::Op::Make_Enemy_Idle_If_Not_Attacked);
    EXPECT_EQ(scene.victim->readyCalls, 0);
}

TEST(MagicKick, TheSecondKickStartsAFrameAfterItsEvent) {
    KickScene scene;
    scene.combat->MAGICKICK = attack("MAGICKICK", 1.4f);
    scene.bridge->callOperation(UnitAnimator::Op::Call_DOAttack);
    // The event only schedules the attack, so there is no record until a frame has run.
    EXPECT_EQ(scene.combat->lastAttackRecord(), nullptr);
    scene.frames(1);
    ASSERT_NE(scene.combat->lastAttackRecord(), nullptr);
    EXPECT_EQ(scene.combat->lastAttackRecord()->animTrigger, "MAGICKICK");
    EXPECT_EQ(scene.unitState(), MAGICKICK);
    EXPECT_TRUE(scene.animator->applyRootMotion) << "the kick travels on its own motion";
}

// Each of the kick's bursts lies switched off until its moment and plays where that happens:
// at the fighter as the button is pressed, where the victim is pulled to, and at the fighter
// (who has moved on by then) as the real kick goes off.
TEST(MagicKick, EachBurstPlaysAtItsMomentWhereItHappens) {
    KickScene scene;
    scene.combat->MAGICKICK = attack("MAGICKICK", 1.4f);
    // Makes a burst as a child of the fighter. It is switched off after the emitter is added, so
    // being active later means that the combat code switched it on.
    auto burst = [&](const char* name) {
        engine::SceneObject* o = scene.world.createObject(name, scene.player);
        o->addComponent<engine::ParticleEmitter>();
        o->setActive(false);
        return o;
    };
    engine::SceneObject* press = burst("Press");
    engine::SceneObject* pull = burst("Pull");
    engine::SceneObject* shock = burst("Shock");
    scene.combat->Partical_JXt_After_Button = press;
    scene.combat->Partical_At_Enemy = pull;
    scene.combat->Partical_At_Player_Pos = shock;
    // Compares world positions. The bursts hang under the fighter, so their local positions
    // wouldn't tell where they play.
    auto near = [](engine::SceneObject* o, glm::vec3 at) {
        return glm::distance(o->transform().position(), at) < 1e-4f;
    };
    // Away from the world's origin, so a burst placed at zero would fail the check.
    scene.player->transform().setPosition({1.0f, 0.0f, 0.0f});
    scene.setGrounded(true);

    scene.press("MAGICKICK");
    scene.frames(1);
    EXPECT_TRUE(press->activeSelf());
    EXPECT_TRUE(near(press, {1.0f, 0.0f, 0.0f})) << "at the fighter";
    EXPECT_GT(press->getComponent<engine::ParticleEmitter>()->particleCount(), 0u);
    EXPECT_FALSE(pull->activeSelf());
    EXPECT_FALSE(shock->activeSelf());

    scene.bridge->callOperation(UnitAnimator::Op::Set_Enemy_Pose_For_Magic_Kick);
    EXPECT_TRUE(pull->activeSelf());
    EXPECT_TRUE(near(pull, scene.kickPoint->transform().position())) << "where the victim is";
    EXPECT_FALSE(shock->activeSelf());

    // Moved between the pull and the kick. The shock must appear at (-0.5, 0, 0.2), so a position
    // remembered from the button press, (1, 0, 0), would fail.
    scene.player->transform().setPosition({-0.5f, 0.0f, 0.2f});
    scene.bridge->callOperation(UnitAnimator::Op::Call_DOAttack);
    EXPECT_FALSE(shock->activeSelf()) << "the kick goes off a frame later";
    scene.frames(1);
    EXPECT_TRUE(shock->activeSelf());
    EXPECT_TRUE(near(shock, {-0.5f, 0.0f, 0.2f})) << "at the fighter's feet as it kicks";
    scene.frames(1);  // a burst switched on for the first time throws out at its start
    EXPECT_GT(shock->getComponent<engine::ParticleEmitter>()->particleCount(), 0u);

    // A second kick plays its press burst afresh, at the fighter again.
    scene.frames(120);
    // Emptied first, so particles counted after the second press can't be left over from the
    // first.
    press->getComponent<engine::ParticleEmitter>()->clear();
    scene.press("MAGICKICK");
    scene.frames(1);
    EXPECT_GT(press->getComponent<engine::ParticleEmitter>()->particleCount(), 0u);
}

// Sends the level type to the fighter as a message and checks what ends up in the hand. Type 0
// gives nothing, 1 the gun, 2 the sword and 3 the bat.
TEST(SwitchControls, EachKindOfLevelPutsItsOwnThingInTheHand) {
    struct Case {
        int levelType;
        bool sword, bat, gun;
    };
    const Case cases[] = {{0, false, false, false},
                          {1, false, false, true},
                          {2, true, false, false},
                          {3, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType);
        // A new scene for each level type, so nothing from the case before is still in the hand.
        FightScene scene(false);
        PlayerCombat& p = *scene.combat;
        p.SwordInHand = scene.world.createObject("Sword", scene.model);
        p.BaseBallBatInHand = scene.world.createObject("Bat", scene.model);
        p.GunInHand = scene.world.createObject("Gun", scene.model);
        // All three start switched off, so an active one was switched on by the message.
        for (auto* o : {p.SwordInHand.get(), p.BaseBallBatInHand.get(), p.GunInHand.get()})
            o->setActive(false);
        // One state without a clip is enough, since the test only asks whether the animator now
        // holds this very controller.
        auto gunController = std::make_shared<engine::AnimatorController>("gun");
        gunController->state("Idle", nullptr);
        p.GunAnimator = gunController;
        Weapon pistol;
        pistol.weaponName = "Gun";
        p.Gun = pistol;
        p.object().sendMessage(PlayerCombat::SpecialOp::Switch_COntrols, c.levelType);
        EXPECT_EQ(p.SwordInHand->activeSelf(), c.sword);
        EXPECT_EQ(p.BaseBallBatInHand->activeSelf(), c.bat);
        EXPECT_EQ(p.GunInHand->activeSelf(), c.gun);
        // The gun alone also becomes the current weapon; with the sword or the bat this stays
        // null.
        EXPECT_EQ(p.GetCurrentWeapon() != nullptr, c.gun);
        EXPECT_EQ(scene.animator->controller().get() == gunController.get(), c.gun);
    }
}

}  // namespace
