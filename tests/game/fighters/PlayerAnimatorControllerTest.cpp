// The player's animator controller: every attack record has its state and clip, the clip
// lasts the record's duration and carries its events where the blow lands, and the
// parameters the fight rules set drive the states they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/fighters/AttackClips.h"
#include "game/fighters/FighterDataReader.h"
#include "game/fighters/PlayerAnimatorController.h"
#include "game/rigs/HumanoidRig.h"
#include "game/rigs/RigJoints.h"

namespace {

using engine::AnimatorController;
using engine::ParameterType;

// Checks the animator controllers built from the fighters' data, first at rest and then in motion.
// The roster is read once on first use and shared by the tests. The first three tests build
// controllers and inspect their states, clips, events, parameters and transitions without running
// a world. The last two put a controller on a humanoid model in a world, set parameters as the
// fight rules would, advance the time and look at the current state. There the recorder component
// sits on the same object as the animator, so the clips' events reach it and can be counted and
// timed.
const FighterRoster& roster() {
    static const FighterRoster r = readFighterRoster(kFightersDataFile, gameFighterNameChecks());
    return r;
}

// Times come back in the order the clip stores its events, and callers read front() as the first
// and back() as the last. An operation the clip does not carry gives an empty vector.
std::vector<float> eventTimes(const engine::AnimationClip& clip, std::string_view op) {
    std::vector<float> out;
    for (const engine::AnimationEvent& e : clip.events())
        if (e.operation == engine::Name(op)) out.push_back(e.time);
    return out;
}

// Which states a trigger leads to.
std::set<std::string> targetsOf(const AnimatorController& c, std::string_view trigger) {
    // A set, so several transitions into one state count once, and callers can compare the result
    // with the exact targets they expect.
    std::set<std::string> out;
    // Conditions refer to parameters by index, so the name is looked up once and the loop compares
    // numbers.
    const int p = c.findParameter(engine::Name(trigger));
    for (const engine::AnimatorTransition& t : c.transitions())
        for (const engine::AnimatorCondition& cond : t.conditions)
            if (cond.parameter == p && t.valid) out.insert(c.states()[t.to].name);
    return out;
}

// Hears the events the fight clips call on the fighter's model.
class FightEventRecorder : public engine::Component {
    KE_COMPONENT(FightEventRecorder, engine::Component)
  public:
    std::vector<std::pair<std::string, double>> calls;  // name, game time
    // Stamped with the world's running time, not the time within the clip, so a caller subtracts
    // the moment it set the trigger.
    void note(const char* name) { calls.emplace_back(name, world().time().time); }
    void Check4Hit() { note("Check4Hit"); }
    void Allow_Attack() { note("Allow_Attack"); }
    void SlowMoAttack() { note("SlowMoAttack"); }
    // Takes the string the event carries but records only that a sound was asked for, not which
    // one.
    void PlaySFX(std::string) { note("PlaySFX"); }
    int count(const std::string& name) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const auto& c) { return c.first == name; }));
    }
    // Ties the operation names written in the clips to the methods above. Each method notes the
    // same text that count() is asked for, so the spelling in the binding, the note and the clip
    // must agree. Operations left out here, such as Enable_Cameras, leave no entry in calls.
    static void bindOperations(engine::Operations<FightEventRecorder>& ops) {
        ops.bind<&FightEventRecorder::Check4Hit>(engine::Name("Check4Hit"))
            .bind<&FightEventRecorder::Allow_Attack>(engine::Name("Allow_Attack"))
            .bind<&FightEventRecorder::SlowMoAttack>(engine::Name("SlowMoAttack"))
            .bind<&FightEventRecorder::PlaySFX>(engine::Name("PlaySFX"));
    }
};

}  // namespace

TEST(PlayerController, EveryAttackHasItsClipOfTheRecordsLengthWithItsEvents) {
    for (const FighterData& f : roster().fighters) {
        // Emptied for each fighter, so the log check at the end of the loop body speaks only of
        // the clips built for this one.
        engine::Log::clear();
        engine::ControllerPtr c = buildPlayerController(f);
        const std::vector<SlottedAttack> attacks = slottedAttacks(f.attacks);
        // Equal counts show that no attack record is dropped when the attacks are sorted into
        // slots; otherwise the loop below would pass over it unnoticed.
        EXPECT_EQ(attacks.size(), f.attacks.all().size()) << f.name;
        for (const SlottedAttack& a : attacks) {
            const DamageObject& d = *a.record;
            SCOPED_TRACE(f.name + " " + d.animTrigger);
            const int s = c->findState(engine::Name(d.animTrigger));
            // A negative index means no such state. This has to be an ASSERT because s indexes the
            // states next; it ends the whole test, so later fighters are not looked at.
            ASSERT_GE(s, 0);
            const engine::ClipPtr& clip = c->states()[s].clip;
            ASSERT_TRUE(clip);
            EXPECT_FLOAT_EQ(clip->length(), d.duration);
            for (engine::Name op : requiredEvents(a.slot))
                EXPECT_FALSE(eventTimes(*clip, op.str()).empty()) << "no " << op.str();
            for (const engine::AnimationEvent& e : clip->events()) {
                EXPECT_GE(e.time, 0.0f);
                // Strictly less: an event placed exactly at the record's duration fails.
                EXPECT_LT(e.time, d.duration) << e.operation.str();
            }
            // Attacks end through their record's scheduled Ready; a clip Ready would cut the
            // next chain step short.
            EXPECT_TRUE(eventTimes(*clip, "Ready").empty());
            const std::vector<float> hits = eventTimes(*clip, "Check4Hit");
            if (a.slot == AttackSlot::JumpKick) {
                EXPECT_TRUE(hits.empty()) << "the jump kick tests for hits itself";
                // The checks below read the first and last hit, which a clip without Check4Hit
                // does not have.
                continue;
            }
            ASSERT_FALSE(hits.empty());
            // Only the first blow is tied to the record. With a hitTime of 0.30, a first Check4Hit
            // from about 0.29 to 0.31 passes; further blows may come later.
            EXPECT_NEAR(hits.front(), d.hitTime, 0.01f) << "the record's hitTime is where it lands";
            const std::vector<float> slow = eventTimes(*clip, "SlowMoAttack");
            const std::vector<float> allow = eventTimes(*clip, "Allow_Attack");
            ASSERT_EQ(slow.size(), 1u);
            ASSERT_EQ(allow.size(), 1u);
            // Slow motion may start together with the first blow but not after it.
            EXPECT_LE(slow.front(), hits.front());
            EXPECT_GT(allow.front(), hits.back()) << "buttons re-open after the last blow";
            if (a.slot == AttackSlot::Boxing) {
                EXPECT_LT(eventTimes(*clip, "Enable_Cameras").front(), hits.front());
                EXPECT_GT(eventTimes(*clip, "OFF_ScondCamera").front(), hits.back());
            }
            if (a.slot == AttackSlot::Grab) {
                const std::vector<float> letGo =
                    eventTimes(*clip, "Check_For_Grab_Make_Idle_ENEMY_PLAYER");
                ASSERT_EQ(letGo.size(), 1u);
                EXPECT_GT(letGo.front(), hits.back()) << "the grab lets go after its blow";
            }
            if (a.slot == AttackSlot::MagicKick) {
                // Here hits.front() and hits.back() differ, so the hand-back events below must
                // wait for the last of several blows.
                EXPECT_GT(hits.size(), 1u);
                // The gathering poses the victim, then hands over to the kick.
                const int charge = c->findState(engine::Name(kMagicKickChargeState));
                ASSERT_GE(charge, 0);
                const engine::AnimationClip& gathering = *c->states()[charge].clip;
                ASSERT_EQ(eventTimes(gathering, "Set_Enemy_Pose_For_Magic_Kick").size(), 1u);
                ASSERT_EQ(eventTimes(gathering, "Call_DOAttack").size(), 1u);
                EXPECT_LT(eventTimes(gathering, "Set_Enemy_Pose_For_Magic_Kick").front(),
                          eventTimes(gathering, "Call_DOAttack").front());
                EXPECT_GT(eventTimes(*clip, "Reset_After_Magic_Kick").front(), hits.back());
                EXPECT_GT(eventTimes(*clip, "Make_Enemy_Idle_If_Not_Attacked").front(),
                          hits.back());
                // It travels forward, along the facing (the hand-over maps -x to the facing).
                EXPECT_LT(clip->rootMotionPerPass().x, -1.0f);
            }
        }
        EXPECT_FALSE(engine::Log::containsSubstring("Animation clip")) << f.name;
    }
}

TEST(PlayerController, TheShootingControllerAddsTheShotThatFiresTheBullet) {
    for (const FighterData& f : roster().fighters) {
        // The shot belongs to the gun, not to a fighter's own attacks, so the same record is
        // expected in every fighter's shooting controller.
        const DamageObject& shot = roster().gun.attack;
        engine::ControllerPtr gun = buildGunController(f, roster().gun);
        const int s = gun->findState(engine::Name(shot.animTrigger));
        ASSERT_GE(s, 0) << f.name;
        const engine::ClipPtr& clip = gun->states()[s].clip;
        EXPECT_FLOAT_EQ(clip->length(), shot.duration);
        ASSERT_EQ(eventTimes(*clip, "SpawnProjectile").size(), 1u);
        EXPECT_NEAR(eventTimes(*clip, "SpawnProjectile").front(), shot.hitTime, 0.01f);
        EXPECT_TRUE(eventTimes(*clip, "Check4Hit").empty()) << "the bullet does the hitting";
        // Everything else plays as in the fighting controller.
        engine::ControllerPtr fist = buildPlayerController(f);
        // One state more, and the next check shows that the fighting controller lacks the shot, so
        // the shot accounts for the difference.
        EXPECT_EQ(gun->states().size(), fist->states().size() + 1);
        EXPECT_LT(fist->findState(engine::Name(shot.animTrigger)), 0);
    }
}

TEST(PlayerController, EveryParameterTheRulesSetIsDeclaredAndLeadsSomewhere) {
    for (const FighterData& f : roster().fighters) {
        engine::ControllerPtr c = buildPlayerController(f);
        // The reactions and the attack triggers go through one loop, so a new attack record is
        // covered without touching this test.
        std::vector<std::string> triggers = playerReactionTriggers();
        for (const DamageObject* d : f.attacks.all())
            triggers.push_back(d->animTrigger);
        for (const std::string& t : triggers) {
            const int p = c->findParameter(engine::Name(t));
            ASSERT_GE(p, 0) << t;
            EXPECT_EQ(c->parameters()[p].type, ParameterType::Trigger) << t;
            EXPECT_FALSE(targetsOf(*c, t).empty()) << t << " moves to no state";
        }
        for (const std::string& b : playerBools()) {
            const int p = c->findParameter(engine::Name(b));
            ASSERT_GE(p, 0) << b;
            EXPECT_EQ(c->parameters()[p].type, ParameterType::Bool) << b;
        }
        const int speed = c->findParameter(engine::Name("MovementSpeed"));
        ASSERT_GE(speed, 0);
        EXPECT_EQ(c->parameters()[speed].type, ParameterType::Float);
        // targetsOf() skips invalid transitions, so a broken one could hide behind a good one with
        // the same trigger; this loop catches it.
        for (const engine::AnimatorTransition& t : c->transitions())
            EXPECT_TRUE(t.valid);
        EXPECT_EQ(targetsOf(*c, "Hit1"), std::set<std::string>{"Hit1"});
        // The trigger's name differs from its state's here, unlike the attacks, where animTrigger
        // names both.
        EXPECT_EQ(targetsOf(*c, "idle_vorn"), std::set<std::string>{"Idle"});
    }
}

TEST(PlayerController, TheFightersModelPlaysWhatTheRulesAskFor) {
    engine::Log::setEcho(false);
    engine::Log::clear();
    const FighterData& f = *roster().find(1);
    engine::World world;
    engine::SceneObject* unit = world.createObject("Player");
    engine::SceneObject* model = buildHumanoid(world, f.look, unit);
    auto* recorder = model->addComponent<FightEventRecorder>();
    auto* animator = model->addComponent<engine::Animator>();
    animator->setController(buildPlayerController(f));
    auto frames = [&](float seconds) { world.advance(seconds); };

    frames(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // A jab lands once at its hit time and the fighter is back in the stance after it.
    const DamageObject& jab = f.attacks.PunchCombo[0];
    // Taken before the trigger is set, so the recorded hit can be measured from the start of the
    // jab.
    const double start = world.time().time;
    animator->setTrigger(engine::Name(jab.animTrigger));
    frames(0.05f);
    EXPECT_EQ(animator->currentStateName(), jab.animTrigger);
    // With the 0.05 s above, this makes the duration plus 0.2 s since the trigger, which leaves
    // room to blend back into the stance.
    frames(jab.duration + 0.15f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    ASSERT_EQ(recorder->count("Check4Hit"), 1);
    EXPECT_EQ(recorder->count("Allow_Attack"), 1);
    for (const auto& [name, time] : recorder->calls) {
        if (name == "Check4Hit") {
            // Wider than the 0.01 allowed on the clip itself, because the event is heard on a
            // frame and the state is entered on one too.
            EXPECT_NEAR(time - start, jab.hitTime, 0.05);
        }
    }

    // Walking, running, guarding.
    animator->setFloat(engine::Name("MovementSpeed"), 3.0f);
    frames(0.3f);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    animator->setBool(engine::Name("Run"), true);
    frames(0.3f);
    EXPECT_EQ(animator->currentStateName(), "Run");
    // Both are cleared before any frame runs, so the fighter must come from Run to Idle within the
    // same 0.3 s.
    animator->setBool(engine::Name("Run"), false);
    animator->setFloat(engine::Name("MovementSpeed"), 0.0f);
    frames(0.3f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->setBool(engine::Name("Defend"), true);
    frames(0.2f);
    EXPECT_EQ(animator->currentStateName(), "Defend");
    animator->setBool(engine::Name("Defend"), false);
    frames(0.3f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // A jump: up, in the air, landing once the jump is over and the feet are down.
    animator->setBool(engine::Name("JumpInProgress"), true);
    animator->setTrigger(engine::Name("JumpUp"));
    frames(0.05f);
    EXPECT_EQ(animator->currentStateName(), "JumpUp");
    animator->setBool(engine::Name("isGrounded"), false);
    frames(0.4f);
    EXPECT_EQ(animator->currentStateName(), "JumpAir");
    animator->setTrigger(engine::Name(f.attacks.JumpKickData.animTrigger));
    frames(1.0f);
    EXPECT_EQ(animator->currentStateName(), f.attacks.JumpKickData.animTrigger)
        << "the jump kick holds until landing";
    animator->setBool(engine::Name("JumpInProgress"), false);
    animator->setBool(engine::Name("isGrounded"), true);
    frames(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Land");
    frames(0.4f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // Knocked down, lying, getting up.
    for (const char* step : {"KnockDown_Up", "KnockDown_Down", "KnockDown_End"}) {
        animator->setTrigger(engine::Name(step));
        frames(0.8f);
        EXPECT_EQ(animator->currentStateName(), step) << "each phase holds until the next";
    }
    animator->setTrigger(engine::Name("StandUp"));
    frames(0.1f);
    EXPECT_EQ(animator->currentStateName(), "StandUp");
    // 0.1 s has already run, so Idle is expected 0.3 s after the stand-up time at the latest.
    frames(f.toughness.KnockdownStandUpTime + 0.2f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->setBool(engine::Name("Death"), true);
    frames(2.0f);
    EXPECT_EQ(animator->currentStateName(), "Death");
    // The log was cleared at the start, so this covers every parameter set in the whole test.
    EXPECT_FALSE(engine::Log::containsSubstring("Animator on")) << "every parameter is known";
}

// The last enemy down: each fighter plays a celebration of its own and holds it to the end.
TEST(PlayerController, TheWinTriggerPlaysTheFightersOwnCelebrationAndHoldsIt) {
    engine::Log::setEcho(false);
    std::vector<std::vector<glm::quat>> poses;  // the right arm and the thighs, a few moments
    for (const FighterData& f : roster().fighters) {
        SCOPED_TRACE(f.name);
        engine::World world;
        engine::SceneObject* unit = world.createObject("Player");
        engine::SceneObject* model = buildHumanoid(world, f.look, unit);
        auto* recorder = model->addComponent<FightEventRecorder>();
        auto* animator = model->addComponent<engine::Animator>();
        animator->setController(buildPlayerController(f));
        world.advance(0.2f);
        animator->setTrigger(engine::Name("WonBattle"));
        world.advance(0.05f);
        ASSERT_EQ(animator->currentStateName(), "WonBattle");
        const engine::AnimationClip& flourish = *animator->currentState()->clip;
        EXPECT_GT(flourish.length(), 1.0f) << "long enough to be seen";
        EXPECT_FALSE(flourish.loop());
        std::vector<glm::quat> sampled;
        // Fractions of each clip's own length, so flourishes of different lengths are compared at
        // matching moments. The joints taken are both upper arms and the right upper leg, in the
        // order the clip lists its tracks.
        for (float t : {0.25f, 0.5f, 1.0f})
            for (const engine::JointTrack& track : flourish.tracks())
                if (track.path == rig::kUpperArmR || track.path == rig::kUpperLegR ||
                    track.path == rig::kUpperArmL)
                    sampled.push_back(
                        engine::sampleRotation(track.rotations, t * flourish.length()));
        poses.push_back(sampled);

        // 0.05 s of the flourish has already played, so this runs just past its end into whatever
        // state follows.
        world.advance(flourish.length());
        EXPECT_GE(recorder->count("PlaySFX"), 1) << "the flourish is heard";
        // The holding state's name is not fixed by the test; it must only loop, differ from Idle
        // and still be current 4 s later.
        const std::string held = animator->currentStateName();
        EXPECT_NE(held, "Idle");
        EXPECT_TRUE(animator->currentState()->loops()) << held;
        world.advance(4.0f);
        EXPECT_EQ(animator->currentStateName(), held) << "the celebration lasts to the end";
    }
    ASSERT_EQ(poses.size(), 3u);
    auto apart = [](const std::vector<glm::quat>& a, const std::vector<glm::quat>& b) {
        // The largest difference over all samples, so one joint at one moment is enough to tell
        // two celebrations apart. The absolute value is needed because q and -q are the same
        // rotation. For unit quaternions the dot product is the cosine of half the angle between
        // them: the limit of 0.05 means a dot below 0.95, about 36 degrees. Two empty lists give 0
        // and fail the check.
        float most = 0.0f;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            most = std::max(most, 1.0f - std::abs(glm::dot(a[i], b[i])));
        return most;
    };
    // Starting j after i compares each pair once and no fighter with itself: 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < poses.size(); ++i)
        for (std::size_t j = i + 1; j < poses.size(); ++j)
            EXPECT_GT(apart(poses[i], poses[j]), 0.05f) << i << " and " << j << " celebrate alike";
}
