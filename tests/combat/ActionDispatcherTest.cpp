/*
 * Presses buttons through the input manager and checks which state and which attack record each
 * press leads to. Arena fills a scene with one differently named attack per move, so the trigger
 * of the last record tells which rule fired. A table walks through the rules, and each row gets a
 * fresh Arena, a setup, one press and a comparison. The remaining cases look at what a press or a
 * stick movement leaves behind: closed buttons, the facing, the mark for a finishing blow and the
 * recorded attacker.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/HealthSystem.h"
#include "enemies/EnemyManager.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

// The scene without movement, so each case sets the ground flag and the state itself.
struct Arena {
    Arena() : scene(false) {
        // The registry is reached through static calls and outlives a scene, so it is emptied
        // before a new fight is set up.
        EnemyManager::Reset();
        PlayerCombat& c = *scene.combat;
        c.RunningPunch = attack("RunPunch");
        c.RunningKick = attack("RunKick");
        c.GroundPunchData = attack("GroundPunch");
        c.GroundKickData = attack("GroundKick");
        c.BoxingPunch1 = attack("Box1");
        c.BoxingPunch2 = attack("Box2");
        c.BoxingPunch3 = attack("Box3");
        c.BoxingPunch4 = attack("Box4");
        c.BoxingPunch5 = attack("Box5");
        // With two swings to choose from, the table below expects only the common prefix "Bat".
        c.BaseBallBat_Attack = {attack("Bat1"), attack("Bat2")};
        c.SwordAttack = {attack("Sword1")};
        c.grabCombo = attack("GrabCombo");
        c.MAGICKICK = attack("MAGICKICK");
        c.GRABCOMBO = {attack("GRABCOMBOGRAB"), attack("GRABCOMBOHIT1")};
        // This comes last because it also runs a frame: the attacks are in place by then, and the
        // fighter counts as grounded at the first press.
        scene.setGrounded(true);
    }

    // Gives an empty string while no attack has been recorded, so callers need no null check of
    // their own.
    std::string lastTrigger() const {
        const DamageObject* d = scene.combat->lastAttackRecord();
        return d ? d->animTrigger : "";
    }

    // A lying enemy just in front of the player (who faces Right, towards -x).
    FakeEnemy* lyingEnemyInFront() {
        engine::SceneObject* e = scene.world.createObject("Enemy");
        e->setTag("Enemy");
        // Right has the sign -1, so x = -1 is one unit ahead of a player who faces Right.
        e->transform().setPosition({-1.0f, 0.0f, 0.0f});
        auto* enemy = e->addComponent<FakeEnemy>();
        enemy->state = KNOCKDOWNGROUNDED;
        // The tag and the lying state are not enough for a ground attack: in the row that empties
        // the registry afterwards, the same enemy gets the standing punch.
        EnemyManager::Register(e);
        EnemyManager::getActiveEnemies();
        scene.combat->currentDirection = DIRECTION::Right;
        return enemy;
    }

    Weapon knife() {
        Weapon w;
        w.weaponName = "Knife";
        w.timesToUse = 3;
        // This trigger is what the rows with a weapon look for, so a result of "KnifeSlash" shows
        // that the weapon's own record was used.
        w.damageObject = attack("KnifeSlash");
        return w;
    }

    FightScene scene;
};

// Being an Arena itself, the fixture gives the later cases direct access to scene, while the table
// test builds further Arenas of its own.
struct Dispatcher : ::testing::Test, Arena {};

// One situation and its outcome. The trigger is compared as a prefix, so "Box" accepts Box1 as
// well as Box5 where the move is picked from several.
struct RuleCase {
    const char* name;
    std::function<void(Arena&)> setup;
    const char* action;
    BUTTONSTATE button;
    UNITSTATE expectedState;
    const char* expectedTrigger;  // "" when no attack starts
};

// The order of the rules is fixed by the rows that meet two conditions at once: a carried weapon
// with an item nearby gives USEWEAPON, and running over a lying enemy gives the running punch.
TEST_F(Dispatcher, TheFirstRuleThatMatchesDecides) {
    auto noSetup = [](Arena&) {};
    auto airborne = [](Arena& d) { d.scene.setGrounded(false); };
    // No frame runs between this and the press, so the dispatcher sees exactly the state set here.
    auto running = [](Arena& d) { d.scene.state->SetState(RUN); };
    auto carrying = [](Arena& d) { d.scene.combat->equipWeapon(d.knife()); };
    auto itemNearby = [](Arena& d) {
        // A bare object is enough, because the row checks the change to PICKUPITEM and not what is
        // picked up.
        d.scene.combat->ItemInRange(d.scene.world.createObject("Item"));
    };
    const RuleCase cases[] = {
        {"a punch on the ground starts the chain", noSetup, "Punch", BUTTONSTATE::PRESS, PUNCH,
         "Punch1"},
        {"a release starts nothing", noSetup, "Punch", BUTTONSTATE::RELEASE, IDLE, ""},
        {"a punch in the air is the jump kick", airborne, "Punch", BUTTONSTATE::PRESS, JUMPKICK,
         "JumpKick"},
        {"a kick in the air is the jump kick", airborne, "Kick", BUTTONSTATE::PRESS, JUMPKICK,
         "JumpKick"},
        {"a punch while running is the running punch", running, "Punch", BUTTONSTATE::PRESS, ATTACK,
         "RunPunch"},
        {"a kick while running is the running kick", running, "Kick", BUTTONSTATE::PRESS, ATTACK,
         "RunKick"},
        {"a punch next to an item picks it up", itemNearby, "Punch", BUTTONSTATE::PRESS, PICKUPITEM,
         ""},
        {"a punch with a weapon uses it", carrying, "Punch", BUTTONSTATE::PRESS, USEWEAPON,
         "KnifeSlash"},
        {"a weapon in hand wins over an item nearby",
         [&](Arena& d) {
             carrying(d);
             itemNearby(d);
         },
         "Punch", BUTTONSTATE::PRESS, USEWEAPON, "KnifeSlash"},
        {"fire uses the weapon", carrying, "Fire", BUTTONSTATE::PRESS, USEWEAPON, "KnifeSlash"},
        {"a punch over a lying enemy is the ground punch", [](Arena& d) { d.lyingEnemyInFront(); },
         "Punch", BUTTONSTATE::PRESS, GROUNDPUNCH, "GroundPunch"},
        {"a kick over a lying enemy is the ground kick", [](Arena& d) { d.lyingEnemyInFront(); },
         "Kick", BUTTONSTATE::PRESS, GROUNDKICK, "GroundKick"},
        {"a lying enemy behind the player is no ground target",
         [](Arena& d) {
             d.lyingEnemyInFront();
             // The helper turns the player to the Right, so the facing can only be changed after
             // it.
             d.scene.combat->currentDirection = DIRECTION::Left;
         },
         "Punch", BUTTONSTATE::PRESS, PUNCH, "Punch1"},
        {"an enemy the registry does not know is no ground target",
         [](Arena& d) {
             d.lyingEnemyInFront();
             // The enemy stays in the world with its tag, place and state; only its registration
             // is taken away.
             EnemyManager::Reset();
         },
         "Punch", BUTTONSTATE::PRESS, PUNCH, "Punch1"},
        {"a standing enemy is no ground target",
         [](Arena& d) { d.lyingEnemyInFront()->state = IDLE; }, "Punch", BUTTONSTATE::PRESS, PUNCH,
         "Punch1"},
        {"running wins over a lying enemy",
         [&](Arena& d) {
             d.lyingEnemyInFront();
             running(d);
         },
         "Punch", BUTTONSTATE::PRESS, ATTACK, "RunPunch"},
        {"a boxing punch is picked behind AllinOne", noSetup, "AllinOne", BUTTONSTATE::PRESS, PUNCH,
         "Box"},
        {"AllinOne waits for its button to open again",
         [](Arena& d) { d.scene.combat->CanAttack = false; }, "AllinOne", BUTTONSTATE::PRESS, IDLE,
         ""},
        {"a named boxing punch ignores the button state", noSetup, "BoxPunch3",
         BUTTONSTATE::RELEASE, PUNCH, "Box3"},
        {"a bat swing", noSetup, "AllinOne_BaseBallBat", BUTTONSTATE::PRESS, BaseBallBatAttack,
         "Bat"},
        {"a sword swing", noSetup, "AllinOne_Sword", BUTTONSTATE::PRESS, SwordAttacks, "Sword1"},
        {"a sword swing waits for its button to open again",
         [](Arena& d) { d.scene.combat->CanAttackNext = false; }, "AllinOne_Sword",
         BUTTONSTATE::PRESS, IDLE, ""},
        {"the single grab", noSetup, "GrabCombo", BUTTONSTATE::PRESS, GrabCombo, "GrabCombo"},
        {"the grab chain starts at its first step", noSetup, "GRABCOMBO", BUTTONSTATE::PRESS,
         UNITSTATE::GRABCOMBO, "GRABCOMBOGRAB"},
        {"the magic kick", noSetup, "MAGICKICK", BUTTONSTATE::PRESS, UNITSTATE::MAGICKICK,
         "MAGICKICK"},
        {"the running punch button", noSetup, "runpunch", BUTTONSTATE::PRESS, ATTACK, "RunPunch"},
        {"the running kick button", noSetup, "runKick1", BUTTONSTATE::PRESS, ATTACK, "RunKick"},
        {"nothing is taken while staggered", [](Arena& d) { d.scene.state->SetState(HIT); },
         "Punch", BUTTONSTATE::PRESS, HIT, ""},
        {"nothing is taken while landing", [](Arena& d) { d.scene.state->SetState(LAND); }, "Punch",
         BUTTONSTATE::PRESS, LAND, ""},
        {"nothing is taken during a bat swing",
         [](Arena& d) { d.scene.state->SetState(BaseBallBatAttack); }, "AllinOne_BaseBallBat",
         BUTTONSTATE::PRESS, BaseBallBatAttack, ""},
        {"an unknown action does nothing", noSetup, "Wave", BUTTONSTATE::PRESS, IDLE, ""},
    };
    for (const RuleCase& c : cases) {
        // A new scene for each row keeps states, closed buttons and weapons of one row out of the
        // next.
        Arena d;
        c.setup(d);
        // Taken after the setup, so a row without an attack asks only whether the press itself
        // changed the record.
        const DamageObject* before = d.scene.combat->lastAttackRecord();
        d.scene.press(c.action, c.button);
        EXPECT_EQ(d.scene.unitState(), c.expectedState) << c.name;
        const std::string expected = c.expectedTrigger;
        if (expected.empty()) {
            EXPECT_EQ(d.scene.combat->lastAttackRecord(), before) << c.name;
        } else {
            // For "Box" only the first three characters of, say, "Box4" are compared. A shorter or
            // empty trigger makes substr return less, which fails the comparison instead of
            // throwing.
            EXPECT_EQ(d.lastTrigger().substr(0, expected.size()), expected) << c.name;
        }
    }
}

// Boxing and the sword each have a flag that their own press clears, and one Allow_Attack() on the
// model's bridge opens both again.
TEST_F(Dispatcher, BoxingAndSwordButtonsCloseUntilTheMoveAllowsTheNextOne) {
    scene.press("AllinOne");
    EXPECT_FALSE(scene.combat->CanAttack);
    // Set back to IDLE by hand, so that the closed button, and not the attack still running, is
    // what stops the second press.
    scene.state->SetState(IDLE);
    scene.press("AllinOne");
    EXPECT_EQ(scene.unitState(), IDLE);

    scene.press("AllinOne_Sword");
    EXPECT_FALSE(scene.combat->CanAttackNext);
    scene.bridge->Allow_Attack();
    EXPECT_TRUE(scene.combat->CanAttack);
    EXPECT_TRUE(scene.combat->CanAttackNext);
}

// The press itself turns the fighter: Left goes in and Right comes out without a frame in between.
TEST_F(Dispatcher, EveryAttackIsMadeFacingRight) {
    scene.combat->currentDirection = DIRECTION::Left;
    scene.press("Kick");
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Right);
}

// The sign of the stick's x decides: 1 gives Right and -0.5 gives Left, the reverse of the signs
// of the DIRECTION values. An x of 0 keeps the last facing, and so does a push during PUNCH.
TEST_F(Dispatcher, TheFacingFollowsTheStickOnlyWhileMoving) {
    scene.stick({1.0f, 0.0f});
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Right);
    scene.stick({-0.5f, 0.5f});
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Left);
    scene.stick({0.0f, 1.0f});
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Left);
    scene.state->SetState(PUNCH);
    scene.stick({1.0f, 0.0f});
    EXPECT_EQ(scene.combat->currentDirection, DIRECTION::Left);
}

// Damage 1 against 2 hit points would leave 1, so the blow stays blockable. Against 1 hit point it
// would leave 0, and the press then sets enemyIsGoingToDead and the DefenceOverride of its record.
TEST_F(Dispatcher, ABlowThatWouldFinishTheEnemyCannotBeBlocked) {
    engine::SceneObject* e = scene.world.createObject("Enemy");
    e->setTag("Enemy");
    auto* health = e->addComponent<HealthSystem>();
    // The health component gets its first frame before CurrentHp is written, so whatever it does
    // at its start cannot replace the value.
    scene.frames(1);
    health->CurrentHp = 2;
    scene.combat->PunchCombo[0].damage = 1;
    scene.press("Punch");
    EXPECT_FALSE(scene.combat->enemyIsGoingToDead);
    EXPECT_FALSE(scene.combat->PunchCombo[0].DefenceOverride);

    health->CurrentHp = 1;
    // Longer than the 0.5 s step, so the next press starts a new attack. The enemy was given no
    // collider to touch, so the chain begins at step 0 again, the record checked below.
    scene.seconds(0.6f);
    scene.press("Punch");
    EXPECT_TRUE(scene.combat->enemyIsGoingToDead);
    EXPECT_TRUE(scene.combat->PunchCombo[0].DefenceOverride);
    // The mark stays on the record.
    health->CurrentHp = 20;
    scene.seconds(0.6f);
    scene.press("Punch");
    EXPECT_TRUE(scene.combat->PunchCombo[0].DefenceOverride);
}

TEST_F(Dispatcher, AnAttackRecordsItsAttacker) {
    scene.press("Punch");
    // attack() builds its records with a null inflictor, so the player found here was filled in by
    // the press.
    EXPECT_EQ(scene.combat->PunchCombo[0].inflictor.get(), scene.player);
    EXPECT_EQ(scene.combat->lastAttackAction(), "Punch");
}

}  // namespace
