/*
 * Builds the follow camera rig in a test world and checks its tag and parts, the framing of the
 * fighter, the points the rig carries, the shake and slow motion lookups, and spawning it from a
 * template. RigScene adds the player, builds the rig, sets the screen size and steps one frame
 * before it looks up the main camera. The framing tests project world points to the screen, so
 * they hold the picture to account and not particular camera coordinates.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/InputState.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "level/CamShake.h"
#include "level/CamSlowMotionDelay.h"
#include "level/CameraFollow.h"
#include "level/FollowCameraRig.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct RigScene : LevelTestScene {
    RigScene() {
        // The fighter stands away from the origin, so finding him in the middle of the picture
        // shows that the rig went to him and did not just stay at zero.
        player = addPlayer({3, 0, 0});
        rig = buildFollowCameraRig(world);
        world.input().screenSize = {2520.0f, 1080.0f};  // the widest phones, 21:9
        world.step(kFrame);
        camera = engine::Camera::main(world);
    }
    engine::SceneObject* player;
    engine::SceneObject* rig;
    engine::Camera* camera = nullptr;
};

TEST(FollowCameraRig, IsTheTaggedRigWithTheMainCameraInside) {
    RigScene scene;
    EXPECT_EQ(scene.world.findWithTag("MC_gb"), scene.rig);
    ASSERT_NE(scene.camera, nullptr);
    engine::SceneObject& cam = scene.camera->object();
    EXPECT_EQ(cam.parent(), scene.rig);
    EXPECT_EQ(engine::Camera::current(scene.world), scene.camera);
    EXPECT_NE(cam.getComponent<CamShake>(), nullptr);
    EXPECT_FALSE(cam.getComponent<CamShake>()->camShakeX.keys.empty());
    EXPECT_NE(cam.getComponent<CamSlowMotionDelay>(), nullptr);
    EXPECT_NE(cam.getComponent<engine::AudioListener>(), nullptr);
    // The parent of the main camera carries the follow, as the power buttons expect.
    EXPECT_NE(cam.parent()->getComponent<CameraFollow>(), nullptr);
}

TEST(FollowCameraRig, FramesTheFighterFromTheSideAndFollows) {
    RigScene scene;
    const glm::vec2 screen = scene.camera->screenSize();
    const glm::vec3 feet = scene.camera->worldToScreenPoint({3, 0, 0});
    const glm::vec3 head = scene.camera->worldToScreenPoint({3, 1.8f, 0});
    EXPECT_NEAR(feet.x, screen.x / 2.0f, 1.0f);
    EXPECT_GT(feet.y, 0.0f);
    EXPECT_LT(head.y, screen.y);
    // On a screen 1080 pixels high, the 1.8 units from feet to head must cover more than 162
    // pixels.
    EXPECT_GT(head.y - feet.y, screen.y * 0.15f);  // big enough to read the moves
    // The z of a screen point is its depth. A point behind the camera can also land within the
    // screen's x and y, so the depth has to be checked too.
    EXPECT_GT(feet.z, 0.0f);
    // Facing -x is facing screen right.
    EXPECT_GT(scene.camera->worldToScreenPoint({2, 0, 0}).x, feet.x);

    scene.player->transform().setPosition({-4, 0, 0});
    // The follow gets many frames to settle after the jump from x = 3 to x = -4, and the tolerance
    // is 2 pixels here instead of 1.
    scene.world.runFrames(240);
    EXPECT_NEAR(scene.camera->worldToScreenPoint({-4, 0, 0}).x, screen.x / 2.0f, 2.0f);
}

TEST(FollowCameraRig, EnemiesSpawnJustBeyondEitherEdgeAndTheMagicKickPointIsInView) {
    RigScene scene;
    CameraFollow* follow = scene.rig->getComponent<CameraFollow>();
    ASSERT_EQ(follow->Position_For_Enemy.size(), 2u);
    const glm::vec2 screen = scene.camera->screenSize();
    const float left =
        scene.camera->worldToScreenPoint(follow->Position_For_Enemy[0]->transform().position()).x;
    const float right =
        scene.camera->worldToScreenPoint(follow->Position_For_Enemy[1]->transform().position()).x;
    // Visible x runs from 0 to the screen width, so a spawn point is out of sight only below 0 or
    // above the width. Entry 0 is the left point and entry 1 the right one.
    EXPECT_LT(left, 0.0f);
    EXPECT_GT(right, screen.x);
    // The points must lie on z = 0, the line the fighter stands on, or enemies would appear in
    // front of him or behind him.
    for (const engine::ObjectRef& spawn : follow->Position_For_Enemy)
        EXPECT_NEAR(spawn->transform().position().z, 0.0f, 1e-5f);

    ASSERT_TRUE(follow->Player_Pos_For_Magic_Kick);
    const glm::vec3 kick =
        scene.camera->worldToScreenPoint(follow->Player_Pos_For_Magic_Kick->transform().position());
    EXPECT_NEAR(kick.x, screen.x / 2.0f, 1.0f);
    EXPECT_GT(kick.y, 0.0f);
}

TEST(FollowCameraRig, HitsReachTheShakeAndSlowMotionThroughTheMainCamera) {
    RigScene scene;
    engine::SceneObject& cam = scene.camera->object();
    EXPECT_EQ(CamShake::ofMainCamera(scene.world), cam.getComponent<CamShake>());
    EXPECT_EQ(CamSlowMotionDelay::ofMainCamera(scene.world),
              cam.getComponent<CamSlowMotionDelay>());
    CamShake::ofMainCamera(scene.world)->Shake(0.3f);
    scene.world.step(kFrame);
    // The shake moves the camera's local position while the follow sits on the parent, so the two
    // do not overwrite each other. The offset must return to exactly zero, or repeated hits would
    // push the camera out of place.
    EXPECT_NE(cam.transform().localPosition(), glm::vec3(0.0f));
    scene.world.runFrames(30);
    EXPECT_EQ(cam.transform().localPosition(), glm::vec3(0.0f));

    cam.setActive(false);  // a cinematic camera is on
    // With the main camera switched off both lookups return null, so code that reacts to a hit has
    // to check the result before using it.
    EXPECT_EQ(CamShake::ofMainCamera(scene.world), nullptr);
    EXPECT_EQ(CamSlowMotionDelay::ofMainCamera(scene.world), nullptr);
}

TEST(FollowCameraRig, SpawnsAsTheGameCameraTemplate) {
    LevelTestScene scene;
    registerGameCameraTemplate(scene.world);
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity: the rig is spawned at the origin
    // without any rotation.
    engine::SceneObject* rig = scene.world.system<engine::Resources>().spawn(
        kGameCameraTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->tag(), "MC_gb");
    scene.world.step(kFrame);
    ASSERT_NE(engine::Camera::main(scene.world), nullptr);
    EXPECT_EQ(engine::Camera::main(scene.world)->object().parent(), rig);
}

}  // namespace
