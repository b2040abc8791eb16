/*
 * Checks in which unit states a fighter takes an action, a hit, a guard or a turn. The fighter
 * lives in a bare world and is started by one frame; its accepts... methods are then asked about
 * each state directly, without putting the fighter into it.
 */
#include <gtest/gtest.h>

#include "combat/PlayerCombat.h"
#include "engine/core/World.h"

namespace {

using enum UNITSTATE;

// The jump setting goes in before the first frame, so it is already there when the fighter starts.
// The returned pointer is for use while the world exists.
PlayerCombat* startedFighter(engine::World& world, bool invulnerableDuringJump) {
    auto* combat = world.createObject("Player")->addComponent<PlayerCombat>();
    combat->invulnerableDuringJump = invulnerableDuringJump;
    world.runFrames(1);
    return combat;
}

TEST(PlayerCombatStates, JumpingFightersAreHitableUnlessTheJumpIsSafe) {
    engine::World world;
    PlayerCombat* normal = startedFighter(world, false);
    // Stops the test on a shorter list, where size() - 2 would wrap round and index far outside
    // it.
    ASSERT_GE(normal->hitableStates().size(), 2u);
    const auto& list = normal->hitableStates();
    // The order matters to this check: the two jump states must be the last entries, JUMPING
    // before JUMPKICK.
    EXPECT_EQ(list[list.size() - 2], JUMPING);
    EXPECT_EQ(list.back(), JUMPKICK);
    EXPECT_TRUE(normal->acceptsHitIn(JUMPING));
    EXPECT_TRUE(normal->acceptsHitIn(JUMPKICK));

    // Started in the same world after the normal fighter, yet it refuses hits in a jump, so the
    // hitable states belong to each fighter and are not shared.
    PlayerCombat* safe = startedFighter(world, true);
    EXPECT_FALSE(safe->acceptsHitIn(JUMPING));
    EXPECT_FALSE(safe->acceptsHitIn(JUMPKICK));
    EXPECT_TRUE(safe->acceptsHitIn(IDLE));
}

TEST(PlayerCombatStates, EachListHoldsExactlyItsMembers) {
    engine::World world;
    // Started with the jump protected, which is why JUMPING and JUMPKICK have false in the hit
    // column below.
    PlayerCombat* combat = startedFighter(world, true);
    struct Case {
        UNITSTATE state;
        bool action, hit, defend, facing;
    };
    // The columns are action, hit, defend and facing. LAND, for example, can be hit and can turn,
    // but takes neither an action nor a guard.
    const Case cases[] = {
        {IDLE, true, true, true, true},
        {WALK, true, true, true, true},
        {RUN, true, true, true, true},
        {JUMPING, true, false, false, true},
        {LAND, false, true, false, true},
        {JUMPKICK, false, false, false, true},
        {PUNCH, true, true, false, false},
        {KICK, true, true, false, false},
        {ATTACK, false, false, false, false},
        {DEFEND, true, true, true, true},
        {HIT, false, true, false, false},
        {DEATH, false, false, false, false},
        {THROW, false, true, false, false},
        {PICKUPITEM, false, false, false, false},
        {KNOCKDOWN, false, false, false, false},
        {KNOCKDOWNGROUNDED, false, false, false, false},
        {GROUNDPUNCH, false, true, false, false},
        {GROUNDKICK, false, true, false, false},
        {GROUNDHIT, false, false, false, false},
        {STANDUP, false, false, false, false},
        {USEWEAPON, false, false, false, false},
        {GRAB, true, false, false, false},
        {GrabCombo, true, false, false, false},
        {GRABCOMBO, true, false, false, false},
        {MAGICKICK, false, false, false, false},
        // A bat swing can be hit but takes no input; sword swings chain.
        {BaseBallBatAttack, false, true, false, false},
        {SwordAttacks, true, true, false, false},
    };
    for (const Case& c : cases) {
        // A number for the failure message, to tell which row failed.
        const int n = static_cast<int>(c.state);
        EXPECT_EQ(combat->acceptsActionIn(c.state), c.action) << "state " << n;
        EXPECT_EQ(combat->acceptsHitIn(c.state), c.hit) << "state " << n;
        EXPECT_EQ(combat->acceptsDefendIn(c.state), c.defend) << "state " << n;
        EXPECT_EQ(combat->acceptsFacingChangeIn(c.state), c.facing) << "state " << n;
    }
}

}  // namespace
