/*
 * Checks the shared enemy list in EnemyManager and what is derived from it: who engages and who
 * hovers, the depth spread, and the reaction to deaths. Enemies are added in a known order and
 * tactics follow list order, so the tests compare whole vectors of tactics. The list is static and
 * outlives single enemies, which is why several tests look at entries that are dead, inactive or
 * destroyed.
 */
#include "enemies/IAttackerLimit.h"
#include "tests/enemies/EnemyTestWorld.h"

namespace enemytest {
namespace {

using Tactic = ENEMYTACTIC;

struct Registry : EnemyWorld {
    // Enemies stand at x = 4, 6, 8 and 10 in the order they were added. Tactics are then assigned
    // explicitly, so tests start from a settled distribution.
    std::vector<EnemyAI*> four() {
        addPlayer();
        std::vector<EnemyAI*> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(addEnemy({4.0f + 2.0f * static_cast<float>(i), 0, 0}));
        frames(1);
        EnemyManager::SetEnemyTactics();
        return out;
    }
    static std::vector<Tactic> tactics(const std::vector<EnemyAI*>& enemies) {
        std::vector<Tactic> out;
        for (EnemyAI* e : enemies)
            out.push_back(e->enemyTactic);
        return out;
    }
};

// A scene component that supplies the attacker limit through the interface; with it in the scene
// the manager uses its value in place of the default three.
class WaveLimit : public engine::Component, public IAttackerLimit {
    KE_COMPONENT(WaveLimit, engine::Component)
  public:
    int attackerLimit() const override { return limit; }
    int limit = 1;
};

TEST_F(Registry, ThreeEngageAndTheFourthIsPromotedWhenOneDies) {
    std::vector<EnemyAI*> e = four();
    EXPECT_EQ(tactics(e), (std::vector<Tactic>{Tactic::ENGAGE, Tactic::ENGAGE, Tactic::ENGAGE,
                                               Tactic::KEEPMEDIUMDISTANCE}));
    // Far more than the enemy's hit points. Removal from the list and promotion of the fourth both
    // happen inside this call, as no frame follows.
    e[1]->object().getComponent<HealthSystem>()->SubstractHealth(1000);
    EXPECT_TRUE(e[1]->isDead);
    EXPECT_EQ(EnemyManager::enemyList.size(), 3u);
    EXPECT_EQ(e[3]->enemyTactic, Tactic::ENGAGE);
}

TEST_F(Registry, AWaveSystemInTheSceneSetsHowManyEngage) {
    // Has to exist before four() runs, because that is where the tactics are handed out.
    world.createObject("Waves")->addComponent<WaveLimit>()->limit = 1;
    std::vector<EnemyAI*> e = four();
    EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 1);
    EXPECT_EQ(tactics(e),
              (std::vector<Tactic>{Tactic::ENGAGE, Tactic::KEEPMEDIUMDISTANCE,
                                   Tactic::KEEPMEDIUMDISTANCE, Tactic::KEEPMEDIUMDISTANCE}));
}

TEST_F(Registry, AStaggeredHoveringEnemyEngagesAndTheFirstOtherDropsBack) {
    std::vector<EnemyAI*> e = four();
    DamageObject jab = attack("Punch1", 1);
    jab.inflictor = player;
    e[3]->Hit(jab);
    EXPECT_EQ(e[3]->EnemyActions::enemyState, UNITSTATE::HIT);
    // The first other entry drops back even though it was engaged: still three engage.
    EXPECT_EQ(tactics(e), (std::vector<Tactic>{Tactic::KEEPMEDIUMDISTANCE, Tactic::ENGAGE,
                                               Tactic::ENGAGE, Tactic::ENGAGE}));

    // When the first entry already hovers, the count of engaged enemies rises by one.
    e[2]->SetEnemyTactic(Tactic::KEEPMEDIUMDISTANCE);
    e[2]->Ready();
    e[2]->Hit(jab);
    EXPECT_EQ(tactics(e), (std::vector<Tactic>{Tactic::KEEPMEDIUMDISTANCE, Tactic::ENGAGE,
                                               Tactic::ENGAGE, Tactic::ENGAGE}));
}

TEST_F(Registry, ThePlayersDeathStopsEveryEnemyAndEmptiesTheList) {
    std::vector<EnemyAI*> e = four();
    EnemyManager::PlayerHasDied();
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    for (EnemyAI* enemy : e)
        EXPECT_FALSE(enemy->enableAI);
    // The pointers stay usable because the enemies have only left the list and not been destroyed.
    // Being switched off, they are put in idle by their own updates.
    frames(2);
    for (EnemyAI* enemy : e)
        EXPECT_EQ(enemy->EnemyActions::enemyState, UNITSTATE::IDLE);
}

TEST_F(Registry, AnInactiveLeftOverCountsForTheSpreadButNotForTacticsAndADestroyedOneNot) {
    addPlayer();
    // Two enemies of an earlier scene that never died: one destroyed, one still there.
    engine::SceneObject* stale = world.createObject("Stale");
    EnemyManager::Register(stale);
    // The null entry plays the destroyed enemy. It must be dropped before the spread is computed,
    // or the fresh enemy would be third of three and not second of two.
    EnemyManager::Register(nullptr);
    stale->setActive(false);
    EnemyAI* fresh = addEnemy({5, 0, 0});
    frames(1);
    EXPECT_FLOAT_EQ(fresh->ZSpread, 1.0f);  // registration index among the two left
    // Fills the static activeEnemies list, which is read next; the inactive object must not be in
    // it.
    EnemyManager::getActiveEnemies();
    ASSERT_EQ(EnemyManager::activeEnemies.size(), 1u);
    EXPECT_EQ(EnemyManager::activeEnemies[0].get(), &fresh->object());
}

TEST_F(Registry, EnemiesDestroyedWithoutDyingLeaveTheListAndTheSpreadComesOutTheSame) {
    addPlayer();
    auto spreadOfFour = [&] {
        std::vector<EnemyAI*> group;
        for (int i = 0; i < 4; ++i)
            group.push_back(addEnemy({4.0f + 2.0f * static_cast<float>(i), 0, 0}));
        seconds(0.2f);  // past the spread's delay
        std::vector<float> spread;
        for (EnemyAI* e : group)
            spread.push_back(e->ZSpread);
        return std::pair{group, spread};
    };
    const auto [first, firstSpread] = spreadOfFour();
    for (EnemyAI* e : first)
        world.destroy(&e->object());  // as a scene change does, none of them dead
    // Destruction takes effect with the frame. From here on the pointers in `first` are dangling,
    // and only the recorded spreads are used.
    frames(1);
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    const auto [second, secondSpread] = spreadOfFour();
    // Compared exactly: the same positions in a list of the same size give the same floats. Old
    // entries left behind would make it a group of eight and shift the values.
    EXPECT_EQ(secondSpread, firstSpread);
    EXPECT_EQ(EnemyManager::enemyList.size(), 4u);
}

TEST_F(Registry, ForcedTacticsAndDisablingReachOnlyActiveEnemies) {
    std::vector<EnemyAI*> e = four();
    // Switched off after tactics were assigned, so it must keep the ENGAGE it got in four().
    e[0]->object().setActive(false);
    EnemyManager::ForceEnemyTactic(Tactic::STANDSTILL);
    EnemyManager::DisableAllEnemyAIs();
    EXPECT_EQ(e[0]->enemyTactic, Tactic::ENGAGE);
    EXPECT_TRUE(e[0]->enableAI);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(e[i]->enemyTactic, Tactic::STANDSTILL);
        EXPECT_FALSE(e[i]->enableAI);
    }
}

}  // namespace
}  // namespace enemytest
