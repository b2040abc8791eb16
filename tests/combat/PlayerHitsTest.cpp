/*
 * Follows a blow to the player from the guard through stagger and knock-down to death. A test
 * builds a blow, may change it, passes it to the fighter's Hit and then runs frames or seconds to
 * see the state, the hit points and the position that follow. The defend key is played by writing
 * the input manager's static flag. The enemy manager's list is static too, so the fixture resets
 * it before and after each test.
 */
#include <gtest/gtest.h>

#include "combat/HealthSystem.h"
#include "enemies/EnemyManager.h"
#include "tests/combat/FightScene.h"

namespace fighttest {
namespace {

// Stands in for the level controller and the level starter: counts what reaches them.
class LevelListener : public engine::Component {
    KE_COMPONENT(LevelListener, engine::Component)
  public:
    // Binds the two methods to the names under which messages arrive; without this a message sent
    // by name would not reach them.
    static void bindOperations(engine::Operations<LevelListener>& ops) {
        ops.bind<&LevelListener::game_lost_called>(engine::Name("game_lost_called"));
        ops.bind<&LevelListener::PlayBellSound>(engine::Name("PlayBellSound"));
    }
    void game_lost_called() {
        ++losses;
        // Keeps the world time of the loss, so that a test can measure the delay since the death.
        lostAt = object().world().time().time;
    }
    void PlayBellSound() { ++bells; }
    int losses = 0;
    int bells = 0;
    double lostAt = 0.0;
};

// Inherits from the test base and from the fight scene, so tests use the player, the combat and
// the world as their own members. The fighter has 100 hit points and an attacker standing at x =
// 1.
struct PlayerHits : ::testing::Test, FightScene {
    PlayerHits() {
        EnemyManager::Reset();
        health = player->addComponent<HealthSystem>();
        health->MaxHp = 100;
        health->CurrentHp = 100;
        enemy = world.createObject("Attacker");
        enemy->transform().setPosition({1.0f, 0, 0});
        combat->currentDirection = DIRECTION::Left;  // facing the attacker at +x
        seconds(0.5f);  // past the first moments, when a blow counts as too soon after none
    }
    ~PlayerHits() override { EnemyManager::Reset(); }

    // Returned by value, so a test can make its blow unblockable or a knock-down without touching
    // later ones. The inflictor is what tells the fighter which side the blow comes from.
    DamageObject blow(int damage = 10) {
        DamageObject d = attack("Punch1");
        d.damage = damage;
        d.inflictor = enemy;
        return d;
    }
    // Sets the flag directly instead of pressing a key, and runs one frame for the fighter to act
    // on it. The flag stays as set until it is changed again.
    void hold(bool defend) {
        InputManager::defendKeyDown = defend;
        frames(1);
    }
    // Runs frames until the state comes up or the time runs out.
    bool reaches(UNITSTATE s, float within) {
        // Checks after each single frame, so a state that comes and goes within the time is still
        // caught.
        for (float t = 0.0f; t < within; t += kFrame) {
            frames(1);
            if (unitState() == s) return true;
        }
        return false;
    }

    HealthSystem* health = nullptr;
    engine::SceneObject* enemy = nullptr;
};

TEST_F(PlayerHits, HoldingTheGuardSetsDefendAndLettingGoReturnsToIdle) {
    hold(true);
    EXPECT_EQ(unitState(), UNITSTATE::DEFEND);
    EXPECT_TRUE(animator->getBool(engine::Name("Defend")));
    hold(false);
    EXPECT_EQ(unitState(), UNITSTATE::IDLE);
    EXPECT_FALSE(animator->getBool(engine::Name("Defend")));
}

TEST_F(PlayerHits, TheGuardBlocksFromTheFrontOnlyUnlessUnblockableOrAllRound) {
    struct Case {
        const char* what;
        DIRECTION facing;
        bool fromBehindToo;
        bool unblockable;
        bool blocked;
    };
    const Case cases[] = {
        {"facing the attacker", DIRECTION::Left, false, false, true},
        {"attacked from behind", DIRECTION::Right, false, false, false},
        {"from behind, all-round guard", DIRECTION::Right, true, false, true},
        {"finishing blow", DIRECTION::Left, false, true, false},
    };
    for (const Case& c : cases) {
        health->CurrentHp = 100;
        // The cases share one fighter, so the stagger or guard of the last one is ended here. The
        // 0.3 s that follow also get past the time in which a second blow would be dropped.
        combat->Ready();
        hold(false);
        seconds(0.3f);
        combat->currentDirection = c.facing;
        combat->blockAttacksFromBehind = c.fromBehindToo;
        hold(true);
        ASSERT_EQ(unitState(), UNITSTATE::DEFEND) << c.what;
        // Compared with the count before the blow, since earlier cases may have raised it. A
        // blocked blow must not bring a knock-down nearer.
        const int countedBefore = combat->knockDownHitsCounted();
        DamageObject d = blow(10);
        d.DefenceOverride = c.unblockable;
        combat->Hit(d);
        EXPECT_EQ(health->CurrentHp == 100, c.blocked) << c.what;
        if (c.blocked) {
            EXPECT_EQ(combat->knockDownHitsCounted(), countedBefore) << c.what;
            EXPECT_EQ(unitState(), UNITSTATE::DEFEND) << c.what;
        } else {
            EXPECT_EQ(unitState(), UNITSTATE::HIT) << c.what;
        }
    }
}

TEST_F(PlayerHits, ABlockPushesTheFighterAwayFromTheAttacker) {
    bridge->SetDirection(DIRECTION::Left);
    hold(true);
    seconds(0.2f);  // the guard has been up a while: a block, not the stop of raising it
    const float before = player->transform().position().x;
    DamageObject d = blow();
    combat->Hit(d);
    seconds(0.5f);  // the guard stays up all along
    EXPECT_EQ(unitState(), UNITSTATE::DEFEND);
    // Pushed towards -x, away from the attacker, by the short push of a 1.5 force.
    EXPECT_LT(player->transform().position().x, before - 0.05f);
    // The upper bound keeps the push a short one: more than 0.05 but less than 0.3.
    EXPECT_GT(player->transform().position().x, before - 0.3f);
    EXPECT_EQ(health->CurrentHp, 100);
}

TEST_F(PlayerHits, AStaggerCostsHitPointsAndRecovers) {
    DamageObject d = blow(10);
    combat->Hit(d);
    EXPECT_EQ(health->CurrentHp, 90);
    EXPECT_EQ(unitState(), UNITSTATE::HIT);
    EXPECT_TRUE(reaches(UNITSTATE::IDLE, 0.5f));
}

TEST_F(PlayerHits, AStaggerOpensTheBoxingButtonAgain) {
    // All five punches get the same attack, so whichever one the button picks has data to play.
    for (DamageObject* punch : {&combat->BoxingPunch1, &combat->BoxingPunch2, &combat->BoxingPunch3,
                                &combat->BoxingPunch4, &combat->BoxingPunch5})
        *punch = attack("Punch1");
    press("AllinOne");
    frames(1);
    ASSERT_EQ(unitState(), UNITSTATE::PUNCH);
    EXPECT_FALSE(combat->CanAttack);  // shut until the punch's clip opens it again
    DamageObject d = blow(10);
    combat->Hit(d);
    // The punch was cut off, so its clip can't open the button any more; the hit has to do it.
    EXPECT_TRUE(combat->CanAttack);
}

TEST_F(PlayerHits, HitsInsideTheThresholdOrWhileUntouchableAreDropped) {
    DamageObject d = blow(10);
    combat->Hit(d);
    // The second blow comes 0.1 s after the first and is dropped. The third comes 0.25 s after the
    // first and counts, so the hit points go 100, 90, 90, 80.
    seconds(0.1f);
    combat->Hit(d);
    EXPECT_EQ(health->CurrentHp, 90);
    seconds(0.15f);
    combat->Hit(d);
    EXPECT_EQ(health->CurrentHp, 80);

    seconds(0.5f);
    combat->Can_Get_Hit = false;
    // A slowed clock shows whether a refused hit has any effect: it stays at 0.3 until a hit is
    // let through, which puts it back to 1.
    world.time().timeScale = 0.3f;
    combat->Hit(d);
    EXPECT_EQ(health->CurrentHp, 80);
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.3f);  // not even the slow motion ends
    combat->Can_Get_Hit = true;
    combat->Hit(d);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(PlayerHits, TheThirdQuickHitKnocksDownWhenAllowed) {
    struct Case {
        const char* what;
        float apart;
        bool allowed;
        bool knockedDown;
    };
    const Case cases[] = {
        {"three hits a second apart", 1.0f, true, true},
        {"three hits 2.5 s apart", 2.5f, true, false},
        {"quick hits but no knock-down allowed", 1.0f, false, false},
    };
    for (const Case& c : cases) {
        health->CurrentHp = 100;
        // Longer than the 2.5 s after which hits no longer add up, so the count of the last case
        // has lapsed, and a fighter knocked down in it is standing again.
        seconds(3.0f);
        ASSERT_EQ(unitState(), UNITSTATE::IDLE) << c.what;
        combat->KnockDownAllowed = c.allowed;
        for (int i = 0; i < 3; ++i) {
            // Waits between the blows and not after the last, so the state is checked right as the
            // third one lands.
            if (i > 0) seconds(c.apart);
            DamageObject d = blow(5);
            combat->Hit(d);
        }
        EXPECT_EQ(unitState() == UNITSTATE::KNOCKDOWN, c.knockedDown) << c.what;
        // Three blows of 5 cost 15 in each case, knocked down or not.
        EXPECT_EQ(health->CurrentHp, 85) << c.what;
    }
}

TEST_F(PlayerHits, AKnockDownThrowsTheFighterAwayAndStandsItUp) {
    combat->KnockDownAllowed = true;
    const float x0 = player->transform().position().x;
    DamageObject d = blow(5);
    // Marks the blow itself as a knock-down, so a single one is enough and no count of quick hits
    // is needed.
    d.knockDown = true;
    combat->Hit(d);
    EXPECT_EQ(unitState(), UNITSTATE::KNOCKDOWN);
    ASSERT_TRUE(reaches(UNITSTATE::STANDUP, 3.0f));
    EXPECT_LT(player->transform().position().x, x0 - 0.5f);  // away from the attacker at +x
    EXPECT_EQ(combat->currentDirection, DIRECTION::Left);    // turned to face it
    // Lying and standing up take no hits.
    DamageObject again = blow(5);
    combat->Hit(again);
    // 95 is the 100 less the first blow; the second one took nothing.
    EXPECT_EQ(health->CurrentHp, 95);
    EXPECT_TRUE(reaches(UNITSTATE::IDLE, 1.0f));
}

TEST_F(PlayerHits, AHitInTheAirKnocksDownOnlyWhenAllowed) {
    player->transform().setPosition({0, 2.0f, 0});
    DamageObject d = blow(5);
    combat->Hit(d);
    EXPECT_EQ(unitState(), UNITSTATE::HIT);
    // Gives the stagger time to end and gets past the time in which the next blow would be
    // dropped. The fighter is then lifted again, as it may have fallen meanwhile.
    seconds(1.0f);
    combat->KnockDownAllowed = true;
    player->transform().setPosition({0, 2.0f, 0});
    combat->Hit(d);
    EXPECT_EQ(unitState(), UNITSTATE::KNOCKDOWN);
}

// Sets up the receivers first: a level listener found by the tag ingamegui, a bell listener by the
// tag GameStarter, a mesh to be switched on and three registered enemies with their AI running.
// One deadly blow then has to reach them all.
TEST_F(PlayerHits, DeathStopsEveryEnemyRingsTheBellAndLosesTheLevelLater) {
    engine::SceneObject* hud = world.createObject("HUD");
    hud->setTag("ingamegui");
    auto* level = hud->addComponent<LevelListener>();
    engine::SceneObject* starter = world.createObject("Starter");
    starter->setTag("GameStarter");
    auto* bell = starter->addComponent<LevelListener>();
    engine::SceneObject* mesh = world.createObject("DeadMesh");
    mesh->setActive(false);
    combat->MeshToBeOn.emplace_back(mesh);
    std::vector<FakeEnemy*> enemies;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* e = world.createObject("Enemy");
        e->setTag("Enemy");
        enemies.push_back(e->addComponent<FakeEnemy>());
        enemies.back()->aiOn = true;
        EnemyManager::Register(e);
    }

    // Twice the 100 hit points, so this one blow kills.
    DamageObject d = blow(200);
    combat->Hit(d);
    EXPECT_TRUE(combat->isDeadUnit());
    EXPECT_NE(unitState(), UNITSTATE::HIT);  // the killing blow plays no stagger
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    for (FakeEnemy* e : enemies)
        EXPECT_FALSE(e->aiOn);
    EXPECT_TRUE(mesh->activeSelf());
    ASSERT_TRUE(animator->hasParameter(engine::Name("Death")));
    EXPECT_TRUE(animator->getBool(engine::Name("Death")));
    EXPECT_EQ(bell->bells, 1);
    const double diedAt = now();
    // The loss comes 2.5 s after the death: still nothing at 2.4 s, and one at 2.6 s.
    seconds(2.4f);
    EXPECT_EQ(level->losses, 0);
    seconds(0.2f);
    ASSERT_EQ(level->losses, 1);
    EXPECT_NEAR(level->lostAt - diedAt, 2.5, 0.02);

    // Death runs once: another message does nothing more.
    player->sendMessage(engine::Name("Death"));
    // Longer than the 2.5 s delay, so a second loss set off by the repeated message would have
    // arrived by now.
    seconds(3.0f);
    EXPECT_EQ(level->losses, 1);
    EXPECT_EQ(bell->bells, 1);
    // The dead take no guard.
    hold(true);
    EXPECT_NE(unitState(), UNITSTATE::DEFEND);
}

TEST_F(PlayerHits, AFighterWithoutHitPointsTakesHitsWithoutDying) {
    // The health component is removed and a frame is run before the first blow, so the fighter is
    // hit without any hit points to lose.
    world.destroy(health);
    frames(1);
    for (int i = 0; i < 5; ++i) {
        DamageObject d = blow(1000);
        combat->Hit(d);
        // Half a second is more than the 0.25 s at which another blow counts, so none of the five
        // is dropped for coming too soon.
        seconds(0.5f);
    }
    EXPECT_FALSE(combat->isDeadUnit());
}

}  // namespace
}  // namespace fighttest
