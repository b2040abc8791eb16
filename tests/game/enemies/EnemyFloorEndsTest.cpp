// The end walls of a fighting floor stop only the fighter, so that enemies can walk in from
// their doorways beyond them; once an enemy is on the floor, they hold it there too, however
// it is moved: thrown by a knock-down, pushed, or slid round the fighter.
#include <algorithm>
#include <string>

#include "tests/game/enemies/FloorScene.h"

namespace enemyarena {
namespace {

using enum UNITSTATE;

enum class Throw { KnockedDown, Pushed };
struct ThrowCase {
    Place place;
    Throw how;
    bool towardsFarEnd;
};

std::string caseName(const ::testing::TestParamInfo<ThrowCase>& info) {
    const ThrowCase& c = info.param;
    return placeName(c.place) + (c.how == Throw::KnockedDown ? "KnockedDown" : "Pushed") +
           (c.towardsFarEnd ? "TowardsTheFarEnd" : "TowardsTheStartEnd");
}

struct HeldOnTheFloor : FloorScene, ::testing::WithParamInterface<ThrowCase> {};

TEST_P(HeldOnTheFloor, AnEnemyOnTheFloorStopsAtTheEndWallHoweverItIsThrown) {
    const ThrowCase& c = GetParam();
    build(c.place);
    // Near the wall, with the fighter on its other side: a knock-down throws the enemy a
    // few steps, each stagger pushes it a little way.
    const float side = c.towardsFarEnd ? -1.0f : 1.0f;
    const float wall = c.towardsFarEnd ? farX : startX;
    const float fromWall = c.how == Throw::KnockedDown ? 1.5f : 0.5f;
    EnemyAI* ai = standoff(wall - side * (fromWall + 1.4f), wall - side * fromWall);
    frames(2);
    ASSERT_TRUE(ai->onTheFloor());
    float worst = -1e9f;
    if (c.how == Throw::KnockedDown) {
        strike(ai, true);
        worst = worstOverreach(ai, 4.0f);
    } else {
        for (int blow = 0; blow < 5; ++blow) {
            strike(ai, false);
            worst = std::max(worst, worstOverreach(ai, 0.5f));
        }
    }
    // Thrown as far as the wall, and no further.
    EXPECT_NEAR(worst, 0.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(EnemyFloorEnds, HeldOnTheFloor,
                         ::testing::Values(ThrowCase{Place::Rooftop, Throw::KnockedDown, true},
                                           ThrowCase{Place::Rooftop, Throw::KnockedDown, false},
                                           ThrowCase{Place::Rooftop, Throw::Pushed, true},
                                           ThrowCase{Place::TrainingGym, Throw::KnockedDown, true},
                                           ThrowCase{Place::TrainingGym, Throw::KnockedDown, false},
                                           ThrowCase{Place::TrainingGym, Throw::Pushed, false}),
                         caseName);

TEST(EnemyFloorEnds, EnemiesStillWalkInThroughTheEndWallsFromBeyondThem) {
    for (bool farEnd : {true, false}) {
        SCOPED_TRACE(farEnd ? "from beyond the far end" : "from beyond the start end");
        FloorScene scene;
        scene.build(Place::Rooftop);
        const float side = farEnd ? -1.0f : 1.0f;
        const float wall = farEnd ? scene.farX : scene.startX;
        EnemyAI* ai = scene.standoff(wall - side * 3.0f, wall + side * 1.5f);
        float lastX = ai->transform().position().x, longestStep = 0.0f;
        scene.frames(1);
        EXPECT_FALSE(ai->onTheFloor()) << "in its doorway";
        EXPECT_TRUE(scene.within(6.0f, [&] {
            const float x = ai->transform().position().x;
            longestStep = std::max(longestStep, std::abs(x - lastX));
            lastX = x;
            return ai->distance < ai->attackRangeDistance;
        })) << "it walks in to the fighter";
        EXPECT_TRUE(ai->onTheFloor());
        EXPECT_LT(longestStep, 0.1f) << "step by step, never put onto the floor at a stroke";
    }
}

// The fighter staggered facing the far wall, one enemy between it and the wall and an attacker
// at its back: the attacker is slid round to the fighter's front wall point, which lies beyond
// the wall. It stops at the wall, the slide ends there and the enemy fights on.
TEST(EnemyFloorEnds, ASlideTowardsAPointBeyondTheWallEndsAtTheWall) {
    FloorScene scene;
    scene.build(Place::Rooftop);
    const float fighterX = scene.farX + 1.1f;
    EnemyAI* behind = scene.standoff(fighterX, fighterX + 1.2f);
    EnemyAI* ahead = scene.spawnEnemy(*scene.roster.find("Punk"), {scene.farX + 0.4f, 0, 0});
    scene.seconds(0.5f);
    for (EnemyAI* ai : {behind, ahead})
        ai->enableAI = false;
    behind->TurnToDir(DIRECTION::Right);
    behind->currentDirection = DIRECTION::Right;  // facing the fighter's back
    behind->EnemyActions::enemyState = ATTACK;
    scene.combat->currentDirection = DIRECTION::Right;
    scene.player->getComponent<UnitState>()->currentState = HIT;
    DamageObject blow(1, &behind->object());
    scene.combat->Hit(blow);
    ASSERT_TRUE(scene.combat->wallSliding());
    ASSERT_EQ(scene.combat->enemyBeingSlid(), &behind->object());
    EXPECT_LT(scene.worstOverreach(behind, 3.0f), 0.02f);
    EXPECT_FALSE(scene.combat->wallSliding()) << "the slide has ended";
    EXPECT_TRUE(behind->enableAI) << "the enemy fights on";
}

// An enemy backing away from a fighter too close to it stops at the wall behind it and
// stands, whether that is a crate on the floor or the floor's end wall, which it cannot meet
// as a body (it walked in through it) but sees as a wall once it is on the floor.
TEST(EnemyFloorEnds, AnEnemyBackingOffStopsAndStandsAtAnEndWallAsAtAnyWall) {
    for (bool endWall : {true, false}) {
        SCOPED_TRACE(endWall ? "the far end wall" : "a crate on the floor");
        FloorScene scene;
        scene.build(Place::Rooftop);
        float wall = scene.farX;  // the face the enemy backs towards, on its -x side
        if (!endWall) {
            wall = 0.5f * (scene.farX + scene.startX);
            engine::SceneObject* crate = scene.world.createObject("Crate");
            crate->setLayer(engine::Layers::index("Environment"));
            crate->transform().setPosition({wall - 0.5f, 0.5f, 0.0f});
            crate->addComponent<engine::BoxCollider>()->setSize({1.0f, 1.0f, 8.0f});
        }
        EnemyAI* ai = scene.standoff(wall + 2.2f, wall + 1.0f);
        scene.frames(2);
        ASSERT_TRUE(ai->onTheFloor());
        ai->enableAI = false;
        ai->target = scene.player;
        // Kept further off than it stands: it backs away, down to the wall.
        for (int frame = 0; frame < 120; ++frame) {
            ai->WalkTo(3.0f, 0.0f);
            scene.frames(1);
        }
        ai->WalkTo(3.0f, 0.0f);
        const float gap = ai->transform().position().x - scene.bodyRadius(ai) - wall;
        EXPECT_LT(gap, ai->lookaheadDistance + 0.05f) << "it backed up to the wall";
        EXPECT_GT(gap, -0.02f);
        EXPECT_EQ(ai->fixedVelocity.x, 0.0f) << "it stands instead of walking on the spot";
    }
}

// Whatever the walls fail to hold, no level waits for an enemy fallen out of the scenery: it
// is counted down and gone, as the wave systems count any enemy's end.
TEST(EnemyFloorEnds, AnEnemyThatFallsOutOfTheSceneryIsCountedDownAndGone) {
    for (Place place : {Place::Rooftop, Place::Warehouse}) {
        SCOPED_TRACE(placeName(place));
        FloorScene scene;
        scene.build(place);
        int ended = 0;
        EnemyActions::OnUnitDestroy.add(&ended, [&](engine::SceneObject*) { ++ended; });
        // Beyond the far doorway and past the end of every ground, the test street's too.
        EnemyAI* ai = scene.standoff(scene.farX + 3.0f, -48.0f);
        engine::ObjectRef fallen(&ai->object());
        EXPECT_TRUE(scene.within(4.0f, [&] { return !fallen; })) << "still falling";
        EXPECT_EQ(ended, 1);
        EnemyActions::OnUnitDestroy.remove(&ended);
    }
}

}  // namespace
}  // namespace enemyarena
