// The state machine: triggers, conditions, any-state and clip-end transitions, blending,
// play and crossFade, controller swaps.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/animation/AnimationTestRig.h"

using namespace engine;
using animtest::Rig;
using animtest::yawDegrees;

namespace {

// The single key at time 0 holds for the whole clip, so a state's pose is one fixed arm angle.
// That angle tells which state is showing and how far a blend has gone, whatever the clip's time.
ClipPtr still(const char* name, float length, float armYaw, bool loop = false) {
    return ClipBuilder(name, length).loop(loop).key("UpperArm.R", 0.0f, euler(0, armYaw, 0));
}

// Idle (looping) -> Punch1 on "Punch1", back on clip end; Kick on "Kick" from Idle only;
// Hit1 from any state on "Hit1"; Walk while "Run" is on and "MovementSpeed" > 0.1.
std::shared_ptr<AnimatorController> fighter() {
    auto c = std::make_shared<AnimatorController>("fighter");
    c->addBool("Run").addFloat("MovementSpeed");
    c->state("Idle", still("idle", 1.0f, 0.0f, true));
    c->state("Punch1", still("punch1", 0.3f, 90.0f));
    c->state("Kick", still("kick", 0.4f, 45.0f));
    c->state("Hit1", still("hit1", 0.2f, -30.0f));
    c->state("Walk", still("walk", 0.8f, 10.0f, true));
    // The triggers are not declared up front like the two parameters above; whenTrigger makes them
    // known to the animator.
    c->transition("Idle", "Punch1").whenTrigger("Punch1");
    c->transition("Punch1", "Idle").onClipEnd();
    c->transition("Idle", "Kick").whenTrigger("Kick");
    c->transition("Kick", "Idle").onClipEnd();
    c->anyState("Hit1").whenTrigger("Hit1");
    c->transition("Hit1", "Idle").onClipEnd();
    c->transition("Idle", "Walk").whenBool("Run", true).whenFloatGreater("MovementSpeed", 0.1f);
    // Tests Run alone, so once walking, a drop in MovementSpeed does not stop the fighter.
    c->transition("Walk", "Idle").whenBool("Run", false);
    return c;
}

TEST(AnimatorTransitions, TriggerMovesToItsStateAndIsConsumed) {
    Rig rig;
    rig.animator->setController(fighter());
    rig.frames(2);
    EXPECT_TRUE(rig.animator->isInState("Idle"));
    rig.animator->setTrigger(engine::Name("Punch1"));
    // Setting a trigger changes no state by itself; transitions are looked at when a frame runs.
    EXPECT_TRUE(rig.animator->getTrigger(engine::Name("Punch1")));
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Punch1");
    EXPECT_FALSE(rig.animator->getTrigger(engine::Name("Punch1")));
    // The transition has no blend, so the new state's pose shows in full in the same frame.
    EXPECT_NEAR(yawDegrees(rig.arm->transform().localRotation()), 90.0f, 0.01f);
    // Consumed: after the punch ends the fighter stays idle instead of punching again.
    rig.frames(30);
    EXPECT_TRUE(rig.animator->isInState("Idle"));
}

TEST(AnimatorTransitions, TriggerWaitsUntilAStateUsesIt) {
    Rig rig;
    rig.animator->setController(fighter());
    rig.animator->setTrigger(engine::Name("Punch1"));
    rig.frames(1);
    ASSERT_TRUE(rig.animator->isInState("Punch1"));
    // Punch1 has no way to Kick: the trigger stays set through the punch...
    rig.animator->setTrigger(engine::Name("Kick"));
    // Together with the first frame this is about 0.117 s of a 0.3 s punch.
    rig.frames(6);
    EXPECT_TRUE(rig.animator->isInState("Punch1"));
    EXPECT_TRUE(rig.animator->getTrigger(engine::Name("Kick")));
    // ...and fires as soon as the punch is back in Idle.
    rig.frames(20);
    // After 27 frames, or 0.45 s, the punch has been over for about 0.15 s and the 0.4 s kick is
    // still playing. More frames here could run past the kick.
    EXPECT_TRUE(rig.animator->isInState("Kick"));
    EXPECT_FALSE(rig.animator->getTrigger(engine::Name("Kick")));
    // Resetting a trigger that has already been used leaves it unset.
    rig.animator->resetTrigger(engine::Name("Kick"));
    EXPECT_FALSE(rig.animator->getTrigger(engine::Name("Kick")));
}

TEST(AnimatorTransitions, AnyStateTransitionLeavesEveryState) {
    for (const char* from : {"Idle", "Punch1", "Walk"}) {
        SCOPED_TRACE(from);
        Rig rig;
        rig.animator->setController(fighter());
        ASSERT_TRUE(rig.animator->play(from));
        rig.frames(1);
        rig.animator->setTrigger(engine::Name("Hit1"));
        rig.frames(1);
        EXPECT_TRUE(rig.animator->isInState("Hit1"));
        // An any-state transition uses up its trigger just as a normal one does.
        EXPECT_FALSE(rig.animator->getTrigger(engine::Name("Hit1")));
    }
}

TEST(AnimatorTransitions, AnyStateReentersItselfOnlyWhenAllowed) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        Rig rig;
        auto c = std::make_shared<AnimatorController>();
        c->state("Idle", still("idle", 1.0f, 0.0f, true));
        c->state("Hit1", still("hit1", 1.0f, -30.0f));
        // The flag matters only while Hit1 is already playing; the first trigger, set in Idle,
        // works either way.
        c->anyState("Hit1").whenTrigger("Hit1").canTransitionToSelf(allowed);
        rig.animator->setController(c);
        rig.animator->setTrigger(engine::Name("Hit1"));
        rig.world.step(0.25f);
        ASSERT_TRUE(rig.animator->isInState("Hit1"));
        rig.animator->setTrigger(engine::Name("Hit1"));
        // The clip lasts 1 s, so normalized time equals seconds here. Transitions are checked
        // before time moves, so a restarted Hit1 gets the whole step and shows 0.25, while one
        // that plays on reaches 0.5.
        rig.world.step(0.25f);
        // Re-entering restarts the reaction; otherwise it plays on and the trigger waits.
        EXPECT_NEAR(rig.animator->normalizedTime(), allowed ? 0.25f : 0.5f, 1e-4f);
        EXPECT_EQ(rig.animator->getTrigger(engine::Name("Hit1")), !allowed);
    }
}

TEST(AnimatorTransitions, ClipEndTransitionCarriesTheLeftOverTime) {
    Rig rig;
    rig.animator->setController(fighter());
    rig.animator->setTrigger(engine::Name("Punch1"));
    rig.world.step(0.25f);
    EXPECT_TRUE(rig.animator->isInState("Punch1"));
    // The trigger was taken before time advanced, so the punch received the full step.
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.25f / 0.3f, 1e-4f);
    rig.world.step(0.25f);  // 0.05 s finish the punch, 0.2 s play into Idle
    EXPECT_TRUE(rig.animator->isInState("Idle"));
    // Idle lasts 1 s, so its 0.2 s reads as 0.2. Dropping the left-over time would show 0 here and
    // make chains of clips run late at low frame rates.
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.2f, 1e-4f);
}

TEST(AnimatorTransitions, ExitTimeOfALoopingStateIsCheckedEachPass) {
    Rig rig;
    auto c = std::make_shared<AnimatorController>();
    c->state("Idle", still("idle", 1.0f, 0.0f, true));
    c->state("Taunt", still("taunt", 1.0f, 20.0f));
    // The exit time is a share of the clip, and the condition must hold at the moment the clip
    // crosses it.
    c->transition("Idle", "Taunt").exitTime(0.5f).whenBool("Bored", true);
    rig.animator->setController(c);
    rig.world.step(0.3f);
    rig.animator->setBool(engine::Name("Bored"), true);
    rig.world.step(0.3f);  // crosses 0.5 while bored
    EXPECT_TRUE(rig.animator->isInState("Taunt"));
    // The step went from 0.3 to 0.6, and the 0.1 s beyond the exit time plays into Taunt.
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.1f, 1e-4f);

    Rig late;
    // The controller is shared by both rigs, but parameter values belong to each animator: Bored
    // is true on the first and still unset on this one.
    late.animator->setController(c);
    late.world.step(0.3f);
    late.world.step(0.3f);  // crosses 0.5 while not bored: stays
    late.animator->setBool(engine::Name("Bored"), true);
    // This step goes from 0.6 to 0.9 and crosses nothing, so being bored now is not enough; the
    // chance at 0.5 has passed until the clip comes round again.
    late.world.step(0.3f);
    EXPECT_TRUE(late.animator->isInState("Idle"));
    late.world.step(0.3f);
    late.world.step(0.3f);  // 1.5: the second pass crosses it again
    EXPECT_TRUE(late.animator->isInState("Taunt"));
}

struct ConditionCase {
    bool run;
    float movementSpeed;
    bool walks;
};

// Each failing row breaks one condition: 0.05 is not above the 0.1 limit, and in the last row Run
// is off while the speed is high enough.
TEST(AnimatorTransitions, AllConditionsOfATransitionMustHold) {
    const ConditionCase cases[] = {
        {true, 1.0f, true},
        {true, 0.05f, false},
        {false, 1.0f, false},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.run << " " << c.movementSpeed);
        Rig rig;
        rig.animator->setController(fighter());
        rig.animator->setBool(engine::Name("Run"), c.run);
        rig.animator->setFloat(engine::Name("MovementSpeed"), c.movementSpeed);
        rig.frames(2);
        EXPECT_EQ(rig.animator->isInState("Walk"), c.walks);
        // Unlike a trigger, a bool or float keeps its value after a transition has tested it.
        EXPECT_EQ(rig.animator->getBool(engine::Name("Run")), c.run);
        EXPECT_FLOAT_EQ(rig.animator->getFloat(engine::Name("MovementSpeed")), c.movementSpeed);
    }
}

TEST(AnimatorTransitions, IntConditionsCompare) {
    Rig rig;
    auto c = std::make_shared<AnimatorController>();
    c->addInt("Combo", 0);
    c->state("Idle", still("idle", 1.0f, 0.0f, true));
    c->state("Finisher", still("finisher", 1.0f, 0.0f));
    c->transition("Idle", "Finisher").whenInt("Combo", ConditionMode::Equals, 3);
    rig.animator->setController(c);
    // One below the target, to show that Equals doesn't accept a value that is merely close.
    rig.animator->setInteger(engine::Name("Combo"), 2);
    rig.frames(1);
    EXPECT_TRUE(rig.animator->isInState("Idle"));
    rig.animator->setInteger(engine::Name("Combo"), 3);
    rig.frames(1);
    EXPECT_TRUE(rig.animator->isInState("Finisher"));
    EXPECT_EQ(rig.animator->getInteger(engine::Name("Combo")), 3);
}

TEST(AnimatorTransitions, BlendFadesFromTheLastPose) {
    Rig rig;
    auto c = std::make_shared<AnimatorController>();
    c->state("Idle", still("idle", 1.0f, 0.0f, true));
    c->state("Guard", still("guard", 1.0f, 90.0f, true));
    c->transition("Idle", "Guard").whenBool("Defend", true).blend(0.2f);
    rig.animator->setController(c);
    rig.world.step(0.1f);
    rig.animator->setBool(engine::Name("Defend"), true);
    // The blend starts in this frame and gets its whole 0.1 s, half of the 0.2 s, so the arm is
    // halfway between 0 and 90 degrees.
    rig.world.step(0.1f);
    // The state being blended to counts as current from the first frame of the blend.
    EXPECT_TRUE(rig.animator->isInState("Guard"));
    EXPECT_TRUE(rig.animator->isInTransition());
    EXPECT_NEAR(yawDegrees(rig.arm->transform().localRotation()), 45.0f, 0.01f);
    // Now 0.25 s have passed since the switch, so the blend is over and only the new state's pose
    // is left.
    rig.world.step(0.15f);
    EXPECT_FALSE(rig.animator->isInTransition());
    EXPECT_NEAR(yawDegrees(rig.arm->transform().localRotation()), 90.0f, 0.01f);
}

TEST(AnimatorTransitions, PlayAndCrossFadeSwitchByName) {
    Rig rig;
    rig.animator->setController(fighter());
    rig.frames(1);
    EXPECT_TRUE(rig.animator->play("Kick", 0.5f));
    // No frame has run since play(): called from outside a hook or event handler, it switches at
    // once.
    EXPECT_TRUE(rig.animator->isInState("Kick"));
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.5f, 1e-6f);
    EXPECT_TRUE(rig.animator->crossFade("Idle", 0.1f));
    EXPECT_TRUE(rig.animator->isInTransition());
    EXPECT_FALSE(rig.animator->play("Backflip"));
    // A name that isn't found makes play() return false and leaves the current state alone.
    EXPECT_TRUE(rig.animator->isInState("Idle"));
    EXPECT_TRUE(Log::containsSubstring("Animator on 'Model': state 'Backflip' does not exist"));
}

TEST(AnimatorTransitions, ControllerSwapStartsTheNewDefaultState) {
    Rig rig;
    rig.animator->setController(fighter());
    rig.animator->setBool(engine::Name("Run"), true);
    rig.animator->setTrigger(engine::Name("Punch1"));
    rig.frames(1);
    ASSERT_TRUE(rig.animator->isInState("Punch1"));

    auto gun = std::make_shared<AnimatorController>("gun");
    // Run exists in both controllers and was set to true under the first, so the check below can
    // tell a fresh value from one carried over.
    gun->addBool("Run", false).addTrigger("Shoot");
    gun->state("GunIdle", still("gun_idle", 1.0f, -60.0f, true));
    gun->state("Shoot", still("shoot", 0.2f, -80.0f));
    gun->transition("GunIdle", "Shoot").whenTrigger("Shoot");
    rig.animator->setController(gun);
    // The swap takes effect inside setController, before any frame.
    EXPECT_EQ(rig.animator->currentStateName(), "GunIdle");
    EXPECT_FALSE(
        rig.animator->getBool(engine::Name("Run")));  // parameters start from the new controller
    // The parameter set is replaced as a whole, not merged, so names known only to the old
    // controller are gone.
    EXPECT_FALSE(rig.animator->hasParameter(engine::Name("Punch1")));
    rig.frames(1);
    EXPECT_NEAR(yawDegrees(rig.arm->transform().localRotation()), -60.0f, 0.01f);
    rig.animator->setTrigger(engine::Name("Shoot"));
    rig.frames(1);
    EXPECT_TRUE(rig.animator->isInState("Shoot"));

    // Handing over the same controller again does not restart it.
    rig.animator->setController(gun);
    // A restart would have put the animator back in GunIdle, so code may hand over its controller
    // repeatedly without cutting off the current state.
    EXPECT_TRUE(rig.animator->isInState("Shoot"));
}

TEST(AnimatorTransitions, UnknownParametersAndKindMismatchesAreReportedOnce) {
    Rig rig;
    rig.animator->setController(fighter());
    for (int i = 0; i < 3; ++i)
        rig.animator->setTrigger(engine::Name("Backflip"));
    // 2.0 is not turned into true: a setter of the wrong kind is reported and changes nothing,
    // which is why Run reads false below.
    rig.animator->setFloat(engine::Name("Run"), 2.0f);
    // Three identical calls leave one message, so a mistake made each frame doesn't flood the log.
    EXPECT_EQ(Log::count("Animator on 'Model': parameter 'Backflip' does not exist"), 1u);
    EXPECT_TRUE(Log::containsSubstring("setFloat on 'Run', which is a bool parameter"));
    EXPECT_FALSE(rig.animator->getBool(engine::Name("Run")));
    rig.frames(2);
    EXPECT_TRUE(rig.animator->isInState("Idle"));
}

TEST(AnimatorControllerChecks, MistakesAreLoggedAndTheTransitionNeverFires) {
    Log::setEcho(false);
    Log::clear();
    auto c = std::make_shared<AnimatorController>("broken");
    c->addBool("Run");
    c->state("Idle", still("idle", 1.0f, 0.0f, true));
    c->state("Walk", still("walk", 1.0f, 0.0f, true));
    // The target state doesn't exist. The next line tests a parameter declared as a bool as if it
    // were a trigger.
    c->transition("Idle", "Fly").whenTrigger("Fly");
    c->transition("Idle", "Walk").whenTrigger("Run");
    // Both mistakes are reported while the controller is being built, before any animator uses it.
    EXPECT_TRUE(Log::containsSubstring("names the unknown state 'Fly'"));
    EXPECT_TRUE(Log::containsSubstring("tests 'Run' as a trigger, but it is a bool"));
    Rig rig;
    rig.animator->setController(c);
    // With Run true, a transition that fell back to testing it as a bool would go to Walk, so
    // staying in Idle shows that it is dead.
    rig.animator->setBool(engine::Name("Run"), true);
    rig.frames(3);
    EXPECT_TRUE(rig.animator->isInState("Idle"));
}

TEST(AnimatorTransitions, StatesThatHandOverInstantlyDoNotHang) {
    Rig rig;
    auto c = std::make_shared<AnimatorController>();
    c->state("A", still("a", 1.0f, 0.0f));
    c->state("B", still("b", 1.0f, 0.0f));
    // An exit time of 0 is reached the moment a state is entered, so each state hands over at once
    // to the other. Without a limit on switches per frame, a single step would go round for ever.
    c->transition("A", "B").exitTime(0.0f);
    c->transition("B", "A").exitTime(0.0f);
    rig.animator->setController(c);
    rig.frames(3);
    // Which of the two states the animator stops in is left open; the test needs the frames to
    // return and some state to be current.
    EXPECT_FALSE(rig.animator->currentStateName().empty());
}

}  // namespace
