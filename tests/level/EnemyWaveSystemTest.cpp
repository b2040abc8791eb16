// The wave system of levels walked area by area: a wave's standing enemies wake with it, the
// next area opens as a trigger behind the hand pointer once a wave is down, and the last
// death completes the waves.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "level/AreaColliderTrigger.h"
#include "level/EnemyWaveSystem.h"
#include "level/HandPointer.h"
#include "tests/level/WaveTestScene.h"

namespace {

struct Street : wavetest::WaveScene {
    explicit Street(int areaCount = 2) {
        player = addPlayer();
        pointer = world.createObject("HandPointer")->addComponent<HandPointer>();
        world.createObject("Hint", &pointer->object());
        for (int i = 0; i < areaCount; ++i) {
            engine::SceneObject* area =
                addBox(("Area " + std::to_string(i + 1)).c_str(), {-10.0f * i, 1.0f, 0.0f}, true);
            area->getComponent<engine::BoxCollider>()->setSize({8.0f, 3.0f, 8.0f});
            area->setActive(false);
            areas.push_back(area);
            standing.push_back(world.createObject("Standing " + std::to_string(i + 1)));
            standing.back()->setTag("Enemy");
        }
    }
    EnemyWaveSystem* start(std::vector<int> sizes) {
        engine::SceneObject* o = world.createObject("WaveSystem");
        o->setActive(false);
        auto* waves = o->addComponent<EnemyWaveSystem>();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EnemyWave w;
            w.NumOfEnemies_In_Wave = sizes[i];
            if (i < areas.size()) {
                w.AreaCollider = areas[i]->getComponent<engine::BoxCollider>();
                w.EnemyList = {standing[i]};
            }
            waves->EnemyWaves.push_back(w);
        }
        waves->Enemy_Prefabs = {wavetest::kThug};
        waves->Enemy_Spawn_Points = {spawnPoint};
        waves->MaxAttackers = 2;
        o->setActive(true);
        world.runFrames(1);
        return waves;
    }
    bool active(engine::SceneObject* o) const { return o->activeInHierarchy(); }

    engine::SceneObject* player = nullptr;
    HandPointer* pointer = nullptr;
    std::vector<engine::SceneObject*> areas, standing;
};

TEST(AreaWaves, AWaveWakesItsStandingEnemyAndKeepsTwoOnTheStreetUntilItsLastEnemy) {
    Street s;
    s.player->getComponent<engine::Rigidbody>()->setPosition({0.0f, 1.0f, 0.0f});
    EnemyWaveSystem* waves = s.start({4, 2});
    EXPECT_TRUE(s.active(s.standing[0]));
    EXPECT_FALSE(s.active(s.standing[1]));  // the next area's enemy waits for its wave
    EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 2);
    const std::size_t aliveAfter[] = {2, 2, 1, 0};
    for (std::size_t death = 0; death < 4; ++death) {
        s.killOne();
        EXPECT_EQ(s.enemies().size(), aliveAfter[death]) << "death " << death + 1;
    }
    EXPECT_NEAR(s.bar->fillAmount(), 0.0f, 1e-5f);  // no bar tagged "level_bar" in this scene
    EXPECT_EQ(waves->total_Enemies_To_Be_Spawned_In_This_Level, 2);
}

TEST(AreaWaves, TheNextAreaOpensBehindTheHandPointerAndWalkingInStartsItsWave) {
    Street s;
    s.player->getComponent<engine::Rigidbody>()->setPosition({0.0f, 1.0f, 0.0f});
    EnemyWaveSystem* waves = s.start({2, 2});
    EXPECT_FALSE(s.pointer->HandActive);
    s.killOne();
    s.killOne();
    EXPECT_EQ(waves->currentWave, 0);
    EXPECT_TRUE(s.pointer->HandActive);
    ASSERT_TRUE(s.active(s.areas[1]));
    EXPECT_NE(s.areas[1]->getComponent<AreaColliderTrigger>(), nullptr);
    s.world.advance(1.0f);
    EXPECT_TRUE(s.enemies().empty());  // nothing comes while the fighter stays
    s.walkInto(s.player, {-10.0f, 1.0f, 0.0f});
    EXPECT_EQ(waves->currentWave, 1);
    EXPECT_FALSE(s.pointer->HandActive);
    EXPECT_TRUE(s.active(s.standing[1]));
    EXPECT_EQ(s.enemies().size(), 2u);
    s.killOne();
    EXPECT_FALSE(GameManager::waves_completed);
    s.killOne();
    s.world.runFrames(1);
    EXPECT_TRUE(GameManager::waves_completed);
}

// A falling rock (a meteor) lies in the next area and drops out of it in the step the
// fighter walks in: the fighter's own crossing still opens the area.
TEST(AreaWaves, TheFighterOpensTheAreaThoughARockLeavesItAsHeWalksIn) {
    Street s;
    s.player->getComponent<engine::Rigidbody>()->setPosition({0.0f, 1.0f, 0.0f});
    EnemyWaveSystem* waves = s.start({2, 2});
    engine::SceneObject* rock = s.world.createObject("Rock");
    rock->transform().setPosition({-9.0f, 1.0f, 2.5f});
    rock->addComponent<engine::SphereCollider>()->setRadius(0.5f);
    rock->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    s.killOne();
    s.killOne();
    s.world.runFrames(3);
    ASSERT_EQ(waves->currentWave, 0);
    rock->transform().setPosition({-9.0f, -5.0f, 2.5f});
    s.walkInto(s.player, {-10.0f, 1.0f, 0.0f});
    EXPECT_EQ(waves->currentWave, 1);
    EXPECT_FALSE(s.pointer->HandActive);
}

// Where the fighter stands when the wave before falls: a running blow may have carried him
// into the next area or through it, and the hint only ever points him further on.
TEST(AreaWaves, TheNextAreaOpensAtOnceForAFighterAlreadyInOrPastIt) {
    struct Case {
        const char* where;
        float x;  // area 1 spans x -4..4, area 2 -14..-6; the street runs towards -x
        bool opens;
    };
    const Case cases[] = {
        {"in the area just fought in", -2.0f, false},
        {"between the two areas", -5.0f, false},
        {"in the next area", -10.0f, true},
        {"past the next area", -16.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Street s;
        s.player->getComponent<engine::Rigidbody>()->setPosition({0.0f, 1.0f, 0.0f});
        EnemyWaveSystem* waves = s.start({2, 2});
        s.walkInto(s.player, {c.x, 1.0f, 0.0f});
        s.killOne();
        s.killOne();
        s.world.runFrames(3);
        EXPECT_EQ(waves->currentWave, c.opens ? 1 : 0);
        EXPECT_EQ(s.pointer->HandActive, !c.opens);
        EXPECT_EQ(s.active(s.standing[1]), c.opens);
    }
}

// The area of the wave just fought was walked into, and so used up: a fighter carried past
// the area after it still opens that one, and is not sent on down the street for good.
TEST(AreaWaves, AnAreaOpensForAFighterCarriedPastItAfterAnAreaHeWalkedInto) {
    Street s(3);  // areas round x = 0, -10 and -20, each 8 long
    s.player->getComponent<engine::Rigidbody>()->setPosition({0.0f, 1.0f, 0.0f});
    EnemyWaveSystem* waves = s.start({2, 2, 2});
    s.killOne();
    s.killOne();
    s.walkInto(s.player, {-10.0f, 1.0f, 0.0f});
    ASSERT_EQ(waves->currentWave, 1);
    s.walkInto(s.player, {-27.0f, 1.0f, 0.0f});
    s.killOne();
    s.killOne();
    s.world.runFrames(3);
    EXPECT_EQ(waves->currentWave, 2);
    EXPECT_FALSE(s.pointer->HandActive);
    EXPECT_TRUE(s.active(s.standing[2]));
}

TEST(AreaWaves, AWaveWithoutAnAreaFollowsAtOnce) {
    Street s;
    EnemyWaveSystem* waves = s.start({2, 2, 2});  // two areas for three waves
    for (int i = 0; i < 2; ++i)
        s.killOne();
    s.walkInto(s.player, {-10.0f, 1.0f, 0.0f});
    for (int i = 0; i < 2; ++i)
        s.killOne();
    EXPECT_EQ(waves->currentWave, 2);
    EXPECT_EQ(s.enemies().size(), 1u);  // no standing enemy here: the spawned one alone
}

}  // namespace
