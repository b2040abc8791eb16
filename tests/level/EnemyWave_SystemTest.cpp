// The level's wave system: which table entry a level plays, how a wave fills, how the next
// wave opens, and the win that follows the last death.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "level/AreaColliderTrigger.h"
#include "level/EnemyWave_System.h"
#include "level/HandPointer.h"
#include "tests/level/SteppingSpawnPoint.h"
#include "tests/level/WaveTestScene.h"

namespace {

using wavetest::level;

// Sets up one EnemyWave_System for a given table and level number; the tests then kill enemies
// through the WaveScene helpers and read the counters, the bar and the enemies left alive.
struct Level : wavetest::WaveScene {
    // The wave system as the level start switches it on: built switched off, then shown.
    EnemyWave_System* start(std::vector<Waves_Info> table, int levelNumber) {
        // The level number belongs to a shared instance that outlives a single scene, so it is set
        // on each start and no test depends on the one before it.
        game_data::Instance().level_no = levelNumber;
        engine::SceneObject* o = world.createObject("WaveSystem");
        // The object stays off until the table, prefabs, spawn point and bar are assigned, so the
        // component does not start on empty fields.
        o->setActive(false);
        o->setTag("wavesystem");
        auto* waves = o->addComponent<EnemyWave_System>();
        waves->LEVELS = std::move(table);
        waves->Enemy_Prefabs = {wavetest::kThug};
        waves->EnemySpawnPositionBoxing = spawnPoint;
        waves->Level_Complete_Bar = &bar->object();
        o->setActive(true);
        world.runFrames(1);
        return waves;
    }
};

TEST(WaveTable, LevelsUpToTwelvePlayTheirOwnEntryAndThirteenOnReplayFiveToEleven) {
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(EnemyWave_System::levelIndexFor(n), n) << "level " << n;
    // A fixed seed keeps the draws repeatable. Five levels with 200 draws each give 1000 draws
    // over seven entries, enough for the set to show that both ends, 5 and 11, are reached.
    engine::Random::seed(3);
    std::set<int> drawn;
    for (int n : {13, 14, 21, 22, 99}) {
        for (int i = 0; i < 200; ++i) {
            const int index = EnemyWave_System::levelIndexFor(n);
            EXPECT_GE(index, 5) << "level " << n;
            EXPECT_LE(index, 11) << "level " << n;
            drawn.insert(index);
        }
    }
    EXPECT_EQ(drawn, (std::set<int>{5, 6, 7, 8, 9, 10, 11}));
}

TEST(Waves, ALevelFromThirteenOnCountsTheWavesOfTheEntryItReplays) {
    Level s;
    std::vector<Waves_Info> table;
    // Entry i holds a single wave of i + 1 enemies, so the total tells which entry was counted: if
    // 7 is drawn, the total must be 8. A second draw between choosing and counting would break the
    // match.
    for (int i = 0; i < 13; ++i)
        table.push_back(level(1, {i + 1}));
    EnemyWave_System* waves = s.start(table, 17);
    EXPECT_GE(waves->current_LevelNumber(), 5);
    EXPECT_LE(waves->current_LevelNumber(), 11);
    EXPECT_EQ(waves->totalEnemies_This_Level(), waves->current_LevelNumber() + 1);
}

TEST(Waves, AWaveOfThreeOneAtATimeSpawnsInSequenceAndTheBarMovesAThirdPerDeath) {
    Level s;
    EnemyWave_System* waves = s.start({level(1, {1}), level(1, {3})}, 1);
    ASSERT_EQ(s.enemies().size(), 1u);
    const float expectedFill[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    const int aliveAfter[] = {1, 1, 0};
    for (int death = 0; death < 3; ++death) {
        s.killOne();
        EXPECT_NEAR(s.bar->fillAmount(), expectedFill[death], 1e-5f) << "death " << death + 1;
        EXPECT_EQ(static_cast<int>(s.enemies().size()), aliveAfter[death]) << "death " << death + 1;
        // The count includes the opening enemy: it reads 2 after the first death and 3 after the
        // second, then stays at 3 because the wave has no one left to send.
        EXPECT_EQ(waves->enemies_Spawned(), std::min(death + 2, 3)) << "death " << death + 1;
    }
    EXPECT_EQ(waves->totalEnemies_Left_InLevel(), 0);
    EXPECT_EQ(GameManager::total_enemies_killed, 3);
    s.world.advance(2.0f);
    EXPECT_TRUE(s.enemies().empty());  // nothing more comes
}

// The spawn point is asked for its place as each enemy comes, and the enemy appears there.
TEST(Waves, EachEnemyAppearsWhereTheSpawnPointStandsWhenItComes) {
    Level s;
    auto* point = s.spawnPoint->addComponent<SteppingSpawnPoint>();
    s.start({level(1, {1}), level(1, {3})}, 1);
    for (int death = 0; death < 2; ++death)
        s.killOne();
    // One request for the opening enemy and one for each of the two replacements, so no place is
    // asked for ahead of time.
    EXPECT_EQ(point->asked, 3);
    ASSERT_EQ(s.enemies().size(), 1u);
    EXPECT_NEAR(s.enemies().front()->transform().position().x, -4.0f - 3.0f, 1e-4f)
        << "the third enemy comes from where the point was sent for it";
}

TEST(Waves, TheOpeningBatchComesFromEntryZeroWhateverTheLevel) {
    const struct {
        int entryZeroBatch;
        int levelBatch;
    } cases[] = {{1, 3}, {3, 1}, {2, 4}};
    // The two batch sizes differ in each case, so the number of enemies shows which entry was
    // used. The waves hold 4, as many as the largest batch, so the wave size cannot be what limits
    // the count.
    for (const auto& c : cases) {
        Level s;
        s.start({level(c.entryZeroBatch, {4}), level(1, {4}), level(c.levelBatch, {4})}, 2);
        EXPECT_EQ(static_cast<int>(s.enemies().size()), c.entryZeroBatch)
            << "entry 0 opens with " << c.entryZeroBatch << ", the level with " << c.levelBatch;
    }
}

TEST(Waves, TheLastDeathOfAWaveOpensTheNextAtOnceOnlyWithAHandPointerElseAtTheAreaTrigger) {
    for (bool pointer : {true, false}) {
        Level s;
        if (pointer) s.world.createObject("HandPointer")->addComponent<HandPointer>();
        engine::SceneObject* player = s.addPlayer();
        engine::SceneObject* area = s.addBox("NextArea", {-10.0f, 1.0f, 0.0f}, true);
        area->addComponent<AreaColliderTrigger>();
        // Entry 0 opens the first wave with one enemy and the second comes when that one dies, so
        // two kills finish it. The next wave opens with this level's own batch of 2.
        EnemyWave_System* waves = s.start({level(1, {1}), level(2, {2, 2})}, 1);
        s.killOne();
        s.killOne();  // the first wave is done
        // The index moves on in both cases, even when no enemy has come yet, so currentWave alone
        // does not tell whether the wave has opened.
        EXPECT_EQ(waves->currentWave, 1);
        s.world.advance(1.0f);
        EXPECT_EQ(s.enemies().size(), pointer ? 2u : 0u) << "hand pointer " << pointer;
        if (pointer) continue;
        s.walkInto(player, {-10.0f, 1.0f, 0.0f});
        EXPECT_EQ(s.enemies().size(), 2u);             // the waiting wave opens with its batch
        EXPECT_EQ(s.world.find("NextArea"), nullptr);  // the trigger is used up
    }
}

TEST(Waves, TheWinPlaysApplauseAtOnceSwitchesTheSceneAfterThreeSecondsAndEndsAfterSix) {
    Level s;
    engine::SceneObject* crowd = s.world.createObject("Crowd");
    auto* oneShot = s.world.createObject("Vocals")->addComponent<engine::AudioSource>();
    auto* applause = crowd->addComponent<engine::AudioSource>();
    // With playOnAwake off, the source stays silent until the win sequence starts it, so
    // isPlaying() reflects the sequence alone.
    applause->playOnAwake = false;
    engine::SceneObject* hud = s.world.createObject("FightButtons");
    EnemyWave_System* waves = s.start({level(1, {1}), level(1, {1})}, 1);
    waves->InGameVocals = oneShot;
    waves->ApplauseVocalWin = applause;
    // The clip lasts 8 s and starts about 3 s after the win, so it would run until about 11 s.
    // Silence just after 6 s therefore means it was stopped, not that it ran out.
    waves->ApplouseSound = engine::makeClip("Applause", 8.0f, [](float) { return 0.1f; });
    waves->OFFOnWIN_Objs = {hud};
    s.killOne();
    EXPECT_TRUE(oneShot->isPlaying());
    EXPECT_FALSE(applause->isPlaying());
    // The waits add up to 2.9, 3.1, 5.9 and 6.1 s after the last death, which puts a check just
    // before and just after each of the two moments.
    s.world.advance(2.9f);
    EXPECT_TRUE(hud->activeSelf());
    s.world.advance(0.2f);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(applause->isPlaying());
    EXPECT_FALSE(GameManager::waves_completed);
    s.world.advance(2.8f);
    EXPECT_FALSE(GameManager::waves_completed);
    s.world.advance(0.2f);
    EXPECT_TRUE(GameManager::waves_completed);
    EXPECT_FALSE(applause->isPlaying());
}

TEST(Waves, SwitchedOffAndOnAgainTheLevelIsCountedOnceAndCanStillBeWon) {
    Level s;
    EnemyWave_System* waves = s.start({level(1, {1}), level(1, {2})}, 1);
    waves->object().setActive(false);
    waves->object().setActive(true);
    // Counting again on the second switch-on would give 4, and two kills would then leave 2
    // enemies that never come.
    EXPECT_EQ(waves->totalEnemies_This_Level(), 2);
    s.killOne();
    s.killOne();
    EXPECT_EQ(waves->totalEnemies_Left_InLevel(), 0);
    // Checking the running routine is enough here; the test above follows its timing.
    EXPECT_TRUE(waves->isRoutineRunning("WinSequence"));
}

}  // namespace
