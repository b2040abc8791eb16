/*
 * Checks the slow motion started from the camera: a call lowers the world's time scale, a wait
 * runs in real seconds, and the pace then returns to that of the game settings, or to 1 without
 * them. SlowMotionScene holds the camera and its component, and realSeconds() steps the world in
 * unscaled frames, so a test can tell real time from slowed game time. The other tests cut in on
 * the wait with a second call, a pause, a switched-off camera or the End_Anim message.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "level/CamSlowMotionDelay.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct SlowMotionScene : LevelTestScene {
    SlowMotionScene() {
        // The log is shared by all tests in the process, so lines from earlier ones would
        // otherwise spoil the exact count made further down.
        engine::Log::clear();
        cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        slow = cam->addComponent<CamSlowMotionDelay>();
        world.step(kFrame);
    }
    // Real seconds pass in frames of 1/60 s, whatever the game's pace.
    void realSeconds(float seconds) {
        // The small margin absorbs the rounding in the summed frame times, which could otherwise
        // add one frame too many. Half a second comes to 30 frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
            world.step(kFrame);
    }
    float timeScale() { return world.time().timeScale; }

    engine::SceneObject* cam;
    CamSlowMotionDelay* slow;
};

TEST(CamSlowMotionDelay, SlowsTheGameForRealSecondsThenRestoresThePace) {
    SlowMotionScene scene;
    scene.slow->StartSlowMotionDelay(0.5f);
    EXPECT_TRUE(engine::Log::contains("here in slow motion"));
    EXPECT_FLOAT_EQ(scene.timeScale(), 0.2f);
    const double gameStart = scene.world.time().time;
    // Just short of the 0.5 s asked for. Were the wait counted in game time, it would last 0.5 /
    // 0.2 = 2.5 real seconds and the pace would still be slow after the next 0.1 s.
    scene.realSeconds(0.45f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 0.2f);
    EXPECT_NEAR(scene.world.time().time - gameStart, 0.45 * 0.2, 1e-3);  // game time crawled
    scene.realSeconds(0.1f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 1.0f);
    EXPECT_FALSE(scene.slow->inSlowMotion());
}

TEST(CamSlowMotionDelay, ANewSlowMotionRestartsTheWaitFromNow) {
    SlowMotionScene scene;
    scene.slow->StartSlowMotionDelay(0.5f);
    scene.realSeconds(0.4f);
    scene.cam->sendMessage(engine::Name("StartSlowMotionDelay"), 0.5f);
    EXPECT_EQ(engine::Log::count("here in slow motion"), 2u);
    scene.realSeconds(0.4f);  // 0.8 s after the first: it would have ended
    EXPECT_FLOAT_EQ(scene.timeScale(), 0.2f);
    // The second call came at 0.4 s, so its wait ends at 0.9 s. This moves the clock from 0.8 s,
    // still slow, to 0.95 s, when the pace must be back.
    scene.realSeconds(0.15f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 1.0f);
}

TEST(CamSlowMotionDelay, RestoresThePaceOfTheGameSettings) {
    SlowMotionScene scene;
    // A pace of 0.8 differs from both the slow 0.3 and the plain 1, so finding it at the end shows
    // that it came from the settings.
    scene.world.system<engine::Resources>().registerJson("GameSettings", {{"timeScale", 0.8}});
    scene.slow->slowMotionTimeScale = 0.3f;
    scene.slow->StartSlowMotionDelay(0.2f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 0.3f);
    scene.realSeconds(0.25f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 0.8f);
}

TEST(CamSlowMotionDelay, APauseDuringSlowMotionStaysPaused) {
    SlowMotionScene scene;
    scene.slow->StartSlowMotionDelay(0.3f);
    // The wait runs in real time and so ends even while the game stands still. Its end must leave
    // the zero alone, or the game would run on behind the pause panel.
    scene.world.time().timeScale = 0.0f;  // the pause panel opens
    scene.realSeconds(1.0f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 0.0f);
    EXPECT_FALSE(scene.slow->inSlowMotion());
}

TEST(CamSlowMotionDelay, SwitchingTheCameraOffDoesNotLeaveTheGameSlowed) {
    SlowMotionScene scene;
    scene.slow->StartSlowMotionDelay(2.0f);
    scene.realSeconds(0.2f);
    scene.cam->setActive(false);  // a cinematic camera takes over
    // Checked without a step in between: switching off has to restore the pace at once, although
    // 1.8 s of the wait remain.
    EXPECT_FLOAT_EQ(scene.timeScale(), 1.0f);
    scene.cam->setActive(true);
    scene.realSeconds(0.5f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 1.0f);
}

TEST(CamSlowMotionDelay, EndAnimSwitchesOffTheCamerasOwnAnimator) {
    SlowMotionScene scene;
    auto* animator = scene.cam->addComponent<engine::Animator>();
    EXPECT_TRUE(scene.cam->sendMessage(engine::Name("End_Anim")));
    EXPECT_FALSE(animator->enabled());
}

TEST(CamSlowMotionDelay, EndAnimWithoutAnAnimatorOfItsOwnLeavesEverythingElseRunning) {
    SlowMotionScene scene;
    // Another animator under the camera (a cinematic rig) is none of End_Anim's business.
    engine::SceneObject* rig = scene.world.createObject("CutRig", scene.cam);
    auto* other = rig->addComponent<engine::Animator>();
    scene.slow->StartSlowMotionDelay(0.3f);
    EXPECT_TRUE(scene.cam->sendMessage(engine::Name("End_Anim")));
    EXPECT_TRUE(other->enabled());
    EXPECT_TRUE(scene.slow->inSlowMotion()) << "the slow motion runs on";
    scene.realSeconds(0.4f);
    EXPECT_FLOAT_EQ(scene.timeScale(), 1.0f);
}

}  // namespace
