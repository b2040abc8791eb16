/*
 * Checks the camera rig that follows the mean position of the fighters. Its goal is that mean plus
 * 2 up and 10 along z, and any additional offset; z ignores the fighters' depth unless FollowZAxis
 * is set. The first frame that has a fighter snaps to the goal, and later frames close in on it at
 * a rate for each axis. A wave area holds the rig still for as long as it exists. Each test places
 * fighters and rig, steps the world and reads the rig's position.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "level/CameraFollow.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct CameraFollowScene : LevelTestScene {
    // Tests that want a fighter in the first frame add it before calling this. One that arrives
    // later has to be announced with UpdatePlayerTargets.
    CameraFollow* addRig(const glm::vec3& at = glm::vec3(0.0f)) {
        rig = world.createObject("MC_gb");
        rig->setTag("MC_gb");
        rig->transform().setPosition(at);
        return rig->addComponent<CameraFollow>();
    }
    glm::vec3 rigPosition() const { return rig->transform().position(); }

    engine::SceneObject* rig = nullptr;
};

struct SnapCase {
    glm::vec3 player;
    bool followZ;
    glm::vec3 expected;
};

class FirstFrame : public ::testing::TestWithParam<SnapCase> {};

TEST_P(FirstFrame, SnapsOntoTheFighterWithoutDamping) {
    CameraFollowScene scene;
    scene.addPlayer(GetParam().player);
    // Starts far from every expected place, so a damped first frame, which covers only a small
    // part of the way, could not pass for a snap.
    CameraFollow* follow = scene.addRig({-40.0f, 30.0f, -9.0f});
    follow->FollowZAxis = GetParam().followZ;
    scene.world.step(kFrame);
    const glm::vec3 at = scene.rigPosition();
    EXPECT_FLOAT_EQ(at.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(at.y, GetParam().expected.y);
    EXPECT_FLOAT_EQ(at.z, GetParam().expected.z);
}

// For the fighter at (7.5, 1, -2), x is copied and y becomes 1 + 2 = 3. With FollowZAxis off z is
// 10 whatever the fighter's depth; with it on z is -2 + 10 = 8.
INSTANTIATE_TEST_SUITE_P(
    CameraFollow, FirstFrame,
    ::testing::Values(SnapCase{{0, 0, 0}, false, {0, 2, 10}},
                      SnapCase{{7.5f, 1.0f, -2.0f}, false, {7.5f, 3.0f, 10.0f}},
                      SnapCase{{7.5f, 1.0f, -2.0f}, true, {7.5f, 3.0f, 8.0f}},
                      SnapCase{{-3.0f, 0.0f, 1.5f}, true, {-3.0f, 2.0f, 11.5f}}));

struct DampCase {
    float damp;
    float frame;
};

class Damping : public ::testing::TestWithParam<DampCase> {};

// However long the frame or fast the rate, the camera closes in on the fighter and never
// swings past (beyond the last bit of float rounding).
TEST_P(Damping, ClosesInOnTheFighterWithoutOvershoot) {
    CameraFollowScene scene;
    engine::SceneObject* player = scene.addPlayer({0, 0, 0});
    CameraFollow* follow = scene.addRig();
    follow->DampX = GetParam().damp;
    follow->DampY = GetParam().damp;
    // Spends the snap of the first frame while the fighter is at the origin, so the jump that
    // follows is covered by damping alone.
    scene.world.step(GetParam().frame);
    player->transform().setPosition({12.0f, 3.0f, 0.0f});
    constexpr float kRounding = 1e-5f;
    float lastX = scene.rigPosition().x;
    float lastY = scene.rigPosition().y;
    for (int i = 0; i < 600; ++i) {
        scene.world.step(GetParam().frame);
        const glm::vec3 at = scene.rigPosition();
        // ASSERT and not EXPECT, so a wrong step ends the test at the first bad frame instead of
        // being reported up to 600 times.
        ASSERT_GE(at.x, lastX);
        ASSERT_LE(at.x, 12.0f + kRounding);
        ASSERT_GE(at.y, lastY);
        ASSERT_LE(at.y, 5.0f + kRounding);
        EXPECT_FLOAT_EQ(at.z, 10.0f);
        lastX = at.x;
        lastY = at.y;
    }
    EXPECT_NEAR(lastX, 12.0f, 1e-3f);
    EXPECT_NEAR(lastY, 5.0f, 1e-3f);
}

// Rate times frame time is the share of the way covered in a frame: 0.05 and 0.15 in the first two
// cases, but about 3.3 and 4 in the last two. Anything above 1 would carry the camera past the
// fighter if the share were not limited.
INSTANTIATE_TEST_SUITE_P(CameraFollow, Damping,
                         ::testing::Values(DampCase{3.0f, 1.0f / 60.0f},
                                           DampCase{3.0f, 1.0f / 20.0f},
                                           DampCase{10.0f, 1.0f / 3.0f},
                                           DampCase{40.0f, 1.0f / 10.0f}));

TEST(CameraFollow, TrailsASideStepAtTheRateOfItsAxis) {
    CameraFollowScene scene;
    engine::SceneObject* player = scene.addPlayer({0, 0, 0});
    scene.addRig();
    scene.world.step(kFrame);
    player->transform().setPosition({6.0f, 0.0f, 0.0f});
    scene.world.step(kFrame);
    // One frame at rate 3 covers 3/60 of the way.
    EXPECT_NEAR(scene.rigPosition().x, 6.0f * 3.0f / 60.0f, 1e-5f);
}

TEST(CameraFollow, FollowsDepthOnlyWhenAsked) {
    CameraFollowScene scene;
    engine::SceneObject* player = scene.addPlayer({0, 0, 0});
    CameraFollow* follow = scene.addRig();
    scene.world.step(kFrame);
    player->transform().setPosition({0.0f, 0.0f, -3.0f});
    scene.world.runFrames(120);
    // The fighter has moved 3 in depth, yet z stays exactly at the fixed distance. Once
    // FollowZAxis is on, the goal becomes -3 + 10 = 7.
    EXPECT_FLOAT_EQ(scene.rigPosition().z, 10.0f);
    follow->FollowZAxis = true;
    scene.world.runFrames(600);
    EXPECT_NEAR(scene.rigPosition().z, 7.0f, 1e-3f);
}

TEST(CameraFollow, AddsTheAdditionalOffset) {
    CameraFollowScene scene;
    scene.addPlayer({1, 0, 0});
    CameraFollow* follow = scene.addRig();
    // The parts simply add up: x is 1 + 0.5, y is 0 + 2 - 1 and z is 10 + 2. The z part counts
    // even though the rig does not follow depth here.
    follow->AdditionalOffset = {0.5f, -1.0f, 2.0f};
    scene.world.step(kFrame);
    EXPECT_FLOAT_EQ(scene.rigPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(scene.rigPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(scene.rigPosition().z, 12.0f);
}

TEST(CameraFollow, MiddleIsTheMeanOfTheFightersStillThere) {
    CameraFollowScene scene;
    scene.addPlayer({2, 0, 0});
    engine::SceneObject* second = scene.addPlayer({6, 2, 0});
    CameraFollow* follow = scene.addRig();
    scene.world.step(kFrame);
    EXPECT_EQ(follow->targets.size(), 2u);
    EXPECT_FLOAT_EQ(follow->MiddlePosition.x, 4.0f);
    EXPECT_FLOAT_EQ(follow->MiddlePosition.y, 1.0f);
    scene.world.destroy(second);
    scene.world.step(kFrame);
    // The mean is now taken over the one fighter left. Were the destroyed one still counted as a
    // zero in the divisor, x would be 1 instead of 2.
    EXPECT_FLOAT_EQ(follow->MiddlePosition.x, 2.0f);
    EXPECT_FLOAT_EQ(follow->MiddlePosition.y, 0.0f);
}

TEST(CameraFollow, LostFighterLeavesTheMiddleAtTheOriginAndTheCameraDampsThere) {
    CameraFollowScene scene;
    engine::SceneObject* player = scene.addPlayer({8, 0, 0});
    CameraFollow* follow = scene.addRig();
    scene.world.step(kFrame);
    EXPECT_FLOAT_EQ(scene.rigPosition().x, 8.0f);
    scene.world.destroy(player);
    scene.world.step(kFrame);
    // With no fighter left the mean falls back to the origin, so the goal is (0, 2, 10). The rig
    // has already snapped once and only drifts there: one frame at rate 3 takes x from 8 to about
    // 7.6, inside the bounds below.
    EXPECT_EQ(follow->MiddlePosition, glm::vec3(0.0f));
    const float afterOne = scene.rigPosition().x;
    EXPECT_LT(afterOne, 8.0f);
    EXPECT_GT(afterOne, 7.0f);  // damped, not snapped
    scene.world.runFrames(600);
    EXPECT_NEAR(scene.rigPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(scene.rigPosition().y, 2.0f, 1e-3f);
}

TEST(CameraFollow, WithoutFightersStaysPut) {
    CameraFollowScene scene;
    CameraFollow* follow = scene.addRig({3, 4, 5});
    scene.world.runFrames(10);
    EXPECT_TRUE(follow->targets.empty());
    // Never having had a fighter differs from having lost one: here the rig neither drifts toward
    // the origin nor turns.
    EXPECT_EQ(scene.rigPosition(), glm::vec3(3, 4, 5));
    EXPECT_EQ(scene.rig->transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST(CameraFollow, FighterArrivingLaterIsFoundByNameAndSnappedTo) {
    CameraFollowScene scene;
    scene.addRig({3, 4, 5});
    scene.world.runFrames(3);
    scene.addPlayer({-5, 0, 0});
    // The first frames passed without a fighter, so the snap is still to come. One frame then puts
    // x at exactly -5, where damping from 3 would only have reached about 2.6.
    scene.rig->sendMessage(engine::Name("UpdatePlayerTargets"));
    scene.world.step(kFrame);
    EXPECT_FLOAT_EQ(scene.rigPosition().x, -5.0f);
}

TEST(CameraFollow, HoldsStillWhileAWaveAreaIsSetAndMovesOnWhenItGoes) {
    CameraFollowScene scene;
    engine::SceneObject* player = scene.addPlayer({0, 0, 0});
    CameraFollow* follow = scene.addRig();
    engine::SceneObject* area = scene.world.createObject("Wave Area");
    // Holding takes both the collider and the flag; the test after this one sets the flag alone.
    follow->CurrentAreaCollider.reset(area->addComponent<engine::BoxCollider>());
    follow->UseWaveAreaCollider = true;
    scene.world.step(kFrame);
    const glm::vec3 held = scene.rigPosition();
    player->transform().setPosition({5, 0, 0});
    scene.world.runFrames(60);
    EXPECT_EQ(scene.rigPosition(), held);
    EXPECT_TRUE(follow->UseWaveAreaCollider);

    // Destroying the area empties the collider reference, and the component answers by clearing
    // its own flag. The flag therefore need not be reset by whoever removes the area, and
    // following resumes with damping.
    scene.world.destroy(area);
    scene.world.step(kFrame);
    EXPECT_FALSE(follow->UseWaveAreaCollider);
    scene.world.runFrames(600);
    EXPECT_NEAR(scene.rigPosition().x, 5.0f, 1e-3f);
}

TEST(CameraFollow, HoldIsDroppedWhenNoAreaIsSet) {
    CameraFollowScene scene;
    scene.addPlayer({4, 0, 0});
    CameraFollow* follow = scene.addRig();
    follow->UseWaveAreaCollider = true;
    scene.world.step(kFrame);
    EXPECT_FALSE(follow->UseWaveAreaCollider);
    // The flag is dropped and the snap made within the same frame, so a stale flag does not cost
    // the rig its first placement.
    EXPECT_FLOAT_EQ(scene.rigPosition().x, 4.0f);
}

TEST(CameraFollow, LooksBackAtTheStreetTiltedDownByTheViewAngle) {
    CameraFollowScene scene;
    scene.addPlayer({0, 0, 0});
    CameraFollow* follow = scene.addRig();
    scene.world.step(kFrame);
    // A reference, so the checks after the second step read the updated transform.
    const engine::Transform& t = scene.rig->transform();
    EXPECT_NEAR(t.forward().z, -1.0f, 0.01f);
    EXPECT_LT(t.forward().y, -0.05f);  // slightly down at the fighter below
    // The rig stands at z = 10 and faces back along -z. That half turn about the vertical also
    // puts its right-hand side on world -x.
    EXPECT_NEAR(t.right().x, -1.0f, 1e-4f);
    EXPECT_GT(t.up().y, 0.99f);

    follow->viewAngle = 0.0f;
    scene.world.step(kFrame);
    // With a view angle of zero the downward tilt disappears entirely, so the whole tilt seen
    // above comes from that field.
    EXPECT_NEAR(glm::distance(t.forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
}

}  // namespace
