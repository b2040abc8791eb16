/*
 * Plays the strike clip by enabling the Animator on the main camera, and compares the camera with
 * its rest pose on the way. The scene adds the fighter, builds the follow rig and runs ten frames
 * before it records the rest distance, so readings start from a settled camera. Distance is taken
 * in world space; the offset and tilt are local, where zero means in place.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "level/CamShake.h"
#include "level/FollowCameraRig.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct StrikeScene : LevelTestScene {
    StrikeScene() {
        fighter = addPlayer({0, 0, 0});
        buildFollowCameraRig(world);
        world.runFrames(10);
        camera = engine::Camera::main(world);
        move = camera->object().getComponent<engine::Animator>();
        restDistance = distanceToFighter();
    }
    float distanceToFighter() const {
        return glm::distance(camera->transform().position(), fighter->transform().position());
    }
    glm::vec3 local() const { return camera->transform().localPosition(); }
    float tiltDegrees() const {
        const glm::quat r = camera->transform().localRotation();
        // The angle covers the whole rotation, whichever axis it turns about.
        return glm::degrees(glm::angle(r));
    }

    engine::SceneObject* fighter;
    engine::Camera* camera = nullptr;
    engine::Animator* move = nullptr;
    float restDistance = 0.0f;
};

}  // namespace

TEST(PowerStrikeCamera, WhipsBackAndTiltsLungesInAtTheKickAndSettlesWhereItWas) {
    StrikeScene s;
    ASSERT_NE(s.move, nullptr);
    EXPECT_FALSE(s.move->enabled()) << "asleep until a strike";
    s.world.runFrames(30);
    EXPECT_EQ(s.local(), glm::vec3(0.0f));

    for (int strike = 0; strike < 2; ++strike) {  // the second strike plays it all again
        SCOPED_TRACE(strike);
        s.move->setEnabled(true);
        // The checks fall about 0.1, 0.38 and 1.18 s after the strike starts.
        s.world.advance(0.1f, kFrame);
        EXPECT_GT(s.distanceToFighter(), s.restDistance + 1.0f) << "pulled back for the dash";
        EXPECT_LT(s.local().y, -0.2f);
        EXPECT_GT(s.tiltDegrees(), 3.0f);
        s.world.advance(0.28f, kFrame);
        EXPECT_LT(s.distanceToFighter(), s.restDistance - 0.5f) << "in on the kick";
        s.world.advance(0.8f, kFrame);
        EXPECT_FALSE(s.move->enabled()) << "the clip switches its animator off";
        EXPECT_LT(glm::length(s.local()), 1e-4f);
        EXPECT_LT(s.tiltDegrees(), 0.01f);
    }
}

TEST(PowerStrikeCamera, AStrikeInTheMiddleOfAShakeStillEndsWithTheCameraInPlace) {
    StrikeScene s;
    CamShake* shake = s.camera->object().getComponent<CamShake>();
    ASSERT_NE(shake, nullptr);
    shake->Shake(3.0f);
    s.world.advance(0.05f, kFrame);
    // Without this offset the strike would start from rest and the test would prove nothing about
    // shakes.
    ASSERT_GT(glm::length(s.local()), 1e-3f) << "the shake has moved the camera";
    s.move->setEnabled(true);
    // Long enough for the clip to end and the shake to die out.
    s.world.advance(1.5f, kFrame);
    EXPECT_FALSE(s.move->enabled());
    EXPECT_LT(glm::length(s.local()), 1e-4f);
}
