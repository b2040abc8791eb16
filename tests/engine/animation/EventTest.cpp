// Animation events: once per pass over their time, in game time, never while paused or
// disabled, and safe when a handler changes the animator's state.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/animation/AnimationTestRig.h"

using namespace engine;
using animtest::Rig;

namespace {

// Idle loops; "Punch1" plays a 0.5 s punch whose hit lands at 0.2 s and ends at 0.45 s.
std::shared_ptr<AnimatorController> puncher(float punchSpeed = 1.0f) {
    // Idle is added first and is the state the animator starts in. Its clip has no events, so
    // calls recorded under this controller come from the punch. The "Punch1" trigger needs no
    // separate declaration: testing it in whenTrigger is enough for setTrigger to find it.
    auto c = std::make_shared<AnimatorController>("puncher");
    c->state("Idle", ClipBuilder("idle", 1.0f).loop());
    // The last key is at 0.2 s, so the arm holds 90 degrees from the hit to the end of the clip.
    c->state("Punch1", ClipBuilder("punch1", 0.5f)
                           .key("UpperArm.R", 0.0f, euler(0, 0, 0))
                           .key("UpperArm.R", 0.2f, euler(0, 90, 0))
                           .event(0.2f, engine::Name("Check4Hit"))
                           .event(0.45f, engine::Name("Ready")))
        .speed(punchSpeed);
    c->transition("Idle", "Punch1").whenTrigger("Punch1");
    c->transition("Punch1", "Idle").onClipEnd();
    return c;
}

TEST(AnimationEvents, AttackEventsFireOnceEachAtTheirTimes) {
    Rig rig;
    rig.animator->setController(puncher());
    rig.animator->setTrigger(engine::Name("Punch1"));
    // Read before any frame runs, so that the differences below count frames from the start of the
    // punch.
    const std::uint64_t start = rig.world.time().frameCount;  // the punch starts next frame
    // A full second is twice the length of the punch, so an event that fired again would show up
    // in the list.
    rig.frames(60);
    ASSERT_EQ(rig.recorder->names(), (std::vector<std::string>{"Check4Hit", "Ready"}));
    // At 60 frames a second: 0.2 s is the 12th frame, 0.45 s the 27th.
    EXPECT_NEAR(double(rig.recorder->calls[0].frame - start), 12.0, 1.0);
    // 0.2 s x 60 = 12 and 0.45 s x 60 = 27. One frame of slack allows for rounding when many small
    // steps are added up.
    EXPECT_NEAR(double(rig.recorder->calls[1].frame - start), 27.0, 1.0);
}

TEST(AnimationEvents, OneLongFrameFiresEveryEventItStepsOver) {
    Rig rig;
    rig.animator->setController(puncher());
    rig.animator->setTrigger(engine::Name("Punch1"));
    // The trigger is taken at the start of the frame, so the punch gets the whole third of a
    // second: 0.333 s is past the hit at 0.2 but short of the event at 0.45.
    rig.world.step(1.0f / 3.0f);
    EXPECT_EQ(rig.recorder->names(), (std::vector<std::string>{"Check4Hit"}));
    rig.world.step(1.0f / 3.0f);  // over the end event and out of the clip
    // The second step would bring the punch to 0.667 s, past its end at 0.5. Ready must fire
    // before the clip-end transition leaves the state, or it would be lost.
    EXPECT_EQ(rig.recorder->names(), (std::vector<std::string>{"Check4Hit", "Ready"}));
    EXPECT_TRUE(rig.animator->isInState("Idle"));

    Rig both;
    both.animator->setController(puncher());
    // The second argument is a share of the clip and not seconds: 0.1 / 0.5 = 0.2 starts the punch
    // 0.1 s in.
    both.animator->play("Punch1", 0.1f / 0.5f);
    both.world.step(1.0f / 3.0f);  // 0.1 -> 0.433: over the hit
    both.world.step(0.05f);        // 0.433 -> 0.483: over the end
    // About 0.017 s of the punch is left. These frames finish it and go on into Idle, which must
    // not repeat either event.
    both.frames(30);
    EXPECT_EQ(both.recorder->names(), (std::vector<std::string>{"Check4Hit", "Ready"}));
}

TEST(AnimationEvents, EventsFollowTheTimeScale) {
    // Returns the number of the frame in which the hit fired, or -1 if it didn't come within 200
    // frames. Each call builds its own Rig, so the two runs share no time or state.
    auto framesUntilHit = [](float timeScale) {
        Rig rig;
        rig.world.time().timeScale = timeScale;
        rig.animator->setController(puncher());
        rig.animator->setTrigger(engine::Name("Punch1"));
        for (int frame = 1; frame <= 200; ++frame) {
            rig.frames(1);
            if (rig.recorder->count("Check4Hit") > 0) return frame;
        }
        return -1;
    };
    const int normal = framesUntilHit(1.0f);
    const int slow = framesUntilHit(0.3f);
    // Both runs must have seen the hit before the ratio means anything; this also keeps the
    // division below away from -1.
    ASSERT_GT(normal, 0);
    ASSERT_GT(slow, 0);
    // At 0.3 a frame moves the clip 0.005 s, so the hit takes about 40 frames instead of 12, a
    // ratio of 3.33. The tolerance covers either count being a frame off.
    EXPECT_NEAR(double(slow) / normal, 1.0 / 0.3, 0.3);
}

TEST(AnimationEvents, EventsFollowStateAndAnimatorSpeed) {
    struct Case {
        float stateSpeed;
        float animatorSpeed;
        int hitFrame;  // the hit lands 0.2 s into the clip; -1: never within 60 frames
    };
    const Case cases[] = {{1.0f, 1.0f, 12}, {2.0f, 1.0f, 6}, {1.0f, 0.5f, 24}, {1.0f, 0.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stateSpeed << " x " << c.animatorSpeed);
        Rig rig;
        rig.animator->speed = c.animatorSpeed;
        rig.animator->setController(puncher(c.stateSpeed));
        rig.animator->setTrigger(engine::Name("Punch1"));
        int hit = -1;
        // The loop stops at the first hit, so `hit` holds the earliest frame and stays -1 when
        // nothing fired.
        for (int frame = 1; frame <= 60 && hit < 0; ++frame) {
            rig.frames(1);
            if (rig.recorder->count("Check4Hit") > 0) hit = frame;
        }
        if (c.hitFrame < 0) {
            EXPECT_EQ(hit, -1);
        } else {
            EXPECT_NEAR(hit, c.hitFrame, 1);
        }
    }
}

TEST(AnimationEvents, NothingFiresOrMovesWhilePaused) {
    Rig rig;
    rig.animator->setController(puncher());
    rig.animator->setTrigger(engine::Name("Punch1"));
    // Ten frames are 0.167 s, and the hit is due at 0.2.
    rig.frames(10);  // just before the hit
    const float normalized = rig.animator->normalizedTime();
    rig.world.time().timeScale = 0.0f;
    // Two seconds of frames would be enough to finish the punch if paused frames still moved the
    // clip.
    rig.frames(120);
    EXPECT_EQ(rig.recorder->calls.size(), 0u);
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), normalized);
    rig.world.time().timeScale = 1.0f;
    rig.frames(60);
    // The punch picks up where it stopped, so both events come once each.
    EXPECT_EQ(rig.recorder->names(), (std::vector<std::string>{"Check4Hit", "Ready"}));
}

TEST(AnimationEvents, StateStartedWhilePausedShowsItsPoseButWaitsToFire) {
    Rig rig;
    rig.world.time().timeScale = 0.0f;
    rig.animator->setController(puncher());
    // 0.42 of 0.5 s is 0.21 s. Starting beyond an event's time does not fire it, which is why the
    // hit is missing from the final list.
    rig.animator->play("Punch1", 0.42f);  // at the hit pose, just past the hit
    rig.frames(3);
    // The pose is written even though no time passes; otherwise a state started during a pause
    // would stay invisible until the pause ended.
    EXPECT_NEAR(animtest::yawDegrees(rig.arm->transform().localRotation()), 90.0f, 0.01f);
    EXPECT_TRUE(rig.recorder->calls.empty());
    rig.world.time().timeScale = 1.0f;
    rig.frames(30);
    EXPECT_EQ(rig.recorder->names(), (std::vector<std::string>{"Ready"}));
}

TEST(AnimationEvents, DisabledAnimatorNeitherAdvancesNorFires) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Rig rig;
        rig.animator->keepStateOnDisable = keep;
        rig.animator->setController(puncher());
        rig.animator->setTrigger(engine::Name("Punch1"));
        // One frame uses up the trigger and enters the punch, with both events still to come.
        rig.frames(1);
        const glm::quat pose = rig.arm->transform().localRotation();
        rig.animator->setEnabled(false);
        rig.frames(60);
        EXPECT_TRUE(rig.recorder->calls.empty());
        // Disabling alone doesn't reset anything: the state can still be read and the pose stays
        // on the joints in both cases. The choice between the two is made on enabling.
        EXPECT_TRUE(rig.animator->isInState("Punch1"));
        EXPECT_EQ(rig.arm->transform().localRotation(), pose);
        // Enabled again it either resumes the punch or starts over from idle.
        rig.animator->setEnabled(true);
        // Checked before another frame runs, so the reset has to happen inside setEnabled(true).
        // Without keepStateOnDisable the trigger is already spent, so Idle stays and no events
        // follow.
        EXPECT_EQ(rig.animator->currentStateName(), keep ? "Punch1" : "Idle");
        rig.frames(60);
        const std::vector<std::string> expected =
            keep ? std::vector<std::string>{"Check4Hit", "Ready"} : std::vector<std::string>{};
        EXPECT_EQ(rig.recorder->names(), expected);
    }
}

TEST(AnimationEvents, InactiveModelFiresNothing) {
    Rig rig;
    rig.animator->setController(puncher());
    rig.animator->setTrigger(engine::Name("Punch1"));
    rig.frames(1);
    rig.model->setActive(false);
    rig.frames(60);
    EXPECT_TRUE(rig.recorder->calls.empty());
    // The animator on an inactive model is no longer counted by the system, rather than being
    // counted and skipped.
    EXPECT_EQ(rig.world.system<AnimationSystem>().animatorCount(), 0u);
}

TEST(AnimationEvents, LoopingStateFiresEachPassEvenWithinOneFrame) {
    // Looping comes from the clip, or from the state overriding a one-shot clip.
    for (bool stateLoops : {false, true}) {
        SCOPED_TRACE(stateLoops);
        Rig rig;
        auto c = std::make_shared<AnimatorController>();
        // The clip itself loops only in the first case. In the second it is a one-shot, and the
        // state's own loop(true) has to win.
        ClipPtr run = ClipBuilder("run", 0.1f)
                          .loop(!stateLoops)
                          .event(0.0f, engine::Name("Start_Work"))
                          .event(0.05f, engine::Name("Step"));
        if (stateLoops) {
            c->state("Run", run).loop(true);
        } else {
            c->state("Run", run);
        }
        rig.animator->setController(c);
        rig.world.step(0.01f);  // entering the state fires its start event
        EXPECT_EQ(rig.recorder->names(), (std::vector<std::string>{"Start_Work"}));
        rig.world.step(0.3f);  // 0.01 -> 0.31: three more passes begin, three steps land
        // Steps land at 0.05, 0.15 and 0.25 s, new passes begin at 0.1, 0.2 and 0.3, and the calls
        // must come in time order across the passes. The 0.3 s step is below the limit on a
        // frame's length, so none of it is cut off.
        EXPECT_EQ(rig.recorder->names(),
                  (std::vector<std::string>{"Start_Work", "Step", "Start_Work", "Step",
                                            "Start_Work", "Step", "Start_Work"}));
    }
}

// At 1e6 one frame spans about 167,000 passes of the 0.1 s clip. At 1e18 it spans about 1.7e17,
// where adding 1 to a double no longer changes it, so a loop that counted passes one by one would
// never end.
TEST(AnimationEvents, AnyStepEndsTheFrameWithBoundedPasses) {
    // Steps so long that the pass numbers leave the doubles' whole numbers behind (past 2^53).
    for (const float timeScale : {1e6f, 1e18f, 3e38f}) {
        SCOPED_TRACE(timeScale);
        Rig rig;
        auto c = std::make_shared<AnimatorController>();
        c->state("Run", ClipBuilder("run", 0.1f).loop().event(0.05f, engine::Name("Step")));
        rig.animator->setController(c);
        // One ordinary frame enters the state before the time scale is raised.
        rig.world.step(0.01f);
        rig.world.time().timeScale = timeScale;
        rig.frames(5);
        // The limit holds for each frame, and five frames ran. The next check makes sure the limit
        // doesn't silence the event altogether.
        EXPECT_LE(rig.recorder->count("Step"), 5 * Animator::kMaxLoopPassesPerFrame);
        EXPECT_GT(rig.recorder->count("Step"), 0);
        EXPECT_TRUE(engine::Log::containsSubstring("loops too fast to fire each pass"));
    }
}

TEST(AnimationEvents, EventArgumentsReachTheOperation) {
    Rig rig;
    auto c = std::make_shared<AnimatorController>();
    c->state("Land", ClipBuilder("land", 0.3f).event(0.1f, engine::Name("PlaySFX"), "Drop"));
    rig.animator->setController(c);
    rig.frames(30);
    // The clip ends after 0.3 s and no transition leaves it, so the rest of the 30 frames must not
    // fire the event again.
    ASSERT_EQ(rig.recorder->calls.size(), 1u);
    EXPECT_EQ(rig.recorder->calls[0].argument, "Drop");
}

// A handler that changes state lets the rest of the frame's pass of the old state fire,
// each event once, and only then moves on.
TEST(AnimationEvents, HandlerChangingStateFinishesThePassFirst) {
    enum class How { Play, Trigger, Controller };
    for (How how : {How::Play, How::Trigger, How::Controller}) {
        SCOPED_TRACE(int(how));
        Rig rig;
        auto c = puncher();
        // An event at time 0 marks the moment the new state really starts. The "stunned" clip uses
        // the same name, so one expected list serves all three cases.
        c->state("Hit1", ClipBuilder("hit1", 1.0f).event(0.0f, engine::Name("Start_Work")));
        c->anyState("Hit1").whenTrigger("Hit1");
        auto other = std::make_shared<AnimatorController>("other");
        other->state("Stunned",
                     ClipBuilder("stunned", 1.0f).event(0.0f, engine::Name("Start_Work")));
        rig.animator->setController(c);
        // Reacts to the hit alone, so the change is asked for once, in the middle of a pass, while
        // Ready is still due.
        rig.recorder->onCall = [&](const std::string& name) {
            if (name != "Check4Hit") return;
            if (how == How::Play) rig.animator->play("Hit1");
            if (how == How::Trigger) rig.animator->setTrigger(engine::Name("Hit1"));
            if (how == How::Controller) rig.animator->setController(other);
        };
        // The long frame goes from 0.15 to 0.483 s: past Ready at 0.45 but short of the clip's end
        // at 0.5. The transition back to Idle therefore never competes with the change the handler
        // asked for.
        rig.animator->play("Punch1", 0.3f);  // 0.15 s in: the next long frame covers both events
        rig.world.step(1.0f / 3.0f);
        EXPECT_EQ(rig.recorder->names(), (std::vector<std::string>{"Check4Hit", "Ready"}));
        // The new state is already current at the end of this frame, but its event at time 0 is
        // not in the list until the next one.
        EXPECT_EQ(rig.animator->currentStateName(), how == How::Controller ? "Stunned" : "Hit1");
        rig.frames(1);
        EXPECT_EQ(rig.recorder->names(),
                  (std::vector<std::string>{"Check4Hit", "Ready", "Start_Work"}));
        // Half a second stays inside the new 1 s clips and gives the old state's events a chance
        // to turn up a second time.
        rig.frames(30);
        EXPECT_EQ(rig.recorder->count("Check4Hit"), 1);
        EXPECT_EQ(rig.recorder->count("Ready"), 1);
    }
}

TEST(AnimationEvents, HandlerDisablingTheAnimatorStopsThePass) {
    Rig rig;
    rig.animator->setController(puncher());
    rig.recorder->onCall = [&](const std::string& name) {
        if (name == "Check4Hit") rig.animator->setEnabled(false);
    };
    // The same stretch as in the test above, where a frame from 0.15 to 0.483 s covers both
    // events. Here only the disabling keeps Ready from firing.
    rig.animator->play("Punch1", 0.3f);
    rig.world.step(1.0f / 3.0f);
    EXPECT_EQ(rig.recorder->names(), (std::vector<std::string>{"Check4Hit"}));
}

}  // namespace
