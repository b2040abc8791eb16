/*
 * Checks how a Weapon loses charges, when its hit sound changes and what it leaves behind when it
 * breaks. The first two tests run tables of cases on bare weapons with no world; the last needs a
 * world, because the remains are created from a registered template.
 */
#include <gtest/gtest.h>

#include "arena/Weapon.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace {

TEST(WeaponWear, EachUseCostsAChargeDownToNone) {
    struct Case {
        int charges;
        int afterUse;
    };
    // The ends are the point: 0 stays 0 instead of going negative, and 5000 comes out as 1000, not
    // 4999, so the result is capped as well.
    const Case cases[] = {{3, 2}, {1, 0}, {0, 0}, {1000, 999}, {5000, 1000}};
    for (const Case& c : cases) {
        Weapon w;
        w.timesToUse = c.charges;
        w.useWeapon();
        EXPECT_EQ(w.timesToUse, c.afterUse) << c.charges;
    }
}

TEST(WeaponWear, AHitWearsOnlyAWeaponThatWearsOnHitsAndItsLastChargeSoundsLikeBreaking) {
    struct Case {
        DEGENERATETYPE type;
        int charges;
        int afterHit;
        bool breakSound;
    };
    // The sound follows the charges left after the hit, not the wear type: it changes in the two
    // rows that end at 1, even where the hit cost nothing.
    const Case cases[] = {
        {DEGENERATETYPE::DEGENERATEONHIT, 2, 1, true},
        {DEGENERATETYPE::DEGENERATEONHIT, 3, 2, false},
        {DEGENERATETYPE::DEGENERATEONUSE, 2, 2, false},
        {DEGENERATETYPE::DEGENERATEONUSE, 1, 1, true},
    };
    for (const Case& c : cases) {
        Weapon w;
        w.degenerateType = c.type;
        w.timesToUse = c.charges;
        w.damageObject.hitSFX = "Thud";
        w.breakSound = "Crack";
        w.onHitSomething();
        EXPECT_EQ(w.timesToUse, c.afterHit);
        EXPECT_EQ(w.damageObject.hitSFX, c.breakSound ? "Crack" : "Thud");
    }
}

TEST(WeaponWear, ABrokenWeaponLeavesItsRemainsWhereTheHandHeldIt) {
    engine::World world;
    // The template name must equal WeaponEndState below, and the created object carries the same
    // name so that find() can see it.
    world.system<engine::Resources>().registerTemplate(
        "BrokenBat", [](engine::World& w) { return w.createObject("BrokenBat"); });
    Weapon w;
    w.WeaponEndState = "BrokenBat";
    w.BreakWeapon();
    EXPECT_EQ(world.find("BrokenBat"), nullptr) << "no hand copy: nowhere to leave them";

    engine::SceneObject* hand = world.createObject("BatInHand");
    hand->transform().setPosition({1.0f, 1.2f, -0.5f});
    w.playerHandObject = hand;
    // The same weapon is broken again, now with a hand object to supply the position, so the
    // earlier call must not have used it up.
    w.BreakWeapon();
    engine::SceneObject* remains = world.find("BrokenBat");
    ASSERT_NE(remains, nullptr);
    EXPECT_EQ(remains->transform().position(), glm::vec3(1.0f, 1.2f, -0.5f));
}

}  // namespace
