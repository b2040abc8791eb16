#include "tests/enemies/EnemyTestWorld.h"

namespace enemytest {
namespace {

// A stand-in for the player's movement that exposes its jump flag by name.
class JumpFlag : public engine::Component {
    KE_COMPONENT(JumpFlag, engine::Component)
  public:
    static void bindOperations(engine::Operations<JumpFlag>& ops) {
        ops.field<&JumpFlag::jumpInProgress>("jumpInProgress");
    }
    bool jumpInProgress = false;
};

struct Attacks : EnemyWorld {
    EnemyAI* standingNextToPlayer(std::vector<DamageObject> list) {
        addPlayer({0, 0, 0});
        EnemyAI* ai = addEnemy({1.0f, 0, 0}, std::move(list));
        ai->sightDistance = 0.0f;  // never decides: the test drives it
        frames(1);
        return ai;
    }
};

TEST_F(Attacks, InOrderAttacksTakeTheHitBoxAndWaitOfTheNextEntry) {
    EnemyAI* ai = standingNextToPlayer(
        {attack("Punch1", 1, 0.5f), attack("Punch2", 2, 0.7f), attack("Kick1", 3, 0.9f)});
    ai->ATTACK();
    EXPECT_TRUE(triggered(ai, "Punch1"));
    EXPECT_EQ(ai->AttackCounter, 1);
    // The record read after the counter moved on is Punch2: its damage and its duration.
    ASSERT_NE(ai->lastAttackRecord(), nullptr);
    EXPECT_EQ(ai->lastAttackRecord()->animTrigger, "Punch2");
    EXPECT_EQ(ai->lastAttackRecord()->inflictor.get(), &ai->object());
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::ATTACK);
    ai->CheckForHit();
    EXPECT_EQ(hits->damage, 2);
    seconds(0.6f);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::ATTACK);  // Punch2's 0.7 s
    seconds(0.2f);
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::IDLE);

    clearTriggers(ai);
    ai->ATTACK();
    ai->ATTACK();
    EXPECT_EQ(ai->AttackCounter, 0);  // wrapped after the last entry
    EXPECT_EQ(ai->lastAttackRecord()->animTrigger, "Punch1");
}

TEST_F(Attacks, AOneEntryListAlwaysUsesThatEntry) {
    EnemyAI* ai = standingNextToPlayer({attack("Punch1", 4, 0.5f)});
    for (int i = 0; i < 3; ++i) {
        clearTriggers(ai);
        ai->ATTACK();
        EXPECT_TRUE(triggered(ai, "Punch1"));
        EXPECT_EQ(ai->lastAttackRecord(), &ai->AttackList[0]);
    }
}

TEST_F(Attacks, RandomPicksStayInsideTheList) {
    EnemyAI* ai = standingNextToPlayer({attack("Punch1"), attack("Punch2"), attack("Kick1")});
    ai->PickRandomAttack = true;
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        ai->ATTACK();
        ASSERT_GE(ai->AttackCounter, 0);
        ASSERT_LT(ai->AttackCounter, 3);
        EXPECT_EQ(ai->lastAttackRecord(),
                  &ai->AttackList[static_cast<std::size_t>(ai->AttackCounter)]);
        seen.insert(ai->AttackCounter);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Attacks, AnAttackStartedTooCloseKnocksDownAndReadyClearsTheFollowingEntry) {
    EnemyAI* ai = standingNextToPlayer({attack("Punch1"), attack("Punch2")});
    ai->Min_Distance_For_KnockDown = 1.5f;
    ai->ATTACK();
    EXPECT_TRUE(ai->AttackList[0].knockDown);  // the forced entry
    EXPECT_TRUE(ai->Hard_Knockdown);
    ai->Ready();
    // Ready clears the flag on the attack it holds, which is the next entry: the forced
    // entry keeps knocking down.
    EXPECT_FALSE(ai->Hard_Knockdown);
    EXPECT_TRUE(ai->AttackList[0].knockDown);
    EXPECT_FALSE(ai->AttackList[1].knockDown);
}

TEST_F(Attacks, NoAttackStartsWhileThePlayerJumpsUnlessAllowed) {
    EnemyAI* ai = standingNextToPlayer({attack("Punch1")});
    player->addComponent<JumpFlag>()->jumpInProgress = true;
    ai->ATTACK();
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::IDLE);
    EXPECT_FALSE(triggered(ai, "Punch1"));
    ai->AttackPlayerAirborne = true;
    ai->ATTACK();
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::ATTACK);
}

TEST_F(Attacks, TheHitBoxLiesOnTheFacingSideAndReachesOnlyTheHitLayers) {
    EnemyAI* ai = standingNextToPlayer({attack("Punch1", 3)});
    ai->ATTACK();
    // Facing the player at smaller x the box covers it.
    ai->CheckForHit();
    EXPECT_EQ(hits->triggers.size(), 1u);
    // Turned the other way the box misses.
    ai->currentDirection = DIRECTION::Left;
    ai->CheckForHit();
    EXPECT_EQ(hits->triggers.size(), 1u);

    // Another enemy in the box is hit only when the enemy may hit enemies.
    EnemyAI* other = addEnemy({1.8f, 0, 0});
    frames(1);
    other->enableAI = false;
    auto* otherHealth = other->object().getComponent<HealthSystem>();
    const int before = otherHealth->CurrentHp;
    ai->CheckForHit();
    EXPECT_EQ(otherHealth->CurrentHp, before);
    ai->HitLayerMask = ai->HitLayerMask | engine::LayerMask::of({"Enemy"});
    ai->CheckForHit();
    EXPECT_LT(otherHealth->CurrentHp, before);
    // Out of the box it is hit no more, however recently it was.
    const int hurt = otherHealth->CurrentHp;
    other->transform().setPosition({30.0f, 0, 0});
    frames(1);
    ai->CheckForHit();
    EXPECT_EQ(otherHealth->CurrentHp, hurt);
    // Never itself.
    EXPECT_EQ(ai->object().getComponent<HealthSystem>()->CurrentHp, 30);
}

}  // namespace
}  // namespace enemytest
