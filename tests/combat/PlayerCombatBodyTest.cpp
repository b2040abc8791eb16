/*
 * Checks how the fighter's body moves and when an attack ends: queued velocities, root motion, the
 * ground test and the timing of chained punches. Each test builds its own fight scene, sets the
 * body or the model directly and then runs time forward before looking at the result.
 */
#include <gtest/gtest.h>

#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

TEST(FighterBody, AQueuedVelocityReachesTheBodyAtTheNextPhysicsStep) {
    FightScene scene(false);
    scene.player->transform().setPosition({0, 3, 0});
    // High up and without gravity, the body has nothing but the queued velocity to change its
    // speed.
    scene.body->setUseGravity(false);
    scene.combat->SetVelocity({2.0f, 0.0f, -1.0f});
    EXPECT_EQ(scene.body->velocity(), glm::vec3(0.0f)) << "not before the step";
    scene.world.step(0.02f);
    EXPECT_NEAR(scene.body->velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(scene.body->velocity().z, -1.0f, 1e-4f);
    // Applied once: the body is free again afterwards.
    scene.body->setVelocity({0.5f, 0.0f, 0.0f});
    scene.world.step(0.02f);
    EXPECT_NEAR(scene.body->velocity().x, 0.5f, 1e-4f);
}

TEST(FighterBody, RootMotionCarriesTheWholeFighterMirroredByTheFacing) {
    struct Case {
        DIRECTION facing;
        bool rootMotion;
        float expectedX;
    };
    const Case cases[] = {
        {DIRECTION::Right, true, 0.4f},
        {DIRECTION::Left, true, -0.4f},
        {DIRECTION::Right, false, 0.0f},
    };
    for (const Case& c : cases) {
        FightScene scene(false);
        scene.body->setIsKinematic(true);
        scene.animator->applyRootMotion = c.rootMotion;
        scene.combat->currentDirection = c.facing;
        // An offset of the model plays the part of a clip's root motion. The fighter takes over
        // the 0.4, with the sign turned for Left, and the model goes back to zero so that the same
        // offset isn't added again in the next frame.
        scene.model->transform().setLocalPosition({0.4f, 0.0f, 0.0f});
        scene.frames(1);
        EXPECT_NEAR(scene.player->transform().position().x, c.expectedX, 1e-4f);
        if (c.rootMotion) {
            EXPECT_EQ(scene.model->transform().localPosition(), glm::vec3(0.0f));
        }
    }
}

TEST(FighterBody, TheCombatGroundTestLooksStraightDownAtTheGroundOnly) {
    FightScene scene(false);
    EXPECT_TRUE(scene.combat->IsGrounded());
    scene.body->setIsKinematic(true);
    // A gap of 0.3 already counts as being in the air.
    scene.player->transform().setPosition({0, 0.3f, 0});
    EXPECT_FALSE(scene.combat->IsGrounded());

    // A target underfoot is not ground.
    scene.target("Crate", {0, -0.5f, 0});
    EXPECT_FALSE(scene.combat->IsGrounded());
}

TEST(FighterBody, OnlyTheNewestAttacksEndCounts) {
    // The clip's own end starts the queued step early; the first step's delayed end must not
    // cut the second one short.
    FightScene scene(false);
    scene.setGrounded(true);
    scene.target("Enemy", {-1.0f, 0.0f, 0.0f});
    scene.press("Punch");
    scene.combat->CheckForHit();
    scene.press("Punch");
    scene.seconds(0.3f);
    scene.bridge->Ready();
    ASSERT_EQ(scene.combat->attackIndex(), 1);
    // Now 0.6 s after the first punch but only 0.3 s into the second.
    scene.seconds(0.3f);
    EXPECT_EQ(scene.unitState(), PUNCH) << "the second step runs its full length";
    // 0.55 s into the second step its own end has come, so the fighter is idle again.
    scene.seconds(0.25f);
    EXPECT_EQ(scene.unitState(), IDLE);
}

}  // namespace
