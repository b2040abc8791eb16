/*
 * Checks what a blow does to an enemy: stagger, block, knock-down, ground hit, grab combo, spark
 * and death. The fixture puts one enemy next to the player and keeps it from deciding anything by
 * itself. Tests build a DamageObject, pass it to Hit, and then read the state, the animator
 * triggers and the hit points, running frames where the reaction takes time. Hit may change the
 * object it is given, which some tests read back.
 */
#include "engine/resources/Resources.h"
#include "tests/enemies/EnemyTestWorld.h"

namespace enemytest {
namespace {

// The enemy stands at x = 1 and the player at x = 0, so turning to the player means facing smaller
// x and being thrown away from it means moving towards larger x.
struct Hits : EnemyWorld {
    EnemyAI* ai = nullptr;
    HealthSystem* health = nullptr;

    void SetUp() override {
        addPlayer({0, 0, 0});
        ai = addEnemy({1.0f, 0, 0});
        health = ai->object().getComponent<HealthSystem>();
        ai->sightDistance = 0.0f;  // never decides: the test drives it
        frames(1);
    }
    // The inflictor is the player, whose position gives the direction for turning, being thrown
    // and placing the spark's height.
    DamageObject blow(const char* trigger, int damage = 2) {
        DamageObject d = attack(trigger, damage);
        d.inflictor = player;
        return d;
    }
    // Runs frames until the enemy is in `state` or the time runs out.
    bool reaches(UNITSTATE state, float within) {
        // A frame runs before the first check, and the loop stops on the very frame the state
        // appears, so a following wait is measured from that moment. Checking every frame also
        // catches states that are only passed through.
        for (float t = 0.0f; t < within; t += 1.0f / 60.0f) {
            frames(1);
            if (ai->EnemyActions::enemyState == state) return true;
        }
        return false;
    }
};

TEST_F(Hits, APlainBlowStaggersCostsHitPointsAndRecovers) {
    DamageObject d = blow("Punch1", 4);
    ai->Hit(d);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::HIT);
    EXPECT_EQ(health->CurrentHp, 26);
    EXPECT_TRUE(triggered(ai, "Hit1") || triggered(ai, "Hit2"));
    EXPECT_EQ(ai->currentDirection, DIRECTION::Right);  // turned to the player at smaller x
    seconds(0.45f);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::IDLE);
}

TEST_F(Hits, BothStaggerAnimationsComeUp) {
    bool one = false, two = false;
    // Zero damage keeps the enemy alive through up to 40 blows. There is no Ready in between, so a
    // staggered enemy must accept another blow.
    for (int i = 0; i < 40 && !(one && two); ++i) {
        clearTriggers(ai);
        DamageObject d = blow("Punch1", 0);
        ai->Hit(d);
        one = one || triggered(ai, "Hit1");
        two = two || triggered(ai, "Hit2");
    }
    EXPECT_TRUE(one);
    EXPECT_TRUE(two);
}

TEST_F(Hits, ASureDefenderBlocksOrdinaryBlowsButNotGrabsMagicKicksOrUnblockables) {
    // A chance of 100 makes blocking certain, so a case that isn't blocked is down to the trigger
    // name or the override flag.
    ai->defendChance = 100.0f;
    struct Case {
        const char* trigger;
        bool unblockable;
        bool blocked;
    };
    const Case cases[] = {
        {"Punch1", false, true},
        {"Punch1", true, false},
        {"MAGICKICK", false, false},
        {"GRABCOMBOHIT1", false, false},
        {"GRABCOMBOHIT3KNOCK", false, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a ready enemy with full hit points and no triggers. Otherwise the
        // state or damage left by the case before would decide the result; an unblocked blow here
        // leaves 28 of 30.
        ai->Ready();
        health->CurrentHp = 30;
        clearTriggers(ai);
        DamageObject d = blow(c.trigger);
        d.DefenceOverride = c.unblockable;
        ai->Hit(d);
        EXPECT_EQ(ai->EnemyActions::enemyState == UNITSTATE::DEFEND, c.blocked) << c.trigger;
        EXPECT_EQ(triggered(ai, "Defend"), c.blocked) << c.trigger;
        EXPECT_EQ(health->CurrentHp == 30, c.blocked) << c.trigger;
    }
}

TEST_F(Hits, DefendingDuringAnAttackOnlyWhenAllowed) {
    ai->defendChance = 100.0f;
    // The blow lands while the attack is still running, where even a certain block is refused
    // without canDefendDuringAttack.
    ai->ATTACK();
    DamageObject d = blow("Punch1");
    ai->Hit(d);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::HIT);

    EnemyAI* guard = addEnemy({-1.0f, 0, 0});
    guard->canDefendDuringAttack = true;
    guard->defendChance = 100.0f;
    guard->sightDistance = 0.0f;
    frames(1);
    guard->ATTACK();
    DamageObject e = blow("Punch1");
    guard->Hit(e);
    EXPECT_EQ(guard->EnemyActions::enemyState, UNITSTATE::DEFEND);
}

TEST_F(Hits, AKnockDownThrowsTheEnemyAwayLandsItAndStandsItUpAgain) {
    DamageObject d = blow("Kick1");
    d.knockDown = true;
    ai->Hit(d);
    // The state isn't expected straight after Hit, only within a few frames.
    EXPECT_TRUE(reaches(UNITSTATE::KNOCKDOWN, 0.1f));
    // The player is at smaller x, so the enemy flies towards +x.
    EXPECT_TRUE(reaches(UNITSTATE::KNOCKDOWNGROUNDED, 3.0f));
    EXPECT_GT(ai->transform().position().x, 1.5f);
    // Triggers aren't cleared during the flight, so its three phases can be checked together after
    // the landing.
    EXPECT_TRUE(triggered(ai, "KnockDown_Up"));
    EXPECT_TRUE(triggered(ai, "KnockDown_Down"));
    EXPECT_TRUE(triggered(ai, "KnockDown_End"));
    EXPECT_TRUE(reaches(UNITSTATE::STANDUP, 3.0f));
    EXPECT_TRUE(triggered(ai, "StandUp"));
    EXPECT_TRUE(reaches(UNITSTATE::IDLE, 1.5f));
}

TEST_F(Hits, LyingEnemiesTakeOnlyGroundAttacksAndAirborneOnesNothing) {
    DamageObject knock = blow("Kick1");
    knock.knockDown = true;
    ai->Hit(knock);
    ASSERT_TRUE(reaches(UNITSTATE::KNOCKDOWN, 0.1f));
    // Taken after the knock-down's own damage, so the later comparisons measure only the punches.
    const int airborneHp = health->CurrentHp;
    DamageObject punch = blow("Punch1");
    ai->Hit(punch);
    EXPECT_EQ(health->CurrentHp, airborneHp);  // airborne: ignored
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::KNOCKDOWN);

    ASSERT_TRUE(reaches(UNITSTATE::KNOCKDOWNGROUNDED, 3.0f));
    ai->Hit(punch);
    EXPECT_EQ(health->CurrentHp, airborneHp);  // lying, not a ground attack: ignored
    DamageObject groundPunch = blow("GroundPunch", 3);
    groundPunch.isGroundAttack = true;
    ai->Hit(groundPunch);
    EXPECT_EQ(health->CurrentHp, airborneHp - 3);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::GROUNDHIT);
    EXPECT_TRUE(triggered(ai, "GroundHit"));
    // The enemy is still in GROUNDHIT from the blow before, so this one must be ignored.
    ai->Hit(groundPunch);
    EXPECT_EQ(health->CurrentHp, airborneHp - 3);  // a ground hit is not hitable again
    EXPECT_TRUE(reaches(UNITSTATE::IDLE, 2.0f));   // timeout 0 + stand-up 1.1
}

// The count is kept in the enemy, so the same DamageObject can be passed again. Hit 1 only grabs,
// hits 2 to 4 cost one point each (30 to 27), and hit 5 sets knockDown on the object and switches
// the AI back on.
TEST_F(Hits, TheFifthGrabComboHitOfOneGrabKnocksDown) {
    DamageObject grab = blow("GrabCombo", 1);
    ai->Hit(grab);  // the first one takes the grab pose and does no damage
    EXPECT_TRUE(triggered(ai, "Grabed"));
    EXPECT_EQ(health->CurrentHp, 30);
    EXPECT_FALSE(ai->enableAI);
    for (int i = 2; i <= 4; ++i) {
        ai->Hit(grab);
        EXPECT_FALSE(grab.knockDown) << i;
    }
    EXPECT_EQ(health->CurrentHp, 27);
    ai->Hit(grab);
    EXPECT_TRUE(grab.knockDown);
    EXPECT_TRUE(ai->enableAI);
    EXPECT_TRUE(reaches(UNITSTATE::KNOCKDOWNGROUNDED, 3.0f));
    EXPECT_EQ(ai->count, 0);  // reset on landing
    EXPECT_FALSE(ai->once);
}

TEST_F(Hits, TheKnockDownCountAloneNeverForcesAKnockDownWithTheDefaults) {
    for (int i = 0; i < 8; ++i) {
        ai->Ready();
        DamageObject d = blow("Punch1", 1);
        ai->Hit(d);
        EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::HIT) << i;
    }
    // With a limit of 0 a single blow is enough, and Hit reports the forced knock-down by setting
    // the flag on the passed object.
    ai->KnockDownHits = 0;
    ai->Ready();
    DamageObject d = blow("Punch1", 1);
    ai->Hit(d);
    EXPECT_TRUE(d.knockDown);
}

TEST_F(Hits, SparksAreWhiteForMagicAndRunningKicksAndRedOtherwise) {
    auto& resources = world.system<engine::Resources>();
    for (const char* name : {"hit-white-1", "hit-red-1"}) {
        // The created object carries the template's name, which is how world.find can locate the
        // spark below.
        resources.registerTemplate(name, [name](engine::World& w) {
            engine::SceneObject* o = w.createObject(name);
            o->setTag("Spark");
            return o;
        });
    }
    const struct {
        const char* trigger;
        const char* spark;
    } cases[] = {
        {"MAGICKICK", "hit-white-1"}, {"RunningKick", "hit-white-1"}, {"Punch1", "hit-red-1"}};
    for (const auto& c : cases) {
        ai->Ready();
        DamageObject d = blow(c.trigger, 0);
        d.collHeight = 1.2f;
        ai->Hit(d);
        engine::SceneObject* spark = world.find(c.spark);
        ASSERT_NE(spark, nullptr) << c.trigger;
        EXPECT_NEAR(spark->transform().position().y, 1.2f, 1e-4f);  // player y + collHeight
        EXPECT_NEAR(spark->transform().position().x, 1.0f, 1e-4f);
        // Two cases share the white spark, so one left over would be found in place of the next.
        world.destroyImmediate(spark);
    }
}

TEST_F(Hits, TheKillingBlowRunsDeathInsteadOfAStagger) {
    std::vector<engine::SceneObject*> destroyed;
    // The handler has to run inside Hit, since the list is checked below before any frame passes.
    EnemyActions::OnUnitDestroy.add(this, [&](engine::SceneObject* o) { destroyed.push_back(o); });
    DamageObject d = blow("Punch1", 100);
    ai->Hit(d);
    EXPECT_TRUE(ai->isDead);
    EXPECT_FALSE(ai->enableAI);
    EXPECT_EQ(ai->object().tag(), "dead");
    EXPECT_EQ(ai->object().layer(), engine::Layers::index("Default"));
    EXPECT_TRUE(triggered(ai, "Death"));
    EXPECT_FALSE(triggered(ai, "Hit1") || triggered(ai, "Hit2"));
    EXPECT_TRUE(animatorOf(ai)->getBool(engine::Name("isDead")));
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0], &ai->object());
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    // Two seconds later the body (with nothing to flicker here) is removed.
    engine::Ref<engine::SceneObject> body(&ai->object());
    // The Ref turns false once the object is destroyed, which the raw pointer `ai` can't show. The
    // two checks, at 1.8 and 2.3 seconds, enclose the removal.
    seconds(1.8f);
    EXPECT_TRUE(body);
    seconds(0.5f);
    EXPECT_FALSE(body);
}

TEST_F(Hits, DyingOnTheFloorStillStandsTheBodyDownAndSchedulesReady) {
    DamageObject knock = blow("Kick1", 1);
    knock.knockDown = true;
    ai->Hit(knock);
    ASSERT_TRUE(reaches(UNITSTATE::KNOCKDOWNGROUNDED, 3.0f));
    // Lowered to 1 so that the ground punch of 5 kills an enemy that is already lying down.
    health->CurrentHp = 1;
    DamageObject groundPunch = blow("GroundPunch", 5);
    groundPunch.isGroundAttack = true;
    ai->Hit(groundPunch);
    EXPECT_TRUE(ai->isDead);
    EXPECT_TRUE(triggered(ai, "GroundHit"));
    // A body already on the floor plays the ground hit in place of the standing death.
    EXPECT_FALSE(triggered(ai, "Death"));
    // The ground hit runs its time on the floor and then still asks for its Ready.
    seconds(ai->KnockdownTimeout + 0.05f);
    EXPECT_FALSE(ai->isRoutineRunning("GroundHit"));
    // Ready is still pending here, not yet run: the ended routine has only scheduled it.
    EXPECT_TRUE(ai->isInvoking(engine::Name("Ready")));
}

}  // namespace
}  // namespace enemytest

namespace enemytest {
namespace {

TEST_F(Hits, AKnockDownUnderALowCeilingStillEndsOnTheFeet) {
    engine::SceneObject* ceiling = world.createObject("Ceiling");
    ceiling->setLayer(engine::Layers::index("Environment"));
    ceiling->transform().setPosition({1.0f, 2.0f, 0});
    // The box is 0.2 high around y = 2, so its underside is at 1.9, and it spans x from -0.5 to
    // 2.5, over the spot where the enemy is thrown up.
    ceiling->addComponent<engine::BoxCollider>()->setSize({3, 0.2f, 3});
    frames(1);
    DamageObject d = blow("Kick1", 1);
    d.knockDown = true;
    ai->Hit(d);
    EXPECT_TRUE(reaches(UNITSTATE::KNOCKDOWNGROUNDED, 3.0f));
    // The time limits make an enemy that never lands or never stands up fail the test and not hang
    // it.
    EXPECT_TRUE(reaches(UNITSTATE::IDLE, 4.0f));
}

}  // namespace
}  // namespace enemytest
