/*
 * Puts the fighter on flat ground, feeds it stick and button input, and checks the velocity, unit
 * state and animator parameters that come out of fixed physics steps. Input is given first and
 * shows in the body only once the world has stepped, so the order of press, stick and step matters
 * throughout. Stick right means -x in the world and stick up means -z, which is why the expected
 * signs look reversed. Tables that need a clean start build their own scene for each row, while
 * the other tests play one longer sequence on the fixture's scene.
 */
#include <gtest/gtest.h>

#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

// A plain struct rather than a fixture, so that table tests can build a fresh one for each row.
// The scene member is complete before the constructor body runs, and settling comes last, with
// friction already off.
struct Ground {
    Ground() {
        // Friction would only blur the speeds the rules set.
        scene.capsule->setFriction(0.0f);
        scene.ground->getComponent<engine::BoxCollider>()->setFriction(0.0f);
        scene.settle();
    }
    // The step of 0.02 seconds is part of the expected numbers: one step of gravity is 9.81 *
    // 0.02, about 0.196.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.world.step(0.02f);
    }
    glm::vec3 velocity() const { return scene.body->velocity(); }
    FightScene scene;
};

// Inheriting Ground lets the test bodies use scene, steps and velocity unqualified, with a new
// scene for each test.
struct Movement : ::testing::Test, Ground {};

TEST_F(Movement, TheStickMovesTheFighterAlongTheScreenAndInDepthInsideTheBand) {
    struct Case {
        const char* name;
        // Depth at which the fighter starts. The rows treat -4 and 4 as the edges of the walkable
        // band, so 4.5 and -4.5 lie outside it.
        float z;
        glm::vec2 stick;
        bool running;
        // The second component holds the world z velocity, not y. For the diagonal inside the
        // band, 0.6 sideways at walking speed 3 gives -1.8, and 0.8 in depth at 1.5 gives -1.2.
        glm::vec2 expectedXZ;
    };
    const Case cases[] = {
        {"right walks towards -x", 0.0f, {1, 0}, false, {-3.0f, 0.0f}},
        {"left walks towards +x", 0.0f, {-1, 0}, false, {3.0f, 0.0f}},
        {"left runs towards +x", 0.0f, {-1, 0}, true, {6.0f, 0.0f}},
        {"up walks into the depth at depth speed", 0.0f, {0, 1}, false, {0.0f, -1.5f}},
        {"down walks out of the depth", 2.0f, {0, -1}, false, {0.0f, 1.5f}},
        {"diagonal does both", -3.0f, {0.6f, 0.8f}, false, {-1.8f, -1.2f}},
        {"beyond the far edge only the horizontal term acts", 4.5f, {1, 0}, false, {-3.0f, 0.0f}},
        {"beyond the far edge a push back into the band moves in depth only",
         4.5f,
         {0.6f, 0.8f},
         false,
         {0.0f, -1.2f}},
        {"beyond the far edge a push further out is ignored in depth",
         4.5f,
         {0.6f, -0.8f},
         false,
         {-1.8f, 0.0f}},
        {"beyond the near edge a push back into the band moves in depth only",
         -4.5f,
         {0.6f, -0.8f},
         false,
         {0.0f, 1.2f}},
        {"at the near edge itself a push further out is ignored in depth",
         -4.0f,
         {0.6f, 0.8f},
         false,
         {-1.8f, 0.0f}},
        {"beyond the far edge a straight push back walks into the band",
         4.5f,
         {0, 1},
         false,
         {0.0f, -1.5f}},
        {"on the far edge itself a straight push back walks into the band",
         4.0f,
         {0, 1},
         false,
         {0.0f, -1.5f}},
        {"on the far edge itself a push back with a side term steps in, then both act",
         4.0f,
         {0.6f, 0.8f},
         false,
         {-1.8f, -1.2f}},
        {"beyond the near edge a straight push back walks into the band",
         -4.5f,
         {0, -1},
         false,
         {0.0f, 1.5f}},
    };
    for (const Case& c : cases) {
        // Position, velocity and a held run would leak from row to row in a shared scene.
        Ground m;
        m.scene.player->transform().setPosition({0.0f, 0.0f, c.z});
        m.steps(1);
        if (c.running) m.scene.press("Run");
        m.scene.stick(c.stick);
        // Two steps matter for the row that starts on the far edge with a side term. The first
        // step moves in depth only, taking z from 4.0 to about 3.976, and the second finds the
        // fighter inside the band, where both terms act.
        m.steps(2);
        EXPECT_NEAR(m.velocity().x, c.expectedXZ.x, 0.01f) << c.name;
        EXPECT_NEAR(m.velocity().z, c.expectedXZ.y, 0.01f) << c.name;
        // Walking has no state of its own here: a walking fighter still reports IDLE, and just the
        // running row reports RUN.
        EXPECT_EQ(m.scene.unitState(), c.running ? RUN : IDLE) << c.name;
    }
}

TEST_F(Movement, OutsideTheBandAPushFurtherOutWithoutASideTermKeepsTheVelocity) {
    // Comparing z with 4.0f below is exact, because it is the same literal that this list holds.
    for (float z : {4.5f, 4.0f}) {
        Ground m;
        m.scene.player->transform().setPosition({0.0f, 0.0f, z});
        m.steps(1);
        // A velocity that no stick rule would produce, so finding it unchanged shows that the
        // movement wrote nothing, neither a walking speed nor a stop.
        m.scene.body->setVelocity({2.0f, 0.0f, 0.5f});
        // Exactly on the edge a side push keeps it; beyond, so does a push further out.
        m.scene.stick(z == 4.0f ? glm::vec2(1, 0) : glm::vec2(0, -1));
        m.steps(1);
        EXPECT_NEAR(m.velocity().x, 2.0f, 0.01f) << z;
        EXPECT_NEAR(m.velocity().z, 0.5f, 0.01f) << z;
    }
}

TEST_F(Movement, ARestingStickOrAWallAheadStopsTheFighter) {
    scene.press("Run");
    scene.stick({-1, 0});
    steps(2);
    // Proves the fighter was really running, or the stop checked next would mean nothing.
    ASSERT_GT(velocity().x, 5.0f);
    scene.stick({0, 0});
    steps(1);
    EXPECT_NEAR(velocity().x, 0.0f, 0.01f);
    EXPECT_EQ(scene.unitState(), IDLE);
    EXPECT_FLOAT_EQ(scene.animator->getFloat(engine::Name("MovementSpeed")), 0.0f);
    EXPECT_FALSE(scene.animator->getBool(engine::Name("Run")));

    engine::SceneObject* wall = scene.world.createObject("Wall");
    wall->setLayer(engine::Layers::index("Environment"));
    // Just beyond the fighter's reach on its -x side, inside the probe's.
    const float x = scene.player->transform().position().x;
    // The box is 0.4 thick, so its near face stands 0.65 - 0.2 = 0.45 from the fighter's centre.
    // Its height of 2 around y = 1 makes it reach from the floor to 2.
    wall->transform().setPosition({x - 0.65f, 1.0f, 0.0f});
    wall->addComponent<engine::BoxCollider>()->setSize({0.4f, 2.0f, 4.0f});
    scene.stick({1, 0});
    steps(2);
    EXPECT_TRUE(scene.movement->WallInFront());
    EXPECT_NEAR(velocity().x, 0.0f, 0.01f);
    // A trigger in the way is no wall.
    wall->getComponent<engine::BoxCollider>()->setIsTrigger(true);
    steps(2);
    EXPECT_FALSE(scene.movement->WallInFront());
    EXPECT_NEAR(velocity().x, -3.0f, 0.01f);
    wall->getComponent<engine::BoxCollider>()->setIsTrigger(false);
    // While the wall was a trigger the fighter walked up to 0.12 towards it, so it goes back to x
    // before the solid wall is tested again.
    scene.player->transform().setPosition({x, 0.0f, 0.0f});
    steps(1);

    // Walking away from the wall is free.
    scene.stick({-1, 0});
    steps(2);
    EXPECT_NEAR(velocity().x, 3.0f, 0.01f);
}

// The facing lags one input behind: each new push reports the direction of the push before it. The
// first push therefore still reports the unset value 0, and releasing the stick reports the last
// push, Left.
TEST_F(Movement, TheFacingFollowsThePreviousDirectionAndADoubleTapRuns) {
    scene.stick({1, 0});
    EXPECT_EQ(scene.movement->getCurrentDirection(), static_cast<DIRECTION>(0));
    scene.stick({-1, 0});
    EXPECT_EQ(scene.movement->getCurrentDirection(), DIRECTION::Right);
    EXPECT_EQ(scene.bridge->currentDirection, DIRECTION::Right);
    scene.stick({0, 0});
    EXPECT_EQ(scene.movement->getCurrentDirection(), DIRECTION::Left);

    // The second argument marks a double tap, which starts the run without the Run button.
    InputManager::DirectionEvent({1, 0}, true);
    EXPECT_EQ(scene.unitState(), RUN);
}

TEST_F(Movement, AJumpTakesOffAtTheNextStepAndLandsBackToIdle) {
    scene.stick({-1, 0});
    steps(2);
    const float startY = scene.player->transform().position().y;
    scene.press("Jump");
    // The jump shows in the frame of the press; the body leaves the ground at the next step.
    EXPECT_EQ(scene.unitState(), JUMPING);
    EXPECT_TRUE(scene.animator->getBool(engine::Name("JumpInProgress")));
    EXPECT_FLOAT_EQ(scene.player->transform().position().y, startY);
    steps(1);
    EXPECT_EQ(scene.unitState(), JUMPING) << "still on the ground at take-off: no landing";
    EXPECT_GT(scene.player->transform().position().y, startY);
    // Take-off speed is 8, and the same step already takes off one step of gravity: 8 - 0.196 =
    // 7.804.
    EXPECT_NEAR(velocity().y, 8.0f - 9.81f * 0.02f, 0.05f);
    EXPECT_TRUE(scene.animator->getBool(engine::Name("JumpInProgress")));
    EXPECT_FALSE(scene.animator->getBool(engine::Name("Run")));

    // The stick steers in the air: each step adds 0.18 towards the push, up to 3.
    scene.stick({1, 0});
    steps(1);
    // Sampled after a first steered step, so the difference of 0.18 is measured between two steps
    // that are both in the air.
    const float vx = velocity().x;
    steps(1);
    EXPECT_NEAR(velocity().x, vx - 0.18f, 0.01f);

    // A second press in the air is ignored.
    const float vy = velocity().y;
    scene.press("Jump");
    steps(1);
    // Gravity alone must have acted: a second take-off would have lifted the speed back towards 8.
    EXPECT_LT(velocity().y, vy);

    bool sawFalling = false;
    // The cap of 200 steps, four seconds, keeps a jump that never lands from hanging the run; the
    // check for LAND after the loop then fails instead.
    for (int i = 0; i < 200 && scene.unitState() == JUMPING; ++i) {
        steps(1);
        sawFalling = sawFalling || scene.animator->getBool(engine::Name("Falling"));
        EXPECT_GE(velocity().x, -3.0f - 1e-4f);
    }
    EXPECT_TRUE(sawFalling);
    ASSERT_EQ(scene.unitState(), LAND);
    EXPECT_FALSE(scene.movement->jumpInProgress);
    EXPECT_FALSE(scene.animator->getBool(engine::Name("JumpInProgress")));
    EXPECT_FALSE(scene.animator->getBool(engine::Name("JumpKickActive")));
    EXPECT_FALSE(scene.animator->getBool(engine::Name("Falling")));
    EXPECT_FLOAT_EQ(scene.animator->getFloat(engine::Name("MovementSpeed")), 0.0f);
    // Eight steps, 0.16 seconds, are enough for the landing to give way to IDLE.
    steps(8);
    EXPECT_EQ(scene.unitState(), IDLE);
}

TEST_F(Movement, AJumpKickHitsEachTargetOncePerKick) {
    engine::SceneObject* a = scene.target("A", {-0.6f, 0.0f, 0.0f});
    engine::SceneObject* b = scene.target("B", {-0.6f, 0.0f, 0.6f});
    // A gets one collider more than B, yet both must count a single hit for the kick.
    a->addComponent<engine::BoxCollider>()->setCenter({0, 0.5f, 0});
    ShakeRecorder* camera = scene.mainCamera();
    scene.press("Jump");
    steps(3);
    ASSERT_EQ(scene.unitState(), JUMPING);
    scene.frames(1);
    scene.press("Kick");
    EXPECT_EQ(scene.unitState(), JUMPKICK);
    while (scene.unitState() == JUMPKICK)
        scene.frames(1);
    EXPECT_EQ(scene.unitState(), LAND);
    EXPECT_EQ(FightScene::hitsOf(a), 1);
    EXPECT_EQ(FightScene::hitsOf(b), 1);
    EXPECT_EQ(camera->shakes, (std::vector<float>{0.1f, 0.1f})) << "one shake per target";

    // The next jump kick may hit them again.
    scene.seconds(0.3f);
    scene.press("Jump");
    steps(3);
    scene.frames(1);
    // Punch in the air starts a jump kick just as Kick does, and A's count going from 1 to 2 shows
    // that the list of targets already hit starts afresh.
    scene.press("Punch");
    while (scene.unitState() == JUMPKICK)
        scene.frames(1);
    EXPECT_EQ(FightScene::hitsOf(a), 2);
}

TEST_F(Movement, AfterDeathNothingMovesTheFighter) {
    scene.player->sendMessage(engine::Name("Death"));
    scene.stick({1, 0});
    scene.press("Jump");
    steps(3);
    EXPECT_NEAR(velocity().x, 0.0f, 0.01f);
    // A jump would still show about 8 - 3 * 0.196 = 7.4 after three steps, so 0.5 separates the
    // two cases clearly.
    EXPECT_LT(velocity().y, 0.5f);
    EXPECT_EQ(scene.unitState(), IDLE);
}

}  // namespace
