/*
 * Calls the surroundings checks and the turning and root motion steps of EnemyAI directly on an
 * enemy that stands still. The standing helper runs one frame to start the enemy; after that the
 * tests write fields such as moveDirection by hand and read the result without letting the AI act
 * in between.
 */
#include "tests/enemies/EnemyTestWorld.h"

namespace enemytest {
namespace {

struct Probes : EnemyWorld {
    // The player is put 30 units away and the sight distance is zeroed before the first frame, so
    // the enemy has nobody to go after.
    EnemyAI* standing(glm::vec3 at) {
        addPlayer({at.x - 30.0f, 0, 0});
        EnemyAI* ai = addEnemy(at);
        ai->sightDistance = 0.0f;
        frames(1);
        return ai;
    }
};

TEST_F(Probes, CliffsAreSpottedAheadOnlyAndCanBeIgnored) {
    EnemyAI* ai = standing({99.8f, 0, 0});  // the floor ends at x = 100
    struct Case {
        float towardsX;
        bool ignore;
        bool cliff;
    };
    // At x = 99.8 a move towards +x meets the edge 0.2 ahead, while a move towards -x has floor
    // under it.
    for (const Case& c : {Case{1, false, true}, Case{-1, false, false}, Case{1, true, false}}) {
        ai->moveDirection = {c.towardsX, 0, 0};
        ai->ignoreCliffs = c.ignore;
        EXPECT_EQ(ai->PitfallSpotted(), c.cliff) << c.towardsX << " " << c.ignore;
        EXPECT_EQ(ai->cliffSpotted, c.cliff);
    }
}

TEST_F(Probes, AWallAheadStopsTheWalkButOneBehindDoesNot) {
    EnemyAI* ai = standing({0, 0, 0});
    engine::SceneObject* wall = world.createObject("Wall");
    wall->setLayer(engine::Layers::index("Environment"));
    // The near face is at 0.75 - 0.1 = 0.65 and the capsule reaches 0.4, which leaves a gap of
    // 0.25, less than the lookahead of 0.4.
    wall->transform().setPosition({0.75f, 1.0f, 0});
    wall->addComponent<engine::BoxCollider>()->setSize({0.2f, 2.0f, 4.0f});
    ai->lookaheadDistance = 0.4f;
    frames(1);
    ai->moveDirection = {1, 0, 0};
    EXPECT_TRUE(ai->WallSpotted());
    ai->moveDirection = {-1, 0, 0};
    EXPECT_FALSE(ai->WallSpotted());

    // Walking at a target beyond the wall holds still.
    ai->target = world.createObject("Beyond");
    ai->target->transform().setPosition({5, 0, 0});
    // Set by hand to match the target at x = 5, since no frame runs before WalkTo.
    ai->distance = 5.0f;
    ai->WalkTo(1.4f, 0.0f);
    EXPECT_EQ(ai->fixedVelocity.x, 0.0f);  // only gravity is left in the queue
    EXPECT_EQ(ai->fixedVelocity.z, 0.0f);
}

TEST_F(Probes, UpInTheAirIsNotGrounded) {
    EnemyAI* ai = standing({0, 0, 0});
    EXPECT_TRUE(ai->IsGrounded());
    ai->transform().setPosition({0, 3, 0});
    EXPECT_FALSE(ai->IsGrounded());
    EXPECT_FALSE(ai->isGrounded);
}

TEST_F(Probes, RootMotionOfTheModelMovesTheUnitAlongItsFacing) {
    EnemyAI* ai = standing({0, 0, 0});
    engine::Animator* model = animatorOf(ai);
    model->applyRootMotion = true;
    ai->currentDirection = DIRECTION::Right;
    // Right faces -x, so a model offset of 0.3 moves the unit to x = -0.3 and the model goes back
    // to its local origin.
    model->transform().setLocalPosition({0.3f, 0, 0});
    ai->OnLateUpdate();
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(ai->transform().position().x, -0.3f, 1e-5f);

    model->applyRootMotion = false;
    model->transform().setLocalPosition({0.3f, 0, 0});
    ai->OnLateUpdate();
    EXPECT_NEAR(ai->transform().position().x, -0.3f, 1e-5f);  // left to the model
}

TEST_F(Probes, TurningEasesTowardsTheTargetAndSnapsOnDemand) {
    EnemyAI* ai = standing({0, 0, 0});
    ai->TurnToDir(DIRECTION::Left);
    engine::SceneObject* behind = world.createObject("Behind");
    behind->transform().setPosition({-3, 0, 0});
    // No frame runs here, so the time step is set by hand: 15 * 1/60 = 0.25 radians.
    world.time().deltaTime = 1.0f / 60.0f;
    ai->LookAtTarget(behind);
    // The direction changes at once; only the rotation lags behind.
    EXPECT_EQ(ai->currentDirection, DIRECTION::Right);
    // 15 radians a second: a quarter of a radian in one frame, not the whole half turn.
    const float turned = glm::angle(ai->transform().rotation());
    EXPECT_NEAR(turned, 0.25f, 0.01f);
    ai->TurnToDir(DIRECTION::Right);
    EXPECT_NEAR(glm::angle(ai->transform().rotation()), glm::pi<float>(), 1e-3f);
    const glm::quat before = ai->transform().rotation();
    ai->TurnToDir(static_cast<DIRECTION>(0));  // never set: no direction to look along
    EXPECT_EQ(ai->transform().rotation(), before);
}

}  // namespace
}  // namespace enemytest
