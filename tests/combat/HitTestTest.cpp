/*
 * Checks what an attack does once its hit box is tested, along with weapon wear and item pickup.
 * Most tests press an action so that there is a current attack, then call CheckForHit themselves
 * instead of waiting for the clip's event, and read the result from the targets' hit counters, the
 * fighter's state or its weapon. The weapon-break and pickup tests let time run instead, because
 * there the effect comes during or at the end of the action.
 */
#include <gtest/gtest.h>

#include "combat/UIJoystick.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

// A punch whose box is 1 x 1 x 2, centred one unit in front (towards -x) and one unit up.
struct HitTest : ::testing::Test {
    // The fighter is put on the ground before the press, and the punch gives CheckForHit an attack
    // to work with in each test.
    HitTest() : scene(false) {
        scene.setGrounded(true);
        scene.press("Punch");
    }
    FightScene scene;
};

TEST_F(HitTest, EveryDamageableTargetInTheBoxIsHitOnce) {
    // With the fighter at the origin the box covers x from -1.5 to -0.5 and z from -1 to 1. A, B
    // and the crate stand inside it; Behind is at x = 1 and Deep at z = 1.8. Scenery stands inside
    // too, but on a layer that attacks ignore.
    engine::SceneObject* a = scene.target("A", {-1.0f, 0.0f, 0.5f});
    engine::SceneObject* b = scene.target("B", {-1.2f, 0.0f, -0.6f});
    engine::SceneObject* prop = scene.target("Crate", {-0.8f, 0.0f, 0.0f}, "DestroyableObject");
    engine::SceneObject* behind = scene.target("Behind", {1.0f, 0.0f, 0.0f});
    engine::SceneObject* farInDepth = scene.target("Deep", {-1.0f, 0.0f, 1.8f});
    engine::SceneObject* otherLayer = scene.target("Scenery", {-1.0f, 0.0f, 0.0f}, "Default");
    scene.combat->CheckForHit();
    EXPECT_EQ(FightScene::hitsOf(a), 1);
    EXPECT_EQ(FightScene::hitsOf(b), 1);
    EXPECT_EQ(FightScene::hitsOf(prop), 1);
    EXPECT_EQ(FightScene::hitsOf(behind), 0);
    EXPECT_EQ(FightScene::hitsOf(farInDepth), 0);
    EXPECT_EQ(FightScene::hitsOf(otherLayer), 0);
    EXPECT_TRUE(scene.combat->lastHitTouchedTarget());
    // Compares addresses: the target is handed the combo's own entry, not a copy of it.
    EXPECT_EQ(a->getComponent<HitCounter>()->last, &scene.combat->PunchCombo[0]);
}

// Hits are counted by collider, not by object, so giving a target a second collider doubles what
// it takes.
TEST_F(HitTest, ATargetWithTwoCollidersInTheBoxIsHitTwice) {
    engine::SceneObject* a = scene.target("A", {-1.0f, 0.0f, 0.0f});
    a->addComponent<engine::BoxCollider>()->setCenter({0, 0.2f, 0});
    scene.combat->CheckForHit();
    EXPECT_EQ(FightScene::hitsOf(a), 2);
}

TEST_F(HitTest, ColliderWithoutReceiverLeavesTheLastResultAndAnEmptyBoxClearsIt) {
    engine::SceneObject* wall = scene.world.createObject("Wall");
    wall->setLayer(engine::Layers::index("Enemy"));
    wall->transform().setPosition({-1.0f, 0.0f, 0.0f});
    // On the enemy layer but with nothing to receive a hit. It is 3 high around y = 0, so it
    // reaches up to 1.5 and crosses the punch's box.
    wall->addComponent<engine::BoxCollider>()->setSize({0.5f, 3.0f, 0.5f});

    engine::SceneObject* joystick = scene.world.createObject("Stick");
    joystick->setTag("JoyStick");
    auto* stick = joystick->addComponent<UIJoystick>();
    scene.combat->Joystick = joystick;
    // Set by hand as a marker: it stays true as long as CheckForHit finds something in the box,
    // and an empty box clears it.
    stick->Stop_JoyStick_During_Grab = true;

    scene.combat->CheckForHit();
    EXPECT_FALSE(scene.combat->lastHitTouchedTarget());
    EXPECT_TRUE(stick->Stop_JoyStick_During_Grab) << "something was in the box";

    scene.target("A", {-1.0f, 0.0f, 0.3f});
    scene.combat->CheckForHit();
    EXPECT_TRUE(scene.combat->lastHitTouchedTarget());
    scene.world.destroy(scene.world.find("A"));
    // The frame lets the destroyed object leave the world before the box is tested again.
    scene.frames(1);
    scene.combat->CheckForHit();
    EXPECT_TRUE(scene.combat->lastHitTouchedTarget()) << "only the wall: nothing changes";

    scene.world.destroy(wall);
    scene.frames(1);
    // Turned off so that the empty box can be seen to turn it back on, together with freeing the
    // stick.
    scene.combat->Can_Get_Hit = false;
    scene.combat->CheckForHit();
    EXPECT_FALSE(scene.combat->lastHitTouchedTarget());
    EXPECT_TRUE(scene.combat->Can_Get_Hit);
    EXPECT_FALSE(stick->Stop_JoyStick_During_Grab);
    EXPECT_TRUE(stick->returnToStartPos);
}

TEST_F(HitTest, AGrabThatCatchesNobodyLetsGoAtOnce) {
    for (const char* grab : {"GrabCombo", "GRABCOMBOGRAB"}) {
        FightScene s(false);
        s.setGrounded(true);
        // The pressed action and the resulting state are the same for both passes; only the
        // attack's trigger differs, and either one has to count as a grab.
        s.combat->grabCombo = attack(grab);
        s.press("GrabCombo");
        ASSERT_EQ(s.unitState(), GrabCombo) << grab;
        s.combat->CheckForHit();
        EXPECT_EQ(s.unitState(), IDLE) << grab;
    }
    // A grab with somebody in reach holds on.
    FightScene s(false);
    // A fresh scene, with the target placed before the grab, so the only change from the loop
    // above is that the box is not empty.
    s.setGrounded(true);
    s.combat->grabCombo = attack("GrabCombo");
    s.target("A", {-1.0f, 0.0f, 0.0f});
    s.press("GrabCombo");
    s.combat->CheckForHit();
    EXPECT_EQ(s.unitState(), GrabCombo);
}

TEST_F(HitTest, AWeaponThatWearsOnHitsLosesAChargeOnlyWhenItHits) {
    FightScene s(false);
    s.setGrounded(true);
    Weapon bat;
    bat.weaponName = "Bat";
    bat.degenerateType = DEGENERATETYPE::DEGENERATEONHIT;
    bat.timesToUse = 3;
    bat.breakSound = "BatBreak";
    bat.damageObject = attack("BatSwing");
    s.combat->equipWeapon(bat);
    // A weapon strikes along the fighter's own facing.
    s.combat->currentDirection = DIRECTION::Right;
    s.press("Punch");
    ASSERT_EQ(s.unitState(), USEWEAPON);
    s.combat->CheckForHit();
    // The swing met nothing, so all 3 charges remain. The two checks after the target appears take
    // one each, 3 to 2 to 1, even within the same swing.
    EXPECT_EQ(s.combat->GetCurrentWeapon()->timesToUse, 3);
    s.target("A", {-1.0f, 0.0f, 0.0f});
    s.combat->CheckForHit();
    EXPECT_EQ(s.combat->GetCurrentWeapon()->timesToUse, 2);
    s.combat->CheckForHit();
    EXPECT_EQ(s.combat->GetCurrentWeapon()->timesToUse, 1);
    // With one charge left the weapon's hit sound has been replaced by its break sound, ready for
    // the last hit.
    EXPECT_EQ(s.combat->GetCurrentWeapon()->damageObject.hitSFX, "BatBreak");
}

TEST(WeaponUse, AWeaponBreaksAfterItsLastUse) {
    FightScene s(false);
    s.setGrounded(true);
    Weapon rock;
    rock.weaponName = "Rock";
    rock.timesToUse = 1;
    rock.damageObject = attack("Throw", 0.4f);
    s.combat->equipWeapon(rock);
    s.press("Fire");
    EXPECT_EQ(s.unitState(), USEWEAPON);
    EXPECT_EQ(s.combat->lastAttackAction(), "WeaponAttack");
    // The last use does not take the weapon away at once; it stays in hand until the 0.4 second
    // throw is over, which the 0.45 seconds below cover.
    ASSERT_NE(s.combat->GetCurrentWeapon(), nullptr);
    s.seconds(0.45f);
    EXPECT_EQ(s.combat->GetCurrentWeapon(), nullptr);
    EXPECT_EQ(s.unitState(), IDLE);
}

TEST(ItemPickup, APunchNextToAnItemPicksItUpAndTheItemHearsIt) {
    struct Item : engine::Component {
        KE_COMPONENT(Item, engine::Component)
      public:
        static void bindOperations(engine::Operations<Item>& ops) {
            ops.bind<&Item::OnPickup>(engine::Name("OnPickup"));
        }
        void OnPickup(std::shared_ptr<engine::SceneObject> by) { picker = by.get(); }
        engine::SceneObject* picker = nullptr;
    };
    FightScene s(false);
    s.setGrounded(true);
    engine::SceneObject* itemObject = s.world.createObject("Knife");
    auto* item = itemObject->addComponent<Item>();
    // The fighter learns of the item only through this message. While it counts as in range, a
    // punch becomes a pickup.
    s.player->sendMessage(engine::Name("ItemInRange"), engine::Arg(itemObject->shared_from_this()));
    s.press("Punch");
    EXPECT_EQ(s.unitState(), PICKUPITEM);
    // The item is told between 0.15 and 0.25 seconds after the press, and by 0.35 seconds the
    // fighter is idle again.
    s.seconds(0.15f);
    EXPECT_EQ(item->picker, nullptr);
    s.seconds(0.1f);
    EXPECT_EQ(item->picker, s.player);
    s.seconds(0.1f);
    EXPECT_EQ(s.unitState(), IDLE);

    // The item object still exists in this world, so the fighter must be told that it is out of
    // range before a punch is a punch again.
    s.player->sendMessage(engine::Name("ItemOutOfRange"),
                          engine::Arg(itemObject->shared_from_this()));
    s.press("Punch");
    EXPECT_EQ(s.unitState(), PUNCH);
}

}  // namespace
