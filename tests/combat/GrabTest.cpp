// The grabs: the chain's steps follow the presses, a held enemy is let go two seconds of real
// time after the chain is left alone or at once when another action comes, and the fighter
// gets its stick and its guard back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/LevelMessages.h"
#include "combat/UIJoystick.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

const char* const kGrabSteps[] = {"GRABCOMBOGRAB", "GRABCOMBOHIT1", "GRABCOMBOHIT2",
                                  "GRABCOMBOHIT3KNOCK"};

// Listens where the HUD would, to hear the fight buttons asked back.
class HudRecorder : public engine::Component {
    KE_COMPONENT(HudRecorder, engine::Component)
  public:
    static void bindOperations(engine::Operations<HudRecorder>& ops) {
        ops.bind<&HudRecorder::show>(LevelMessages::Make_Ui_Buttons_True);
    }
    void show() { ++shown; }
    int shown = 0;
};

struct GrabScene : FightScene {
    GrabScene() : FightScene(false) {
        auto c = std::make_shared<engine::AnimatorController>("grabber");
        c->addBool("isGrounded", true).addBool("Run").addBool("Defend").addBool("Death");
        c->addTrigger("idle_vorn").addTrigger("Punch1").addTrigger("Kick1");
        c->state("Idle", nullptr);
        for (const char* move : {"GRABCOMBOGRAB", "GRABCOMBOHIT1", "GRABCOMBOHIT2",
                                 "GRABCOMBOHIT3KNOCK", "Punch1", "Kick1"}) {
            c->state(
                 move,
                 engine::ClipBuilder(move, 0.5f).event(kHitEventTime, UnitAnimator::Op::Check4Hit))
                .behaviour(std::make_shared<StateLog>(entered));
            c->anyState(move).whenTrigger(move).canTransitionToSelf();
            c->transition(move, "Idle").onClipEnd();
        }
        c->anyState("Idle").whenTrigger("idle_vorn");
        animator->setController(c);
        combat->GRABCOMBO.clear();
        for (const char* step : kGrabSteps)
            combat->GRABCOMBO.push_back(attack(step, 0.5f, 0.5f));
        combat->PunchCombo = {attack("Punch1")};
        combat->KickCombo = {attack("Kick1")};

        engine::SceneObject* stickObject = world.createObject("Stick");
        stickObject->setTag("JoyStick");
        stick = stickObject->addComponent<UIJoystick>();
        combat->Joystick = stickObject;
        engine::SceneObject* hudObject = world.createObject("HUD");
        hudObject->setTag("ingamegui");
        hud = hudObject->addComponent<HudRecorder>();

        // The enemy in the fighter's hands: in front, in reach.
        enemyObject = world.createObject("Enemy");
        enemyObject->setTag("Enemy");
        enemyObject->setLayer(engine::Layers::index("Enemy"));
        enemyObject->transform().setPosition({-0.9f, 0.0f, 0.0f});
        enemyObject->addComponent<engine::BoxCollider>()->setSize({0.5f, 1.8f, 0.5f});
        enemy = enemyObject->addComponent<FakeEnemy>();
        enemy->aiOn = true;
        setGrounded(true);
    }

    // The first step catches the enemy: its decisions go off, as the enemy's own rules do.
    void grab() {
        press("GRABCOMBO");
        enemy->aiOn = false;
        enemy->grabAllowed = false;
        enemy->state = GRABCOMBO;
    }

    UIJoystick* stick = nullptr;
    HudRecorder* hud = nullptr;
    engine::SceneObject* enemyObject = nullptr;
    FakeEnemy* enemy = nullptr;
};

TEST(Grab, ThreePressesInsideEachWindowRunTheFirstThreeSteps) {
    GrabScene scene;
    scene.grab();
    scene.seconds(0.3f);  // inside the first step
    scene.press("GRABCOMBO");
    scene.seconds(0.5f);  // the queued step started at the first one's end
    scene.press("GRABCOMBO");
    scene.seconds(0.4f);
    EXPECT_EQ(*scene.entered,
              (std::vector<std::string>{"GRABCOMBOGRAB", "GRABCOMBOHIT1", "GRABCOMBOHIT2"}));
    EXPECT_EQ(scene.combat->attackIndex(), 2);
    EXPECT_FALSE(scene.combat->Can_Get_Hit) << "the fighter is untouchable while it holds";
    EXPECT_TRUE(scene.stick->Stop_JoyStick_During_Grab);
    EXPECT_FALSE(scene.enemy->aiOn) << "still held";
}

TEST(Grab, AChainLeftAloneAfterTheFirstBlowLetsGoTwoRealSecondsLater) {
    GrabScene scene;
    scene.grab();
    scene.seconds(0.3f);
    scene.press("GRABCOMBO");  // queues the first blow
    scene.seconds(0.25f);      // the blow starts at the grab's end
    ASSERT_EQ(scene.combat->lastAttackRecord()->animTrigger, "GRABCOMBOHIT1");
    // In slow motion the wait keeps to the wall clock.
    scene.world.time().timeScale = 0.2f;
    const int shownBefore = scene.hud->shown;
    scene.world.advance(1.9f, kFrame);
    EXPECT_FALSE(scene.enemy->aiOn) << "held until the two seconds are up";
    scene.world.advance(0.15f, kFrame);
    EXPECT_TRUE(scene.enemy->aiOn);
    EXPECT_TRUE(scene.enemy->grabAllowed);
    EXPECT_EQ(scene.enemy->state, IDLE);
    EXPECT_GT(scene.hud->shown, shownBefore) << "the fight buttons come back";
    EXPECT_EQ(scene.unitState(), IDLE);
    EXPECT_TRUE(scene.combat->Can_Get_Hit);
    EXPECT_FALSE(scene.stick->Stop_JoyStick_During_Grab);
}

TEST(Grab, OnlyTheNewestStepsWaitLetsGo) {
    GrabScene scene;
    scene.grab();
    scene.seconds(0.3f);
    scene.press("GRABCOMBO");
    scene.seconds(0.4f);  // the first blow runs
    scene.press("GRABCOMBO");
    scene.seconds(1.4f);  // past two seconds from the grab, one from the second blow
    EXPECT_FALSE(scene.enemy->aiOn) << "the grab's own wait no longer counts";
    scene.seconds(1.0f);  // two seconds after the second blow started
    EXPECT_TRUE(scene.enemy->aiOn);
}

TEST(Grab, AnyOtherActionDuringAHeldGrabLetsTheEnemyGoFirst) {
    for (const char* action :
         {"Jump", "Defend", "Punch", "Kick", "AllinOne", "MAGICKICK", "runpunch", "GrabCombo"}) {
        SCOPED_TRACE(action);
        GrabScene scene;
        scene.grab();
        scene.seconds(0.6f);  // the grab step is over; the enemy is held
        ASSERT_FALSE(scene.enemy->aiOn);
        scene.press(action);
        EXPECT_TRUE(scene.enemy->aiOn);
        EXPECT_EQ(scene.enemy->state, IDLE);
        scene.frames(2);
        EXPECT_FALSE(scene.stick->Stop_JoyStick_During_Grab);
    }
}

TEST(Grab, TheChainsOwnButtonDoesNotLetGo) {
    GrabScene scene;
    scene.grab();
    scene.seconds(0.6f);
    scene.press("GRABCOMBO");  // the next step, inside the window
    EXPECT_FALSE(scene.enemy->aiOn);
    scene.frames(1);
    EXPECT_EQ(scene.entered->back(), "GRABCOMBOHIT1");
}

TEST(Grab, TheSingleGrabsClipLetsGoAtItsEnd) {
    GrabScene scene;
    scene.combat->grabCombo = attack("GrabCombo");
    scene.press("GrabCombo");
    scene.enemy->aiOn = false;  // caught
    ASSERT_EQ(scene.unitState(), GrabCombo);
    // The clip's last event.
    scene.bridge->callOperation(engine::Name("Check_For_Grab_Make_Idle_ENEMY_PLAYER"));
    EXPECT_TRUE(scene.enemy->aiOn);
    EXPECT_EQ(scene.unitState(), IDLE);
}

}  // namespace
