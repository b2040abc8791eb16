/*
 * Checks how an enemy sorts its distance to the player into range classes, spreads out in depth
 * from its group, spots and approaches the player, and turns a wish to walk into body velocity.
 * Some tests let simulated time run and look at where the AI ended up. Others clear enableAI and
 * call WalkTo, Move or OnFixedUpdate directly, so that the AI's own decisions don't overwrite the
 * values under test.
 */
#include "tests/enemies/EnemyTestWorld.h"

namespace enemytest {
namespace {

struct Decisions : EnemyWorld {};

// The x gap picks the class and the depth gap can worsen it. An x gap of exactly 1.4 still counts
// as attack range, but a depth of exactly 1.0 is already outside the tolerance. A gap of 2.5 is
// beyond the close distance of 2.0 yet still classed as close, and at 3.5 a depth of 3 turns mid
// into far.
TEST_F(Decisions, DistanceClassesFollowTheXGapAndTheDepthTolerance) {
    struct Case {
        glm::vec3 enemyAt;
        RANGE expected;
    };
    // Defaults: attack 1.4, close 2.0, mid 3.0, far 4.5, depth tolerance 1.0.
    const Case cases[] = {
        {{1.4f, 0, 0.0f}, RANGE::ATTACKRANGE}, {{-1.0f, 0, 0.9f}, RANGE::ATTACKRANGE},
        {{1.0f, 0, 1.0f}, RANGE::CLOSERANGE},  {{2.5f, 0, 0.0f}, RANGE::CLOSERANGE},
        {{2.99f, 0, 3.0f}, RANGE::CLOSERANGE}, {{3.5f, 0, 0.0f}, RANGE::MIDRANGE},
        {{3.5f, 0, 3.0f}, RANGE::FARRANGE},    {{4.6f, 0, 0.0f}, RANGE::FARRANGE},
    };
    addPlayer();
    EnemyAI* ai = addEnemy({9, 0, 0});
    frames(1);
    for (const Case& c : cases) {
        // No frame runs between the move and the query, so the class has to come from the current
        // positions.
        ai->transform().setPosition(c.enemyAt);
        EXPECT_EQ(ai->GetDistanceToTarget(), c.expected) << c.enemyAt.x << "," << c.enemyAt.z;
    }
    // Without a target the answer is the farthest class, so callers get a valid range.
    ai->target = nullptr;
    EXPECT_EQ(ai->GetDistanceToTarget(), RANGE::FARRANGE);
}

TEST_F(Decisions, StepBackClassOnlyWhenAllowed) {
    addPlayer();
    EnemyAI* ai = addEnemy({0.3f, 0, 0});
    ai->Min_Distance_To_MoveBack = 0.5f;
    frames(1);
    EXPECT_EQ(ai->GetDistanceToTarget(), RANGE::ATTACKRANGE);
    // The gap of 0.3 is under the 0.5 minimum all along; only the flag decides whether that
    // outranks attack range.
    ai->Allow_Move_Back = true;
    EXPECT_EQ(ai->GetDistanceToTarget(), RANGE::MOVEBACK);
}

TEST_F(Decisions, DepthSpreadCentresTheGroupAndCapsTheFarSide) {
    addPlayer({-20, 0, 0});  // far away: nobody walks during the test
    std::vector<EnemyAI*> e;
    for (int i = 0; i < 3; ++i) {
        e.push_back(addEnemy({2.0f * static_cast<float>(i), 0, 0}));
        e.back()->capsule = e.back()->object().getComponent<engine::CapsuleCollider>();
        e.back()->object().getComponent<engine::CapsuleCollider>()->setRadius(0.5f);
    }
    seconds(0.2f);
    // The three slots lie 3 apart around zero: -3, 0 and +3. Only the positive side is capped, at
    // 1.4 - 0.1 = 1.3, so the first enemy keeps its full -3.
    EXPECT_NEAR(e[0]->ZSpread, -3.0f, 1e-5f);
    EXPECT_NEAR(e[1]->ZSpread, 0.0f, 1e-5f);
    EXPECT_NEAR(e[2]->ZSpread, 1.3f, 1e-5f);  // +3 capped at attack range - 0.1
}

TEST_F(Decisions, ALoneEnemyStandsOnTheTargetLine) {
    addPlayer({-20, 0, 0});
    EnemyAI* ai = addEnemy({0, 0, 0});
    seconds(0.2f);
    EXPECT_FLOAT_EQ(ai->ZSpread, 0.0f);
}

TEST_F(Decisions, ATargetOutsideSightIsNeverChased) {
    addPlayer({-12, 0, 0});
    EnemyAI* ai = addEnemy({0, 0, 0});
    seconds(2.0f);
    EXPECT_FALSE(ai->targetSpotted);
    EXPECT_NEAR(ai->transform().position().x, 0.0f, 0.01f);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::IDLE);
}

TEST_F(Decisions, AnEngagedEnemyWalksInAndAttacksAtItsInterval) {
    addPlayer({0, 0, 0});
    EnemyAI* ai = addEnemy({5, 0, 0});
    seconds(0.5f);
    EXPECT_TRUE(ai->targetSpotted);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::WALK);
    EXPECT_LT(ai->transform().position().x, 5.0f);
    EXPECT_EQ(ai->currentDirection, DIRECTION::Right);  // the target is at smaller x
    seconds(3.0f);
    // Attack range 1.4 plus 0.05 of slack for the distance covered while stopping.
    EXPECT_LE(std::abs(ai->transform().position().x), 1.45f);
    EXPECT_GE(ai->lastAttackTime, 1.2f);
}

TEST_F(Decisions, AHoveringEnemyKeepsMediumDistanceButStillAttacksWhenInRange) {
    addPlayer({0, 0, 0});
    EnemyAI* ai = addEnemy({6, 0, 0});
    frames(1);
    ai->SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
    seconds(4.0f);
    const float gap = ai->distance;
    // The band's lower edge is the mid distance 3.0 less 1.0, with 0.1 of slack, so 1.9.
    EXPECT_GE(gap, 3.0f - 1.0f - 0.1f);
    EXPECT_LE(gap, 3.3f);
    EXPECT_EQ(ai->lastAttackTime, 0.0f);

    // Drifted into attack range, it attacks once its interval has passed.
    ai->SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
    // More than four seconds have gone by without an attack, so the interval is already over and
    // two frames are enough.
    ai->transform().setPosition({1.0f, 0, 0});
    frames(2);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::ATTACK);
}

TEST_F(Decisions, WalkToApproachesBacksOffOrHolds) {
    struct Case {
        const char* what;
        float gap;
        float range;
        float margin;
        float expectedVx;  // sign of the queued x velocity, the target sitting at smaller x
    };
    // The enemy holds between range - margin and range. With range 2.0 and margin 1.0 that is 1.0
    // to 2.0, so 0.5 backs off and 1.5 holds. Without a margin the band shrinks to a point, and
    // standing exactly on it counts as too close.
    const Case cases[] = {
        {"far: walks in", 3.0f, 1.4f, 0.0f, -1.0f},
        {"too close: backs off", 0.5f, 2.0f, 1.0f, +1.0f},
        {"in the band: holds", 1.5f, 2.0f, 1.0f, 0.0f},
        {"no margin, exactly at range: backs off", 2.0f, 2.0f, 0.0f, +1.0f},
    };
    addPlayer({0, 0, 0});
    EnemyAI* ai = addEnemy({3, 0, 0});
    frames(1);
    ai->enableAI = false;
    for (const Case& c : cases) {
        ai->transform().setPosition({c.gap, 0, 0});
        ai->Ready();
        frames(1);
        // Set by hand just before the call, so that WalkTo judges this case's gap.
        ai->distance = c.gap;
        ai->WalkTo(c.range, c.margin);
        ASSERT_TRUE(ai->updateVelocity) << c.what;
        const float vx = ai->fixedVelocity.x;
        if (c.expectedVx == 0.0f) {
            EXPECT_FLOAT_EQ(vx, 0.0f) << c.what;
        } else {
            EXPECT_GT(vx * c.expectedVx, 0.5f) << c.what;
        }
        // Holding is also a WALK state, just with zero velocity.
        EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::WALK) << c.what;
    }
}

TEST_F(Decisions, TheQueuedVelocityReachesTheBodyAtTheNextPhysicsStep) {
    addPlayer({-20, 0, 0});
    EnemyAI* ai = addEnemy({0, 0, 0});
    frames(1);
    ai->enableAI = false;
    // Move only queues a real velocity in a state that permits movement, so the state has to be
    // set first.
    ai->EnemyActions::enemyState = UNITSTATE::WALK;
    ai->Move({1, 0, 0}, 2.0f);
    EXPECT_TRUE(ai->updateVelocity);
    // Called directly, so the flag can be seen to clear in the same step that hands the velocity
    // to the body.
    ai->OnFixedUpdate();
    EXPECT_FALSE(ai->updateVelocity);
    EXPECT_NEAR(ai->object().getComponent<engine::Rigidbody>()->velocity().x, 2.0f, 1e-4f);

    // In a state without movement the queue holds a standstill instead.
    ai->EnemyActions::enemyState = UNITSTATE::HIT;
    ai->Move({1, 0, 0}, 2.0f);
    EXPECT_EQ(ai->fixedVelocity, glm::vec3(0.0f));
}

TEST_F(Decisions, ASwitchedOffEnemyIsHeldInIdleEveryFrame) {
    addPlayer({0, 0, 0});
    EnemyAI* ai = addEnemy({5, 0, 0});
    seconds(0.3f);
    ai->setAIEnabled(false);
    frames(1);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::IDLE);
    EXPECT_TRUE(triggered(ai, "Idle"));
    const float x = ai->transform().position().x;
    seconds(1.0f);
    EXPECT_NEAR(ai->transform().position().x, x, 0.05f);
}

}  // namespace
}  // namespace enemytest
