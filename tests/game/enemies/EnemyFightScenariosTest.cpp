// Whole fights in the street with the game's own fighter and enemy templates: who engages,
// who hangs back, what a guard and three quick blows do to the player, an armed enemy, and
// the player's death.
#include "tests/game/enemies/EnemyArena.h"

namespace enemyarena {
namespace {

// Stands in for the level controller on the HUD object: records when the loss arrives.
class LossListener : public engine::Component {
    KE_COMPONENT(LossListener, engine::Component)
  public:
    static void bindOperations(engine::Operations<LossListener>& ops) {
        ops.bind<&LossListener::game_lost_called>(engine::Name("game_lost_called"));
    }
    void game_lost_called() {
        ++losses;
        at = world().time().time;
    }
    int losses = 0;
    double at = 0.0;
};

struct Fights : Arena {
    // A player who cannot lose hit points, so the enemies' behaviour can be watched at length.
    void sturdyPlayer() {
        spawnPlayer();
        player->getComponent<HealthSystem>()->invulnerable = true;
    }
    std::vector<EnemyAI*> group(int n) {
        EnemyFightReferee* referee = startEnemyFight(world, n);
        std::vector<EnemyAI*> out;
        for (EnemyAI* ai : world.findObjectsOfType<EnemyAI>())
            out.push_back(ai);
        EXPECT_NE(referee, nullptr);
        // Bare-handed: an enemy that picks up a knife throws instead of following its tactic.
        for (const char* tag : {"Knife", "Stone"}) {
            for (engine::SceneObject* o : world.findAllWithTag(tag))
                world.destroy(o);
        }
        seconds(0.3f);  // registered, tactics handed out
        return out;
    }
    static int engaged(const std::vector<EnemyAI*>& enemies) {
        int n = 0;
        for (EnemyAI* e : enemies)
            n += e->enemyTactic == ENEMYTACTIC::ENGAGE && !e->isDead;
        return n;
    }
    void kill(EnemyAI* e) { e->object().getComponent<HealthSystem>()->SubstractHealth(100000); }
};

TEST_F(Fights, ThreeOfFourEngageAndTheFourthHoversUntilOneOfThemDies) {
    sturdyPlayer();
    std::vector<EnemyAI*> e = group(4);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(engaged(e), 3);
    EnemyAI* hovering = nullptr;
    for (EnemyAI* ai : e) {
        if (ai->enemyTactic == ENEMYTACTIC::KEEPMEDIUMDISTANCE) hovering = ai;
    }
    ASSERT_NE(hovering, nullptr);
    EXPECT_EQ(hovering, e.back());  // the last to register

    // It keeps its distance while the others come in.
    seconds(6.0f);
    EXPECT_GT(hovering->distance, 1.9f);
    EXPECT_EQ(hovering->lastAttackTime, 0.0f);
    int close = 0;
    for (EnemyAI* ai : e)
        close += ai != hovering && std::abs(ai->distanceToTarget.x) <= 1.5f;
    EXPECT_GE(close, 2);

    kill(e.front());
    EXPECT_EQ(hovering->enemyTactic, ENEMYTACTIC::ENGAGE);
    EXPECT_EQ(engaged(e), 3);
    EXPECT_TRUE(within(8.0f, [&] { return hovering->lastAttackTime > 0.0f; }));
}

TEST_F(Fights, AStaggeredHoveringEnemyEngagesAndAnotherDropsBack) {
    sturdyPlayer();
    std::vector<EnemyAI*> e = group(4);
    EnemyAI* far = e.back();
    ASSERT_EQ(far->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
    seconds(2.0f);
    DamageObject jab = combat->PunchCombo.front();
    jab.inflictor = player;
    far->defendChance = 0.0f;
    far->Hit(jab);
    EXPECT_EQ(far->EnemyActions::enemyState, UNITSTATE::HIT);
    EXPECT_EQ(far->enemyTactic, ENEMYTACTIC::ENGAGE);
    EXPECT_EQ(e.front()->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
    EXPECT_EQ(engaged(e), 3);
    // The one that dropped back walks out to the medium distance once out of reach (within
    // reach it fights on, whatever its tactic); the others crowd the way in behind it, so it
    // is let out on the open side.
    const glm::vec3 at = player->transform().position();
    e.front()->transform().setPosition({at.x + 1.6f, at.y, at.z});
    seconds(4.0f);
    EXPECT_GT(e.front()->distance, 1.9f);
}

TEST_F(Fights, TheThirdQuickHitKnocksThePlayerDownButAGuardFromTheFrontCostsNothing) {
    spawnPlayer();
    combat->KnockDownAllowed = true;
    const EnemyType* punk = roster.find("Punk");
    ASSERT_NE(punk, nullptr);
    EnemyAI* ai = spawnEnemy(*punk, {1.2f, 0, 0});
    ai->randomizeValues = false;

    // Guarding while facing the attacker: blow after blow costs nothing.
    combat->currentDirection = DIRECTION::Left;
    InputManager::defendKeyDown = true;
    const int full = playerHp();
    seconds(5.0f);
    EXPECT_GT(ai->lastAttackTime, 2.0f);  // it kept attacking
    EXPECT_EQ(playerHp(), full);
    EXPECT_EQ(playerState(), UNITSTATE::DEFEND);

    // Guard down: blows land; the third within two seconds of the one before knocks down.
    InputManager::defendKeyDown = false;
    std::vector<double> hitTimes;
    int last = playerHp();
    const bool knockedDown = within(12.0f, [&] {
        if (playerHp() < last) {
            hitTimes.push_back(world.time().time);
            last = playerHp();
        }
        return playerState() == UNITSTATE::KNOCKDOWN;
    });
    ASSERT_TRUE(knockedDown);
    ASSERT_GE(hitTimes.size(), 3u);
    const std::size_t n = hitTimes.size();
    EXPECT_LT(hitTimes[n - 1] - hitTimes[n - 2], 2.0);
    EXPECT_LT(hitTimes[n - 2] - hitTimes[n - 3], 2.0);
    EXPECT_TRUE(within(4.0f, [&] { return playerState() == UNITSTATE::IDLE; }));
}

TEST_F(Fights, AnEnemyWithAKnifeDoesNotPunchAndThrowsItFromCloseRange) {
    sturdyPlayer();
    const EnemyType* bruiser = roster.find("Bruiser");
    ASSERT_NE(bruiser, nullptr);
    EnemyAI* ai = spawnEnemy(*bruiser, {8.5f, 0, 0});
    engine::SceneObject* knife =
        resources().spawn(kKnifePickup, {8.5f, 0, 0}, glm::quat(1, 0, 0, 0));
    frames(2);
    ai->ItemInRange(&knife->transform().child(0)->object());
    ai->interactWithItem();
    seconds(0.4f);
    ASSERT_TRUE(ai->Picked_Item);
    ASSERT_TRUE(ai->PlayerWeapon);
    EXPECT_EQ(ai->PlayerWeapon->tag(), "Hand_Knife");

    engine::Log::clear();
    int blows = 0;
    HealthSystem::onHealthChange.add(
        this, [&](float, engine::SceneObject* unit) { blows += unit == player; });
    ASSERT_TRUE(within(10.0f, [&] { return !ai->Is_Equip; }));
    EXPECT_EQ(blows, 0);  // walked in without a punch
    EXPECT_TRUE(engine::Log::contains("here to throw"));
    EXPECT_LT(ai->distance, 5.0f);
    EXPECT_GT(ai->distance, 3.0f);  // thrown from a distance, not from punching range
    EXPECT_EQ(ai->lastAttackRecord(), &ai->GetCurrentWeapon()->damageObject);
    seconds(1.0f);
    HealthSystem::onHealthChange.remove(this);
    // The knife's hit landed and the knife is gone.
    EXPECT_EQ(blows, 1);
    EXPECT_FALSE(ai->Picked_Item);
    EXPECT_FALSE(ai->GetCurrentWeapon());
}

TEST_F(Fights, ThePlayersDeathStopsEveryEnemyAndReportsTheLoss) {
    spawnPlayer();
    engine::SceneObject* hud = world.createObject("HUD");
    hud->setTag("ingamegui");
    auto* level = hud->addComponent<LossListener>();
    std::vector<EnemyAI*> e = group(3);
    player->getComponent<HealthSystem>()->CurrentHp = 10;
    ASSERT_TRUE(within(30.0f, [&] { return combat->isDeadUnit(); }));
    const double diedAt = world.time().time;
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    for (EnemyAI* ai : e)
        EXPECT_FALSE(ai->enableAI);
    // Frozen where they stand.
    std::vector<float> xs;
    for (EnemyAI* ai : e)
        xs.push_back(ai->transform().position().x);
    seconds(2.4f);
    EXPECT_EQ(level->losses, 0);
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_NEAR(e[i]->transform().position().x, xs[i], 0.6f);
        EXPECT_EQ(e[i]->EnemyActions::enemyState, UNITSTATE::IDLE);
    }
    seconds(0.3f);
    ASSERT_EQ(level->losses, 1);
    EXPECT_NEAR(level->at - diedAt, 2.5, 0.05);
    auto* referee = world.findObjectOfType<EnemyFightReferee>();
    ASSERT_NE(referee, nullptr);
    EXPECT_EQ(referee->outcome(), EnemyFightReferee::Outcome::EnemiesWon);
    EXPECT_EQ(referee->summary().rfind("enemies won in ", 0), 0u) << referee->summary();
}

TEST_F(Fights, TheRefereeCallsTheFightForThePlayerWhenTheLastEnemyFalls) {
    sturdyPlayer();
    std::vector<EnemyAI*> e = group(2);
    auto* referee = world.findObjectOfType<EnemyFightReferee>();
    ASSERT_NE(referee, nullptr);
    EXPECT_FALSE(referee->decided());
    EXPECT_EQ(referee->summary().rfind("no winner after ", 0), 0u) << referee->summary();
    seconds(1.0f);
    for (EnemyAI* ai : e)
        kill(ai);
    frames(1);
    EXPECT_EQ(referee->outcome(), EnemyFightReferee::Outcome::PlayerWon);
    EXPECT_EQ(referee->summary(), "player won against 2 enemies in 1.3 s");
}

}  // namespace
}  // namespace enemyarena

namespace enemyarena {
namespace {

TEST_F(Fights, AWholeFightRaisesNoWarnings) {
    spawnPlayer();
    engine::Log::clear();
    startEnemyFight(world, 3);
    seconds(20.0f);
    std::string complaints;
    for (const engine::LogLine& l : engine::Log::lines()) {
        if (l.level == engine::LogLevel::Warning || l.level == engine::LogLevel::Error)
            complaints += l.text + "\n";
    }
    EXPECT_EQ(complaints, "");
}

}  // namespace
}  // namespace enemyarena
