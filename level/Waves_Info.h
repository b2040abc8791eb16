#pragma once
// One level of the wave table: its waves in order, the size of the batch that opens a wave
// (1: one enemy at a time) and how the level is fought.
#include <vector>

#include "level/EnemyWave.h"
#include "level/Level_Type.h"

struct Waves_Info {
    std::vector<EnemyWave> Waves;
    int NumOf_MaxAttackers = 1;
    Level_Type levelType = Level_Type::Fighting;
    // Fought area by area down a long street, each wave in its own stretch.
    bool walkedByAreas = false;

    int totalEnemies() const {
        int total = 0;
        for (const EnemyWave& w : Waves)
            total += w.NumOfEnemies_In_Wave;
        return total;
    }
};
