// The power strike's target and dash, and the wall slide that brings an attacker from behind
// the fighter round to its front.
#include <gtest/gtest.h>

#include <string>

#include "combat/UIJoystick.h"
#include "engine/storage/Settings.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

// Stands in for the level's consumable stock.
class StockRecorder : public engine::Component {
    KE_COMPONENT(StockRecorder, engine::Component)
  public:
    // Offers spend under an operation name, so the strike can use up stock by message without
    // knowing this type.
    static void bindOperations(engine::Operations<StockRecorder>& ops) {
        ops.bind<&StockRecorder::spend>(engine::Name("consume_power_strike"));
    }
    void spend() { ++spent; }
    // Stays 0 when a strike is refused or has nobody to dash to, which is how the tests tell a
    // free kick from a paid one.
    int spent = 0;
};

// A fighter on the ground, facing -x, with one power kill in store. Its animator controller is
// replaced by a small one that logs entering RunningKick in entered, so the tests can tell whether
// the kick really played.
struct StrikeScene : FightScene {
    StrikeScene() : FightScene(false) {
        combat->RunningKick = attack("RunningKick", 0.6f);
        combat->RunningKick.forwardForce = 6.0f;
        auto c = std::make_shared<engine::AnimatorController>("striker");
        // No transition below reads these parameters; the kick depends on its trigger alone.
        c->addBool("isGrounded", true).addBool("Run").addBool("Defend").addBool("Death");
        c->state("Idle", nullptr);
        c->state("RunningKick", engine::ClipBuilder("RunningKick", 0.6f))
            .behaviour(std::make_shared<StateLog>(entered));
        // Reachable from any state, itself included, so a trigger during a kick starts the kick
        // again.
        c->anyState("RunningKick").whenTrigger("RunningKick").canTransitionToSelf();
        animator->setController(c);
        // The strike needs this count above zero; a test sets it back to 0 to see the button
        // refused.
        engine::settings(world).setInt("Intant_Power_Kill", 1);
        engine::SceneObject* store = world.createObject("Store");
        // The tag is what identifies the store object, since nothing here hands the fighter a
        // pointer to it.
        store->setTag("store_item_controller");
        stock = store->addComponent<StockRecorder>();
        setGrounded(true);
        combat->currentDirection = DIRECTION::Right;
    }

    // An enemy with its running-kick point on the side it faces.
    FakeEnemy* enemy(float x, DIRECTION facing) {
        // Builds the chain the dash relies on: the root carries the tag and the enemy component, a
        // child model carries the animator bridge, and the bridge points to the spot where the
        // kick should start.
        engine::SceneObject* e = world.createObject("Enemy");
        e->setTag("Enemy");
        e->transform().setPosition({x, 0.0f, 0.0f});
        auto* fake = e->addComponent<FakeEnemy>();
        fake->direction = facing;
        engine::SceneObject* model = world.createObject("Model", e);
        auto* bridge = model->addComponent<UnitAnimator>();
        engine::SceneObject* point = world.createObject("RunningKickPoint", model);
        // Right is -x, so an enemy at 6 facing Right has its point at 6 - 1.2 = 4.8, and one at -4
        // facing Left has it at -4 + 1.2 = -2.8.
        point->transform().setLocalPosition({facingSign(facing) * 1.2f, 0.0f, 0.0f});
        bridge->Pos_For_Running_Kick = point;
        return fake;
    }

    float playerX() const { return player->transform().position().x; }

    StockRecorder* stock = nullptr;
};

// The chosen enemy is both farther away, 6 against 4, and behind the fighter, so neither distance
// nor facing can explain the choice: the order of the list decides.
TEST(PowerStrike, GoesToTheLastLivingEnemyOfTheListTurningToFaceOneBehind) {
    StrikeScene scene;
    scene.enemy(-4.0f, DIRECTION::Left);                      // in front
    FakeEnemy* behind = scene.enemy(6.0f, DIRECTION::Right);  // behind, last in the list
    scene.press("runkick");
    // No frame has run yet: the press itself spends the stock, makes the fighter unhittable and
    // turns it round.
    EXPECT_EQ(scene.stock->spent, 1);
    EXPECT_FALSE(scene.combat->Can_Get_Hit);
    EXPECT_TRUE(engine::Log::contains("left ki trf muu kr rhy hain"));
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Left);
    // Two units a frame, whatever the frame's length.
    scene.world.runFrames(1, 1.0f / 240.0f);
    EXPECT_NEAR(scene.playerX(), 2.0f, 1e-4f);
    // The rest of the way is 2 to 4, then the last 0.8 to the point at 4.8, where the dash ends
    // and the kick takes over.
    scene.frames(3);
    EXPECT_FALSE(scene.combat->powerStrikeDashing());
    EXPECT_NEAR(scene.playerX(), 4.8f, 0.01f) << "at the enemy's running-kick point";
    EXPECT_EQ(scene.entered->back(), "RunningKick");
    EXPECT_EQ(scene.unitState(), ATTACK);
    // The kick turned the fighter round to the enemy it came for.
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Left);
    // The fighter stands at 4.8 and the enemy at 6, so the enemy is on the +x side, which is Left.
    EXPECT_TRUE(scene.combat->isFacingTarget(&behind->object()));
}

// A fighter that has not turned since it came in stands facing Right, as its model shows it:
// an enemy down -x is in front of it, and the dash goes there without a turn.
TEST(PowerStrike, AFighterThatNeverTurnedFacesTheEnemyInFront) {
    StrikeScene scene;
    // Overrides the facing set by the scene with the value of a fighter that has not turned yet.
    scene.combat->currentDirection = static_cast<DIRECTION>(0);
    FakeEnemy* ahead = scene.enemy(-4.0f, DIRECTION::Left);
    scene.press("runkick");
    EXPECT_TRUE(engine::Log::contains("mere samny he hai enemy"));
    EXPECT_FALSE(engine::Log::contains("left ki trf muu kr rhy hain"));
    // The point lies at -2.8, so the dash covers 2 and then 0.8, with a frame left for the kick to
    // begin.
    scene.frames(3);
    EXPECT_EQ(scene.unitState(), ATTACK);
    // The kick replaces the unset facing with a real one.
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Right);
    EXPECT_TRUE(scene.combat->isFacingTarget(&ahead->object()));
}

TEST(PowerStrike, WithoutEnemiesItKicksInPlace) {
    StrikeScene scene;
    scene.combat->RunningKick.forwardForce = 0.0f;  // no lunge: in place means in place
    scene.press("runkick");
    scene.frames(2);
    EXPECT_FLOAT_EQ(scene.playerX(), 0.0f);
    // Stops here if no state was entered, since back() on an empty list is undefined.
    ASSERT_FALSE(scene.entered->empty());
    EXPECT_EQ(scene.entered->back(), "RunningKick");
    EXPECT_EQ(scene.stock->spent, 0) << "nobody to dash to: the power kill stays in store";
}

TEST(PowerStrike, ATargetOffScreenDoesNothingAndSpendsNothing) {
    const bool several[] = {false, true};
    // With two enemies the visible one comes first in the list and the hidden one last. The strike
    // must still be refused, not fall back on the enemy it could see.
    for (bool two : several) {
        SCOPED_TRACE(two ? "two enemies" : "one enemy");
        StrikeScene scene;
        if (two) scene.enemy(-3.0f, DIRECTION::Left);
        scene.enemy(-5.0f, DIRECTION::Left)->visible = false;
        scene.press("runkick");
        scene.frames(3);
        EXPECT_EQ(scene.stock->spent, 0);
        EXPECT_TRUE(scene.entered->empty());
        EXPECT_FLOAT_EQ(scene.playerX(), 0.0f);
        // The refusal comes before the fighter is made unhittable; otherwise it would keep that
        // protection without a strike.
        EXPECT_TRUE(scene.combat->Can_Get_Hit);
    }
}

TEST(PowerStrike, WithoutAStoredPowerKillTheButtonDoesNothing) {
    StrikeScene scene;
    scene.enemy(-4.0f, DIRECTION::Left);
    engine::settings(scene.world).setInt("Intant_Power_Kill", 0);
    scene.press("runkick");
    scene.frames(3);
    EXPECT_EQ(scene.stock->spent, 0);
    EXPECT_FLOAT_EQ(scene.playerX(), 0.0f);
}

// A fighter facing -x with a wall point on either side. The points are its children, so they move
// along with it, and the front one at x = -1.3 is where a slid enemy should end up.
struct SlideScene : FightScene {
    SlideScene() : FightScene(false) {
        front = world.createObject("FrontWall", player);
        front->transform().setLocalPosition({-1.3f, 0.0f, 1.6f});
        state->Front_Wall_Pos = front;
        engine::SceneObject* back = world.createObject("BackWall", player);
        back->transform().setLocalPosition({1.3f, 0.0f, 1.6f});
        state->Back_Wall_Pos = back;
        combat->currentDirection = DIRECTION::Right;
        setGrounded(true);
    }
    // Defaults let an enemy be slid: its AI is on and it may cross walls. A test then changes just
    // the condition it is about.
    FakeEnemy* enemy(glm::vec3 at, DIRECTION facing, UNITSTATE s) {
        engine::SceneObject* e = world.createObject("Enemy");
        e->setTag("Enemy");
        e->transform().setPosition(at);
        auto* fake = e->addComponent<FakeEnemy>();
        fake->direction = facing;
        fake->state = s;
        fake->aiOn = true;
        fake->crossWalls = true;
        // Measured once from the world origin and not updated here when the enemy moves, so a test
        // may also set a distance that does not match the position.
        fake->distance = glm::length(at);
        return fake;
    }
    engine::SceneObject* front = nullptr;
};

TEST(WallSlide, AnAttackerBehindThatHitsDuringAStaggerWalksToTheFrontAndFightsOnAfterArriving) {
    SlideScene scene;
    // This bystander is needed, because a lone enemy is not slid by a stagger.
    scene.enemy({-3.0f, 0.0f, 0.0f}, DIRECTION::Left, IDLE);
    // Its distance is the root of 1.1² + 1.4², about 1.78, which is within reach.
    FakeEnemy* behind = scene.enemy({1.1f, 0.0f, 1.4f}, DIRECTION::Right, ATTACK);
    // The stagger must already be under way when the blow lands; the blow's inflictor then names
    // the enemy to slide.
    scene.state->SetState(HIT);
    DamageObject blow = attack("Punch1");
    blow.inflictor = &behind->object();
    scene.combat->Hit(blow);
    EXPECT_FALSE(behind->aiOn);
    EXPECT_EQ(behind->state, WALK);
    const glm::vec3 start = behind->object().transform().position();
    scene.seconds(1.0f);
    const glm::vec3 moved = behind->object().transform().position() - start;
    EXPECT_NEAR(glm::length(moved), 0.2f, 0.01f) << "a fifth of a unit a second";
    EXPECT_LT(moved.x, 0.0f) << "towards the front";
    // On to the wall point: the AI stays off on arrival and comes back a moment later.
    for (int guard = 0; scene.combat->wallSliding() && guard < 60 * 30; ++guard)
        scene.frames(1);
    // From (1.1, 1.4) to the front point at (-1.3, 1.6) is about 2.41 in x and z. At 0.2 a second,
    // coming within 0.2 of it takes about eleven seconds, well inside the loop's cap.
    const float arrivedGap =
        glm::distance(behind->object().transform().position(), scene.front->transform().position());
    EXPECT_LT(arrivedGap, 0.2f + 1e-3f);
    EXPECT_FALSE(behind->aiOn) << "arrived this frame";
    scene.world.advance(0.03f, 0.01f);
    EXPECT_TRUE(behind->aiOn);
    // The slot is free again, so a later stagger can slide another enemy.
    EXPECT_EQ(scene.combat->enemyBeingSlid(), nullptr);
}

TEST(WallSlide, OnlyAnAttackingEnemyInReachDuringAStaggerIsSlid) {
    struct Case {
        const char* name;
        UNITSTATE playerState;
        UNITSTATE enemyState;
        float distance;
        bool crossesWalls;
        bool secondEnemy;
    };
    // Each row breaks one condition and leaves the others met, so a slide in any row points at the
    // condition that was ignored.
    const Case cases[] = {
        {"the fighter was not staggered", IDLE, ATTACK, 1.0f, true, true},
        {"the enemy is not attacking", HIT, WALK, 1.0f, true, true},
        {"the enemy is out of reach", HIT, ATTACK, 2.5f, true, true},
        {"the scene keeps this enemy on its side", HIT, ATTACK, 1.0f, false, true},
        {"a lone enemy is never slid by a stagger", HIT, ATTACK, 1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlideScene scene;
        if (c.secondEnemy) scene.enemy({-3.0f, 0.0f, 0.0f}, DIRECTION::Left, IDLE);
        FakeEnemy* behind = scene.enemy({1.0f, 0.0f, 0.0f}, DIRECTION::Right, c.enemyState);
        // Replaces the distance the helper computed: the out-of-reach row reports 2.5 although the
        // enemy still stands at x = 1.
        behind->distance = c.distance;
        behind->crossWalls = c.crossesWalls;
        scene.state->SetState(c.playerState);
        DamageObject blow = attack("Punch1");
        blow.inflictor = &behind->object();
        scene.combat->Hit(blow);
        scene.frames(5);
        EXPECT_TRUE(behind->aiOn);
        // Five frames of a slide at 0.2 a second would move the enemy far more than this
        // tolerance.
        EXPECT_NEAR(behind->object().transform().position().x, 1.0f, 1e-4f);
    }
}

}  // namespace
