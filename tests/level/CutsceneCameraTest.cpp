/*
 * Runs the same tests on CameraFollowCut and CameraFollowCutscene, so both have to keep the same
 * smoothing. Each test places a target and a camera, adds the follow component, steps the world
 * and reads where the camera ends up.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "level/CameraFollowCut.h"
#include "level/CameraFollowCutscene.h"
#include "tests/level/LevelTestScene.h"

namespace {

template <class T>
class SmoothFollow : public ::testing::Test {};

using SmoothFollowCameras = ::testing::Types<CameraFollowCut, CameraFollowCutscene>;
TYPED_TEST_SUITE(SmoothFollow, SmoothFollowCameras);

TYPED_TEST(SmoothFollow, EasesTowardTheOffsetPointEachPhysicsStepAndLooksAtTheTarget) {
    LevelTestScene scene;
    engine::SceneObject* target = scene.addPlayer({4, 0, 0});
    engine::SceneObject* cam = scene.world.createObject("Cut Camera");
    auto* follow = cam->template addComponent<TypeParam>();
    EXPECT_FLOAT_EQ(follow->smoothSpeed, 0.125f);
    follow->target.reset(target);
    follow->offset = {0, 2, 6};

    // A frame of exactly one physics step.
    scene.world.step(0.02f);
    const glm::vec3 goal{4, 2, 6};
    // One ease covers smoothSpeed of the way from the origin: {4, 2, 6} * 0.125 = {0.5, 0.25,
    // 0.75}.
    EXPECT_NEAR(glm::distance(cam->transform().position(), goal * 0.125f), 0.0f, 1e-4f);
    const glm::vec3 toTarget = glm::normalize(glm::vec3(4, 0, 0) - cam->transform().position());
    EXPECT_NEAR(glm::dot(cam->transform().forward(), toTarget), 1.0f, 1e-4f);

    scene.world.advance(3.0f);
    // Three seconds hold about 150 steps, each leaving 0.875 of the gap, so what remains is far
    // below the tolerance.
    EXPECT_NEAR(glm::distance(cam->transform().position(), goal), 0.0f, 1e-3f);
}

TYPED_TEST(SmoothFollow, EaseIsPerPhysicsStepNotPerFrame) {
    LevelTestScene scene;
    engine::SceneObject* target = scene.addPlayer({8, 0, 0});
    engine::SceneObject* cam = scene.world.createObject("Cut Camera");
    auto* follow = cam->template addComponent<TypeParam>();
    follow->target.reset(target);
    // Five frames of 1/250 s add up to one step: one ease in all.
    for (int i = 0; i < 5; ++i)
        scene.world.step(0.004f);
    // One ease gives 8 * 0.125 = 1. Easing on each of the five frames would give about 3.9.
    EXPECT_NEAR(cam->transform().position().x, 1.0f, 1e-4f);
}

TYPED_TEST(SmoothFollow, WithoutATargetStaysWhereItIs) {
    LevelTestScene scene;
    engine::SceneObject* target = scene.addPlayer({8, 0, 0});
    engine::SceneObject* cam = scene.world.createObject("Cut Camera");
    cam->transform().setPosition({1, 2, 3});
    auto* follow = cam->template addComponent<TypeParam>();
    follow->target.reset(target);
    // The component still holds its reference when the target is destroyed, so it must notice that
    // the object is gone and not ease at all; the position is compared exactly.
    scene.world.destroy(target);
    scene.world.advance(0.5f);
    EXPECT_EQ(cam->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
