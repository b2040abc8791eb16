/*
 * Pins down the small values and functions that the combat code builds on: the numbers of the
 * states and directions, the defaults of an attack record, the plain state holder and the easing
 * curves. Larger sets are checked through tables. The record and state tests create a world first,
 * because scene objects live in one and a record has to notice when its attacker is destroyed.
 */
#include <utility>

#include <gtest/gtest.h>

#include "arena/DIRECTION.h"
#include "arena/DamageObject.h"
#include "arena/UnitStates.h"
#include "combat/MathUtilities.h"
#include "combat/UnitState.h"
#include "engine/core/World.h"

namespace {

// A new state belongs at the end: one inserted in the middle would shift the numbers behind it and
// fail their rows.
TEST(UnitStateValues, NumbersAreFixedBecauseTheyAreStoredAndCompared) {
    struct Case {
        UNITSTATE state;
        int value;
    };
    const Case cases[] = {
        {UNITSTATE::IDLE, 0},          {UNITSTATE::WALK, 1},
        {UNITSTATE::RUN, 2},           {UNITSTATE::JUMPING, 3},
        {UNITSTATE::LAND, 4},          {UNITSTATE::JUMPKICK, 5},
        {UNITSTATE::PUNCH, 6},         {UNITSTATE::KICK, 7},
        {UNITSTATE::ATTACK, 8},        {UNITSTATE::DEFEND, 9},
        {UNITSTATE::HIT, 10},          {UNITSTATE::DEATH, 11},
        {UNITSTATE::THROW, 12},        {UNITSTATE::PICKUPITEM, 13},
        {UNITSTATE::KNOCKDOWN, 14},    {UNITSTATE::KNOCKDOWNGROUNDED, 15},
        {UNITSTATE::GROUNDPUNCH, 16},  {UNITSTATE::GROUNDKICK, 17},
        {UNITSTATE::GROUNDHIT, 18},    {UNITSTATE::STANDUP, 19},
        {UNITSTATE::USEWEAPON, 20},    {UNITSTATE::GRAB, 21},
        {UNITSTATE::GrabCombo, 22},    {UNITSTATE::GRABCOMBO, 23},
        {UNITSTATE::MAGICKICK, 24},    {UNITSTATE::BaseBallBatAttack, 25},
        {UNITSTATE::SwordAttacks, 26},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(c.state), c.value);
    // Checked while compiling, so a change of the underlying type stops the build before any test
    // runs.
    static_assert(sizeof(UNITSTATE) == 4);
}

// Multiplying a forward force by the sign gives its x part: 3 becomes +3 facing Left and -3 facing
// Right. Up and Down are 2 and -2, so a cast DIRECTION serves as a sign for Left and Right only.
TEST(Direction, FacingIsTheSignOfForcesAlongX) {
    EXPECT_EQ(static_cast<int>(DIRECTION::Right), -1);
    EXPECT_EQ(static_cast<int>(DIRECTION::Left), 1);
    EXPECT_EQ(static_cast<int>(DIRECTION::Up), 2);
    EXPECT_EQ(static_cast<int>(DIRECTION::Down), -2);
    EXPECT_EQ(facingSign(DIRECTION::Left) * 3.0f, 3.0f);
    EXPECT_EQ(facingSign(DIRECTION::Right) * 3.0f, -3.0f);
}

TEST(DamageObjectRecord, ConstructorSetsTheDefaults) {
    engine::World world;
    engine::SceneObject* attacker = world.createObject("Attacker");
    DamageObject d(7, attacker);
    EXPECT_EQ(d.damage, 7);
    EXPECT_EQ(d.inflictor.get(), attacker);
    EXPECT_EQ(d.duration, 1.0f);
    EXPECT_EQ(d.comboResetTime, 0.5f);
    EXPECT_EQ(d.animationSpeed, 1.0f);
    EXPECT_TRUE(d.animTrigger.empty());
    EXPECT_FALSE(d.hasTrigger());
    EXPECT_TRUE(d.hitSFX.empty());
    // The flags are joined, so one that is true by default fails this line without saying which.
    EXPECT_FALSE(d.knockDown || d.slowMotionEffect || d.DefenceOverride || d.Zoom ||
                 d.isGroundAttack);
    // Each by name, so a wrong default says which one it is.
    const std::pair<const char*, float> zeroes[] = {
        {"forwardForce", d.forwardForce}, {"knockBackForce", d.knockBackForce},
        {"CollSize", d.CollSize},         {"collDistance", d.collDistance},
        {"collHeight", d.collHeight},     {"hitTime", d.hitTime},
    };
    for (const auto& [field, value] : zeroes)
        EXPECT_EQ(value, 0.0f) << field;
}

// The record does not keep its attacker alive, so code that uses inflictor has to expect null
// whenever the attacker may have been removed.
TEST(DamageObjectRecord, InflictorReadsNullOnceTheAttackerIsGone) {
    engine::World world;
    engine::SceneObject* attacker = world.createObject("Attacker");
    DamageObject d(1, attacker);
    // No frame runs in this test, so the removal has to take effect at once.
    world.destroyImmediate(attacker);
    EXPECT_EQ(d.inflictor.get(), nullptr);
}

TEST(UnitStateComponent, SetStateOnlyStoresTheState) {
    engine::World world;
    auto* unit = world.createObject("Unit")->addComponent<UnitState>();
    EXPECT_EQ(unit->currentState, UNITSTATE::IDLE);
    unit->SetState(UNITSTATE::GRABCOMBO);
    EXPECT_EQ(unit->currentState, UNITSTATE::GRABCOMBO);
    // The two names differ only in case, so mixing them up would still compile; they are separate
    // states.
    EXPECT_NE(unit->currentState, UNITSTATE::GrabCombo);
}

// Each function takes a start, an end and a value. Over the range from 0 to 1 used in the table,
// the result is the eased factor itself.
TEST(MathUtilitiesEasing, EndsAndClamping) {
    struct Case {
        const char* what;
        float (*fn)(float, float, float);
        float value;
        float expected;
    };
    const Case cases[] = {
        {"Sinerp at 1", &MathUtilities::Sinerp, 1.0f, 1.0f},
        {"Sinerp at 0", &MathUtilities::Sinerp, 0.0f, 0.0f},
        {"Sinerp clamps below 0", &MathUtilities::Sinerp, -0.5f, 0.0f},
        {"Coserp at 0", &MathUtilities::Coserp, 0.0f, 0.0f},
        {"Coserp at 1", &MathUtilities::Coserp, 1.0f, 1.0f},
        {"CoSinLerp at half", &MathUtilities::CoSinLerp, 0.5f, 0.5f},
        // The eased factor is what gets clamped, not the value passed in.
        {"CoSinLerp factor -4 clamps to 0", &MathUtilities::CoSinLerp, 2.0f, 0.0f},
        {"CoSinLerp factor 5 clamps to 1", &MathUtilities::CoSinLerp, -1.0f, 1.0f},
    };
    // The CoSinLerp rows fit the curve 3*v*v - 2*v*v*v: a value of 2 gives 12 - 16 = -4 and ends
    // at 0, and -1 gives 3 + 2 = 5 and ends at 1. A value beyond the end therefore lands at the
    // start.
    for (const Case& c : cases) {
        EXPECT_NEAR(c.fn(0.0f, 1.0f, c.value), c.expected, 1e-6f) << c.what;
    }
    // The factor scales the whole range, start included.
    EXPECT_NEAR(MathUtilities::Sinerp(10.0f, 20.0f, 1.0f / 3.0f), 15.0f, 1e-4f);
    // The sine of 30 degrees and 1 minus the cosine of 60 degrees are both 0.5, so this call and
    // the one above give 10 + 10 * 0.5 = 15.
    EXPECT_NEAR(MathUtilities::Coserp(10.0f, 20.0f, 2.0f / 3.0f), 15.0f, 1e-4f);
    EXPECT_EQ(MathUtilities::pi, 3.1415927f);
}

}  // namespace
