/*
 * Follows a weapon through an enemy's hands: picked up from the floor, held, thrown, broken or
 * dropped. The Weapons fixture registers the object shown in the hand, which is looked up by the
 * name in playerHandPrefab. Some tests lay a knife on the floor and others call equipWeapon
 * directly. A throw turns enableAI off for the thrower and the other enemies and turns it on again
 * about two seconds later, so many of the waits below are measured from the throw.
 */
#include "combat/PlayerCombat.h"
#include "enemies/WeaponPickup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "tests/enemies/EnemyTestWorld.h"

namespace enemytest {
namespace {

struct Weapons : EnemyWorld {
    Weapons() {
        world.system<engine::Resources>().registerTemplate("KnifeInHand", [](engine::World& w) {
            engine::SceneObject* knife = w.createObject("KnifeInHand");
            knife->setTag("Hand_Knife");
            // The child is needed by the knock-down test, which expects the dropped knife's
            // Rigidbody on it.
            w.createObject("Blade", knife);
            return knife;
        });
    }

    // The duration of 0.6 s also sets how long a thrown knife stays with its thrower before it
    // breaks.
    static Weapon knife(int charges = 1) {
        Weapon w;
        w.weaponName = "Knife";
        w.playerHandPrefab = "KnifeInHand";
        w.timesToUse = charges;
        w.damageObject = attack("Throw", 6, 0.6f);
        w.damageObject.CollSize = 5.0f;  // reaches the player from the throwing distance
        w.damageObject.collDistance = 2.5f;
        return w;
    }

    // A knife lying in a trigger tagged "Knife", the pick-up on its first child.
    engine::SceneObject* knifeOnTheFloor(glm::vec3 at) {
        engine::SceneObject* area = world.createObject("KnifePickup");
        area->setTag("Knife");
        // With a radius of 0.5 the raised sphere just touches the floor and overlaps an enemy
        // standing at the same spot.
        area->transform().setPosition(at + glm::vec3(0, 0.5f, 0));
        auto* trigger = area->addComponent<engine::SphereCollider>();
        trigger->setRadius(0.5f);
        trigger->setIsTrigger(true);
        engine::SceneObject* item = world.createObject("Knife", area);
        item->addComponent<WeaponPickup>()->weapon = knife();
        return area;
    }
};

TEST_F(Weapons, APickedUpKnifeIsHeldAndTheLyingOneRemoved) {
    addPlayer({-20, 0, 0});
    EnemyAI* ai = addEnemy({0, 0, 0});
    frames(1);
    engine::SceneObject* area = knifeOnTheFloor({5, 0, 0});
    // The Ref turns false once the object is destroyed, where the raw pointer would dangle.
    engine::Ref<engine::SceneObject> lying(area);
    // Called by hand, because the enemy at x = 0 is nowhere near the trigger at x = 5.
    ai->ItemInRange(&area->transform().child(0)->object());
    ai->interactWithItem();
    EXPECT_TRUE(triggered(ai, "PickUpRock"));
    // The trigger is set at once, but the item changes hands only after a short delay.
    seconds(0.25f);
    EXPECT_TRUE(ai->Picked_Item);
    EXPECT_TRUE(ai->Is_Equip);
    ASSERT_TRUE(ai->GetCurrentWeapon());
    // The knife was made without an inflictor; taking it fills in the holder.
    EXPECT_EQ(ai->GetCurrentWeapon()->damageObject.inflictor.get(), &ai->object());
    ASSERT_TRUE(ai->PlayerWeapon);
    EXPECT_EQ(ai->PlayerWeapon->transform().parent(), &ai->transform());  // no hand bone here
    EXPECT_FALSE(lying);
}

TEST_F(Weapons, WalkingIntoAKnifePicksItUpAboutHalfTheTime) {
    addPlayer({-95, 0, 0});  // out of sight: nobody walks
    int picked = 0;
    const int tries = 40;
    for (int i = 0; i < tries; ++i) {
        // A spacing of 2.5 keeps each enemy clear of the other knives, since a capsule and a
        // trigger meet within 0.4 + 0.5 = 0.9. The last pair stands at 97.5, still on the floor
        // that ends at 100.
        const float x = 2.5f * static_cast<float>(i);
        EnemyAI* ai = addEnemy({x, 0, 0});
        knifeOnTheFloor({x, 0, 0});
        frames(30);
        if (ai->Picked_Item) ++picked;
        EXPECT_TRUE(ai->itemInRange || ai->Picked_Item);
    }
    // The count must lie strictly between 8 and 32. For an even chance the mean is 20 and the
    // deviation about 3.2, so the bounds leave nearly four deviations on either side.
    EXPECT_GT(picked, tries / 5);
    EXPECT_LT(picked, tries * 4 / 5);
}

TEST_F(Weapons, APickUpCutShortByABlowLeavesTheItemForTheNextEnemy) {
    addPlayer({-95, 0, 0});  // out of sight: nobody walks
    engine::SceneObject* area = knifeOnTheFloor({0, 0, 0});
    auto* trigger = area->getComponent<engine::Collider>();
    // Enemies step onto the knife until one reaches for it.
    EnemyAI* reaching = nullptr;
    for (int i = 0; i < 20 && !reaching; ++i) {
        EnemyAI* ai = addEnemy({0, 0, 0});
        frames(2);
        // An enemy that reaches for the item switches its trigger off, which is how the test
        // catches it halfway. One that does not is replaced by a new enemy.
        if (!trigger->enabled())
            reaching = ai;
        else
            world.destroy(&ai->object());
        frames(1);
    }
    ASSERT_NE(reaching, nullptr);
    DamageObject d = attack("Punch1", 1);
    d.inflictor = player;
    reaching->Hit(d);  // before the hand reaches the item
    // The blow cancels the pick-up and must switch the trigger on again, or no other enemy could
    // notice the knife.
    EXPECT_TRUE(trigger->enabled());
    world.destroy(&reaching->object());
    frames(1);
    // Still there to be picked up by whoever steps on it next.
    EnemyAI* next = nullptr;
    // Each enemy gets 30 frames here, enough to finish a pick-up, where the loop above ran only a
    // few so as to interrupt one.
    for (int i = 0; i < 20 && !(next && next->Picked_Item); ++i) {
        if (next) world.destroy(&next->object());
        next = addEnemy({0, 0, 0});
        frames(30);
    }
    EXPECT_TRUE(next->Picked_Item);
}

TEST_F(Weapons, AnArmedEnemyDoesNotPunchAndThrowsFromCloseRange) {
    addPlayer({0, 0, 0});
    EnemyAI* ai = addEnemy({9, 0, 0});
    // Unarmed and on the far side, it shows that the throw halts the other enemies too.
    EnemyAI* other = addEnemy({-9, 0, 0});
    frames(1);
    ai->equipWeapon(knife());
    ASSERT_TRUE(ai->Picked_Item);
    engine::Log::clear();
    // Walks in until under 5 from the player, throws once and stops everyone for two seconds.
    for (int i = 0; i < 600 && ai->Is_Equip; ++i)
        frames(1);
    // The two flags part ways here: Is_Equip is cleared as the throw starts, Picked_Item only when
    // the knife breaks.
    EXPECT_FALSE(ai->Is_Equip);
    EXPECT_LT(ai->distance, 5.05f);
    EXPECT_GT(ai->distance, 4.0f);
    EXPECT_TRUE(engine::Log::contains("here to throw"));
    EXPECT_TRUE(triggered(ai, "Throw"));
    EXPECT_FALSE(ai->enableAI);
    EXPECT_FALSE(other->enableAI);
    // The test controller has no clips to raise the hit event, so it is called by hand.
    ai->CheckForHit();
    EXPECT_EQ(hits->triggers, std::vector<std::string>{"Throw"});
    // The knife had one charge: it breaks after the throw.
    seconds(0.7f);
    // 0.7 s have passed, more than the throw's 0.6 s.
    EXPECT_FALSE(ai->Picked_Item);
    EXPECT_FALSE(ai->GetCurrentWeapon());
    EXPECT_TRUE(engine::Log::containsSubstring("destroyed------------       0.6"));
    // 0.7 + 1.4 = 2.1 s since the throw, just past the two-second halt.
    seconds(1.4f);
    EXPECT_TRUE(ai->enableAI);
    EXPECT_TRUE(other->enableAI);
    EXPECT_EQ(hits->triggers.size(), 1u);  // never punched
}

// Standing within striking reach (its throw kept for later), an armed enemy never punches;
// the same enemy unarmed does, so the reach and the interval are those of a fight.
TEST_F(Weapons, AnArmedEnemyWithinReachNeverPunches) {
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "armed" : "unarmed");
        // Both rounds share one world, so the enemies of the round before are removed and the
        // recorded hits emptied, while the player is kept.
        EnemyManager::Reset();
        for (EnemyAI* old : world.findObjectsOfType<EnemyAI>())
            world.destroy(&old->object());
        if (!player) addPlayer({0, 0, 0});
        hits->triggers.clear();
        EnemyAI* ai = addEnemy({1.0f, 0, 0});
        ai->Min_Dist_Throw = 0.0f;  // never close enough to throw
        frames(1);
        if (armed) ai->equipWeapon(knife());
        ASSERT_EQ(ai->Picked_Item, armed);
        int framesAttacking = 0;
        for (int i = 0; i < 240; ++i) {
            frames(1);
            if (ai->EnemyActions::enemyState == UNITSTATE::ATTACK) {
                ++framesAttacking;
                ai->CheckForHit();  // the attack clip's hit event
            }
        }
        // Guards the armed round: no punches would prove nothing if the enemy had stayed out of
        // reach.
        EXPECT_LT(ai->distance, ai->attackRangeDistance + 0.1f) << "stood within reach";
        EXPECT_EQ(framesAttacking > 0, !armed);
        EXPECT_EQ(hits->triggers.empty(), armed);
    }
}

TEST_F(Weapons, AThrowerStruckDuringItsThrowIsLeftUnarmedAndFightsOn) {
    for (const bool struck : {false, true}) {
        SCOPED_TRACE(struck ? "struck 0.2 s into the throw" : "left alone");
        EnemyManager::Reset();
        for (EnemyAI* old : world.findObjectsOfType<EnemyAI>())
            world.destroy(&old->object());
        if (!player) addPlayer({0, 0, 0});
        EnemyAI* ai = addEnemy({6, 0, 0});
        frames(1);
        ai->equipWeapon(knife());
        for (int i = 0; i < 600 && ai->Is_Equip; ++i)
            frames(1);
        ASSERT_FALSE(ai->Is_Equip) << "the throw";
        seconds(0.2f);
        if (struck) {
            DamageObject d = attack("Punch1", 1);
            d.inflictor = player;
            ai->Hit(d);
        }
        // Together 1.2 s since the throw, twice its duration, so the knife must be gone in both
        // rounds.
        seconds(1.0f);
        EXPECT_FALSE(ai->Picked_Item);
        EXPECT_FALSE(ai->GetCurrentWeapon());
        int framesAttacking = 0;
        // The count starts while the halt after the throw still lasts, so the loop has to run well
        // beyond its end for attacks to show.
        for (int i = 0; i < 360; ++i) {
            frames(1);
            framesAttacking += ai->EnemyActions::enemyState == UNITSTATE::ATTACK;
        }
        EXPECT_GT(framesAttacking, 0);
    }
}

TEST_F(Weapons, AKnockedDownKnifeHolderDropsTheKnife) {
    addPlayer({0, 0, 0});
    EnemyAI* ai = addEnemy({1, 0, 0});
    frames(1);
    // At a distance of 1 an active enemy could throw the knife before the blow lands.
    ai->enableAI = false;
    ai->equipWeapon(knife());
    // Taken before the blow, so the knife can still be followed after the enemy lets go of it.
    engine::Ref<engine::SceneObject> held(ai->PlayerWeapon.get());
    DamageObject d = attack("Kick1", 1);
    d.inflictor = player;
    d.knockDown = true;
    ai->Hit(d);
    EXPECT_FALSE(ai->Picked_Item);
    EXPECT_FALSE(ai->Is_Equip);
    ASSERT_TRUE(held);
    // The dropped knife leaves the enemy, gets a body on its blade and is removed within 1.1 s.
    EXPECT_EQ(held->transform().parent(), nullptr);
    EXPECT_NE(held->transform().child(0)->object().getComponent<engine::Rigidbody>(), nullptr);
    seconds(1.1f);
    EXPECT_FALSE(held);
}

TEST_F(Weapons, AStoneStaysInTheHandOnAKnockDown) {
    addPlayer({0, 0, 0});
    EnemyAI* ai = addEnemy({1, 0, 0});
    frames(1);
    ai->enableAI = false;
    // A copy of the knife with another name and hand object. The same blow that makes an enemy
    // drop the knife must leave this one in the hand.
    Weapon stone = knife();
    stone.weaponName = "Rock";
    world.system<engine::Resources>().registerTemplate(
        "StoneInHand", [](engine::World& w) { return w.createObject("StoneInHand"); });
    stone.playerHandPrefab = "StoneInHand";
    ai->equipWeapon(stone);
    DamageObject d = attack("Kick1", 1);
    d.inflictor = player;
    d.knockDown = true;
    ai->Hit(d);
    EXPECT_TRUE(ai->Picked_Item);
    EXPECT_EQ(ai->PlayerWeapon->transform().parent(), &ai->transform());
}

}  // namespace
}  // namespace enemytest

namespace enemytest {
namespace {

TEST_F(Weapons, AThrowerHitOrKilledInTheMeantimeStillLetsTheOthersGo) {
    for (bool killed : {false, true}) {
        EnemyManager::Reset();
        for (engine::SceneObject* o : world.findAllWithTag("Enemy"))
            world.destroyImmediate(o);
        EnemyAI* thrower = addEnemy({4.5f, 0, 0});
        EnemyAI* other = addEnemy({-6, 0, 0});
        if (!player) addPlayer({0, 0, 0});
        frames(1);
        thrower->equipWeapon(knife());
        frames(2);
        ASSERT_FALSE(thrower->Is_Equip) << killed;  // thrown at once: under 5 from the player
        EXPECT_FALSE(other->enableAI) << killed;
        seconds(0.5f);
        // 1000 is far above the enemy's 30 hit points, so this round kills; the other round leaves
        // 29.
        DamageObject d = attack("Kick1", killed ? 1000 : 1);
        d.inflictor = player;
        d.knockDown = true;
        thrower->Hit(d);  // cancels the thrower's pending calls
        seconds(1.2f);
        // 0.5 + 1.2 = 1.7 s since the throw, so the halt still holds. The next 0.4 s bring it to
        // 2.1 s, and the other enemy must go on even though the thrower's own calls were
        // cancelled.
        EXPECT_FALSE(other->enableAI) << killed;
        seconds(0.4f);
        EXPECT_TRUE(other->enableAI) << killed;
    }
}

TEST_F(Weapons, AfterThePlayersDeathAThrowSetsNobodyGoingAgain) {
    addPlayer({0, 0, 0});
    auto* combat = player->addComponent<PlayerCombat>();
    EnemyAI* thrower = addEnemy({4.5f, 0, 0});
    EnemyAI* other = addEnemy({-6, 0, 0});
    frames(1);
    thrower->equipWeapon(knife());
    frames(2);
    ASSERT_FALSE(other->enableAI);
    combat->Death();
    // Well past the two seconds after which a throw would otherwise set the enemies going.
    seconds(2.5f);
    EXPECT_FALSE(other->enableAI);
    EXPECT_FALSE(thrower->enableAI);
}

}  // namespace
}  // namespace enemytest
