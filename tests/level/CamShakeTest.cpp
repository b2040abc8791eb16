/*
 * Checks the camera shake in two layers: ShakeCurve as a plain function from time to offset, then
 * CamShake as a routine that writes curve samples into the camera's local position. ShakeScene
 * hangs the camera under a rig, so a shake shows as an offset from the rig, and rest is a local
 * position of zero. The scene tests start a shake, step the world by a fixed frame and read the
 * offset. The first sample is written within the call that starts the shake, so it can be read
 * before any step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/script/RoutineScheduler.h"
#include "level/CamShake.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct CurveCase {
    float time;
    float expected;
};

class ShakeCurveSamples : public ::testing::TestWithParam<CurveCase> {};

// Between keys the value is interpolated: 0.15 lies halfway from (0.1, 0) to (0.2, 1) and gives
// 0.5, while 0.35 lies three quarters of the way from 1 down to -1 and gives -0.5. Times outside
// the keys, such as -1 and 2, take the first or last value.
TEST_P(ShakeCurveSamples, JoinsKeysWithStraightLinesAndHoldsTheEnds) {
    const ShakeCurve curve{{{0.1f, 0.0f}, {0.2f, 1.0f}, {0.4f, -1.0f}}};
    EXPECT_NEAR(curve.evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(ShakeCurve, ShakeCurveSamples,
                         ::testing::Values(CurveCase{-1.0f, 0.0f}, CurveCase{0.1f, 0.0f},
                                           CurveCase{0.15f, 0.5f}, CurveCase{0.2f, 1.0f},
                                           CurveCase{0.3f, 0.0f}, CurveCase{0.35f, -0.5f},
                                           CurveCase{0.4f, -1.0f}, CurveCase{2.0f, -1.0f}));

TEST(ShakeCurve, WithoutKeysIsNoShake) {
    EXPECT_EQ(ShakeCurve{}.evaluate(0.3f), 0.0f);
}

// A frame of 1/64 s keeps the shake's running time exact in binary.
constexpr float kShakeFrame = 1.0f / 64.0f;

struct ShakeScene : LevelTestScene {
    ShakeScene() {
        rig = world.createObject("MC_gb");
        rig->transform().setPosition({1, 2, 10});
        cam = world.createObject("Main Camera", rig);
        shake = cam->addComponent<CamShake>();
        // Distinct straight lines per axis, so each sample is easy to predict.
        shake->camShakeX.keys = {{0.0f, 0.0f}, {1.0f, 1.0f}};
        shake->camShakeY.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
        shake->camShakeZ.keys = {{0.0f, 0.0f}, {1.0f, -2.0f}};
        world.step(kShakeFrame);
    }
    // Local and not world position, which would include the rig's own (1, 2, 10).
    glm::vec3 offset() const { return cam->transform().localPosition(); }

    engine::SceneObject* rig;
    engine::SceneObject* cam;
    CamShake* shake;
};

// With the usual length of 0.5 s, t steps by twice the frame time while t < 0.5: samples at
// t = 0, 1/32, 2/32, ... up to 15/32, then the camera is back at rest.
TEST(CamShake, OffsetsFollowTheCurvesScaledAndEndAtRest) {
    ShakeScene scene;
    scene.shake->multiplier = 2.0f;
    // The strength passed in is scaled by the multiplier, and 2 * 0.5 = 1 leaves the curve values
    // as they are. At t = 3/32, for example, the offset is (0.09375, 0.90625, -0.1875).
    scene.shake->Shake(0.5f);
    std::vector<float> sampled;
    // The loop can start because the Y curve begins at 1, which makes the very first offset
    // non-zero. The limit of 30 frames ends the test if the shake never settles.
    for (int frame = 0; frame < 30 && scene.offset() != glm::vec3(0.0f); ++frame) {
        const float t = static_cast<float>(sampled.size()) / 32.0f;
        const glm::vec3 o = scene.offset();
        EXPECT_NEAR(o.x, t, 1e-4f) << "sample " << sampled.size();
        EXPECT_NEAR(o.y, 1.0f - t, 1e-4f);
        EXPECT_NEAR(o.z, -2.0f * t, 1e-4f);
        sampled.push_back(t);
        scene.world.step(kShakeFrame);
    }
    EXPECT_EQ(sampled.size(), 16u);
    EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
    EXPECT_FALSE(scene.shake->isRoutineRunning(CamShake::kRoutineName));
    EXPECT_EQ(scene.rig->transform().position(), glm::vec3(1, 2, 10));
}

TEST(CamShake, FlatCurvesLeaveTheCameraStillAndAtRest) {
    ShakeScene scene;
    // Three forms of a flat curve: a single key, no keys at all, and two keys of equal value.
    scene.shake->camShakeX.keys = {{0.0f, 0.0f}};
    scene.shake->camShakeY.keys.clear();
    scene.shake->camShakeZ.keys = {{0.0f, 0.0f}, {1.0f, 0.0f}};
    scene.shake->DoShake(1.0f);
    // A shake of the usual length takes 16 frames of 1/64 s, so 20 frames are enough for the
    // routine to have ended by the check below.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
        scene.world.step(kShakeFrame);
    }
    EXPECT_FALSE(scene.shake->isRoutineRunning(CamShake::kRoutineName));
}

TEST(CamShake, RandomizedShakeFlipsWholeAxesByOneSignPerShake) {
    // A fixed seed makes the 16 draws the same on each run, so the check that both signs turned up
    // cannot fail by chance now and then.
    engine::Random::seed(7);
    ShakeScene scene;
    scene.shake->randomize = true;
    bool sawNegativeX = false, sawPositiveX = false;
    for (int shakeNo = 0; shakeNo < 16; ++shakeNo) {
        scene.shake->Shake(1.0f);
        // At t = 0 the X and Z curves are zero and their sign would say nothing, so the first
        // sample compared is the one after a step.
        scene.world.step(kShakeFrame);  // t = 1/32
        const glm::vec3 first = scene.offset();
        const float t = 1.0f / 32.0f;
        EXPECT_NEAR(std::abs(first.x), t, 1e-4f);
        EXPECT_NEAR(std::abs(first.y), 1.0f - t, 1e-4f);
        EXPECT_NEAR(std::abs(first.z), 2.0f * t, 1e-4f);
        scene.world.step(kShakeFrame);
        const glm::vec3 second = scene.offset();
        EXPECT_EQ(std::signbit(first.x), std::signbit(second.x));
        EXPECT_EQ(std::signbit(first.y), std::signbit(second.y));
        (first.x < 0 ? sawNegativeX : sawPositiveX) = true;
        // Together with the two steps above this makes 22 frames, more than the 16 a shake lasts,
        // so the next round does not overlap this one.
        scene.world.runFrames(20, kShakeFrame);
        EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
    }
    EXPECT_TRUE(sawNegativeX && sawPositiveX);
}

TEST(CamShake, OverlappingShakesBothRunAndTheCameraEndsAtRest) {
    ShakeScene scene;
    scene.shake->Shake(1.0f);
    scene.world.step(kShakeFrame);
    scene.world.step(kShakeFrame);
    scene.shake->DoShake(0.1f);
    EXPECT_NEAR(scene.offset().y, 0.1f, 1e-5f);  // the newest wrote last
    // The first shake goes on beside the new one rather than being replaced by it.
    const auto* owner = static_cast<const engine::Component*>(scene.shake);
    // Two routines under one owner show that the second call started its own. The count is taken
    // again after a step, because a replaced routine might only drop out then.
    EXPECT_EQ(scene.world.routines().countFor(owner), 2u);
    scene.world.step(kShakeFrame);
    EXPECT_EQ(scene.world.routines().countFor(owner), 2u);
    scene.world.runFrames(30);
    EXPECT_EQ(scene.world.routines().countFor(owner), 0u);
    EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
}

TEST(CamShake, SwitchingTheCameraOffMidShakeBringsItBackAtRest) {
    ShakeScene scene;
    scene.shake->Shake(1.0f);
    scene.world.step(kShakeFrame);
    // Makes sure the camera is displaced at this point; otherwise the check for rest after
    // switching off would prove nothing.
    ASSERT_NE(scene.offset(), glm::vec3(0.0f));
    scene.cam->setActive(false);  // a cinematic camera takes over
    scene.cam->setActive(true);
    EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
    // Further frames show that the interrupted shake does not pick up again once the camera is
    // back on.
    scene.world.runFrames(5, kShakeFrame);
    EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
}

TEST(CamShake, ReachableByNameAsHitsAndLandingsCallIt) {
    for (const char* operation : {"Shake", "DoShake"}) {
        // A fresh scene for each name, so the second operation cannot pass on an offset left by
        // the first. The expected 0.3 is the strength times the Y curve's starting value of 1.
        ShakeScene scene;
        EXPECT_TRUE(scene.cam->sendMessage(engine::Name(operation), 0.3f)) << operation;
        EXPECT_NEAR(scene.offset().y, 0.3f, 1e-5f) << operation;
    }
}

TEST(CamShake, ALengthOfZeroIsNoShake) {
    ShakeScene scene;
    scene.shake->time = 0.0f;
    scene.shake->Shake(1.0f);
    // Checked before any step as well, because a single sample at t = 0 would already show as a Y
    // offset of 1.
    EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
    scene.world.step(kShakeFrame);
    EXPECT_EQ(scene.offset(), glm::vec3(0.0f));
}

}  // namespace
