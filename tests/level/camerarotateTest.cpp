/*
 * Drives the look component with fixed 0.1 s frames, feeding it an axis value, the aim button or a
 * recoil message. Each test then compares the component's angle with the local rotation of the
 * camera object it sits on. The parameterised cases cover speed and limits, and a separate test
 * covers recoil.
 */
#include <gtest/gtest.h>

#include "engine/core/InputState.h"
#include "level/camerarotate.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct LookScene : LevelTestScene {
    LookScene() {
        cam = world.createObject("Camera");
        // The 30 degree turn is there so the test can tell whether tilting disturbs it.
        cam->transform().setLocalEulerAngles({0, 30, 0});
        look = cam->addComponent<camerarotate>();
    }
    engine::SceneObject* cam;
    camerarotate* look;
};

struct LookCase {
    bool aiming;
    float axis;
    int frames;
    float expectedAngle;
};

class VerticalLook : public ::testing::TestWithParam<LookCase> {};

// Frames of 0.1 s: each adds axis * sensitivity * 0.5 * 0.1 degrees.
TEST_P(VerticalLook, TiltsByTheLookAxisWithinTheLimits) {
    LookScene scene;
    if (GetParam().aiming) scene.world.input().press(camerarotate::kAimButton);
    scene.world.input().setAxis(camerarotate::kLookAxis, GetParam().axis);
    for (int i = 0; i < GetParam().frames; ++i)
        scene.world.step(0.1f);
    EXPECT_NEAR(scene.look->lookAngle(), GetParam().expectedAngle, 1e-3f);
    const glm::vec3 euler = scene.cam->transform().localEulerAngles();
    EXPECT_NEAR(euler.x, -GetParam().expectedAngle, 1e-2f);
    EXPECT_NEAR(euler.y, 30.0f, 1e-2f);  // the turn about the vertical stays
    EXPECT_NEAR(euler.z, 0.0f, 1e-2f);
}

// A full-axis frame adds 0.3 degrees, or 0.1 while aiming, so ten frames give 3 and 1. The long
// runs would reach 300 and -500 but must stop at 70 and -70.
INSTANTIATE_TEST_SUITE_P(camerarotate, VerticalLook,
                         ::testing::Values(LookCase{false, 1.0f, 10, 3.0f},
                                           LookCase{true, 1.0f, 10, 1.0f},
                                           LookCase{false, -0.5f, 20, -3.0f},
                                           LookCase{false, 1.0f, 1000, 70.0f},
                                           LookCase{true, -1.0f, 5000, -70.0f}));

TEST(camerarotate, RecoilKicksTheAngleByName) {
    LookScene scene;
    scene.world.step(0.1f);
    EXPECT_TRUE(scene.cam->sendMessage(engine::Name("dorecoil"), 2.0f));
    // The kick is 4 degrees and shows in the angle at once; the transform is checked after the
    // next step, with the sign turned.
    EXPECT_NEAR(scene.look->lookAngle(), 0.1f * 2.0f * 20.0f, 1e-4f);
    scene.world.step(0.1f);
    EXPECT_NEAR(scene.cam->transform().localEulerAngles().x, -4.0f, 1e-2f);
}

}  // namespace
