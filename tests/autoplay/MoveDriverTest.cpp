// What the built-in player reads of a level before it keeps an enemy back for the powers: how
// many enemies are still to beat, whichever wave system runs the level.
#include <gtest/gtest.h>

#include "autoplay/MoveDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/EnemyWaveSystem.h"
#include "level/EnemyWave_System.h"
#include "tests/game/scenes/OpenLevel.h"

namespace {

// Level 2 counts its waves down one after another; level 7 is walked area by area. Each
// starts with more than one enemy to beat, so none is taken for the level's last.
TEST(MoveDriver, CountsTheEnemiesLeftInALevelWhicheverWaveSystemRunsIt) {
    for (int level : {2, 7}) {
        SCOPED_TRACE("level " + std::to_string(level));
        engine::Log::setEcho(false);
        engine::World world;
        ASSERT_TRUE(openLevelOn(world, level, {1280.0f, 720.0f}));
        world.advance(1.0f);
        int total = 0;
        if (auto* waves = world.findObjectOfType<EnemyWave_System>())
            total = waves->totalEnemies_This_Level();
        if (auto* areas = world.findObjectOfType<EnemyWaveSystem>())
            total = areas->total_Enemies_in_this_level;
        ASSERT_GT(total, 1);
        EXPECT_EQ(MoveDriver::enemiesLeftInLevel(world, 1), total);
    }
}

TEST(MoveDriver, WithoutAWaveSystemTheEnemiesStandingAreAllThereIs) {
    engine::World world;
    EXPECT_EQ(MoveDriver::enemiesLeftInLevel(world, 3), 3);
}

}  // namespace
