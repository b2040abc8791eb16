/*
 * Checks a rig that keeps itself at an offset from the fighter, and that also steps a separate
 * camera object toward one of two side markers. RotateRig creates the objects and joins them by
 * hand, except for the fighter, which the component finds at start. The two movements act on
 * different objects: change_direction shows on cam, while following and looking show on rig. Tests
 * of one therefore read a different transform from tests of the other.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "level/CameraFollowRotate.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct RotateRig : LevelTestScene {
    RotateRig() {
        player = addPlayer({2, 0, 0});
        rig = world.createObject("Rotate Rig");
        cam = world.createObject("Cam");
        // The left marker is on the +x side and the right one on the -x side, so direction 1
        // raises cam's x and direction -1 lowers it.
        left = world.createObject("Left");
        left->transform().setPosition({10, 0, 0});
        right = world.createObject("Right");
        right->transform().setPosition({-10, 0, 0});
        rotate = rig->addComponent<CameraFollowRotate>();
        rotate->cam_obj.reset(cam);
        rotate->left_obj.reset(left);
        rotate->right_obj.reset(right);
    }
    engine::SceneObject *player, *rig, *cam, *left, *right;
    CameraFollowRotate* rotate;
};

TEST(CameraFollowRotate, StartFindsTheFighterAndStepsTowardTheRightSide) {
    RotateRig scene;
    scene.world.step(0.1f);
    EXPECT_EQ(scene.rotate->followed(), scene.player);
    // change_direction(-1) at start ran with the frame time of the first frame.
    EXPECT_LT(scene.cam->transform().position().x, 0.0f);
}

struct StepCase {
    int direction;
    float expectedX;  // from the origin, speed 0.1, frame 0.25 s: 0.025 of the way to +-10
};

class ChangeDirection : public ::testing::TestWithParam<StepCase> {};

TEST_P(ChangeDirection, StepsTheCameraTowardTheChosenSide) {
    RotateRig scene;
    scene.rotate->setEnabled(false);  // keep start's own step out of it
    // Still needed with the component disabled: it makes 0.25 s the current frame time, which
    // scales the step in the direct call below.
    scene.world.step(0.25f);
    scene.cam->transform().setPosition({0, 0, 0});
    scene.rotate->change_direction(GetParam().direction);
    EXPECT_NEAR(scene.cam->transform().position().x, GetParam().expectedX, 1e-5f);
}

// Only exactly 1 and -1 choose a side; 0 and values beyond, such as 2 and -2, leave the camera
// where it is.
INSTANTIATE_TEST_SUITE_P(CameraFollowRotate, ChangeDirection,
                         ::testing::Values(StepCase{1, 0.25f}, StepCase{-1, -0.25f},
                                           StepCase{0, 0.0f}, StepCase{2, 0.0f},
                                           StepCase{-2, 0.0f}));

TEST(CameraFollowRotate, ReachableByNameAndSkipsAMissingSide) {
    RotateRig scene;
    scene.world.step(kFrame);
    // Undoes the step made at start, so any movement after this comes from the message.
    scene.cam->transform().setPosition({0, 0, 0});
    scene.world.destroy(scene.left);
    scene.world.step(kFrame);
    // The message still counts as handled although its marker is gone, and the camera must not
    // move at all.
    EXPECT_TRUE(scene.rig->sendMessage(engine::Name("change_direction"), 1));
    EXPECT_EQ(scene.cam->transform().position(), glm::vec3(0.0f));
}

TEST(CameraFollowRotate, SitsAtTheOffsetInTheFightersOwnSpaceAndLooksAtThem) {
    RotateRig scene;
    scene.player->transform().setEulerAngles({0, 90, 0});  // the fighter's +z is world +x
    // With the fighter turned by 90 degrees, 3 along their own z becomes 3 along world x: (2, 0,
    // 0) goes to (5, 1, 0). In world space the same offset gives (2, 1, 3), as the next test
    // expects.
    scene.rotate->offsetPosition = {0, 1, 3};
    scene.world.step(kFrame);
    const glm::vec3 at = scene.rig->transform().position();
    EXPECT_NEAR(glm::distance(at, glm::vec3(5, 1, 0)), 0.0f, 1e-4f);
    const glm::vec3 toPlayer = glm::normalize(glm::vec3(2, 0, 0) - at);
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(scene.rig->transform().forward(), toPlayer), 1.0f, 1e-4f);
}

TEST(CameraFollowRotate, WorldSpaceOffsetIgnoresTheFightersTurnAndLookAtCanBeOff) {
    RotateRig scene;
    scene.player->transform().setEulerAngles({0, 90, 0});
    scene.rotate->offsetPosition = {0, 1, 3};
    scene.rotate->offsetPositionSpace = OffsetSpace::World;
    scene.rotate->lookAt = false;
    scene.world.step(kFrame);
    EXPECT_NEAR(glm::distance(scene.rig->transform().position(), glm::vec3(2, 1, 3)), 0.0f, 1e-5f);
    // glm's quaternion constructor takes w first, so this is the identity: the rig was moved but
    // not turned.
    EXPECT_EQ(scene.rig->transform().rotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
