#pragma once
// Reads the wave table of every level from data/levels.json. Every fault is collected and the
// file is refused as a whole, naming the file and the field
// ("data/levels.json: levels[3].Waves[1].NumOfEnemies_In_Wave: must be between 1 and 30").
//
// The file, field by field:
// A field marked optional may be left out.
//   levels[]              entries 0 to 12 in order; level numbers 1 to 12 play their own
//                         entry, 13 and up a random one of 5 to 11, and entry 0 opens every
//                         level: the first enemies of a level spawn from it before the
//                         level's own entry takes over
//     level               the entry's number, the same as its place in the list
//     levelType           "Fighting", "Shooting", "Sword" or "BaseBallBat"
//     NumOf_MaxAttackers  how many enemies open a wave at once (1: one at a time, each
//                         death bringing the next); at most the size of each of its waves
//     walkedByAreas       optional, false when left out: on a street with wave areas the
//                         waves are fought area by area, the fighter walking on between them
//     Waves[]             one to ten waves, fought in order
//       WaveName          what the wave is called in the log and the scenarios
//       NumOfEnemies_In_Wave  the enemies it takes to clear the wave, 1 to 30
//       enemies           the enemy types (data/enemies.json) it sends, picked at random
//                         for each enemy; a type listed twice comes twice as often
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/DataFile.h"
#include "level/Waves_Info.h"

inline constexpr std::string_view kLevelsDataFile = "levels.json";

inline constexpr int kLevelTableEntries = 13;
inline constexpr int kMostWaves = 10;
inline constexpr int kMostEnemiesInWave = 30;
inline constexpr int kLargestBatch = 6;

// The enemy types a wave may name, each with the template it spawns.
struct LevelNameChecks {
    std::map<std::string, std::string, std::less<>> enemyTemplates;
};

// Throws engine::DataError when the file is missing, malformed or has a bad field. The waves'
// EnemyTypes hold template names.
std::vector<Waves_Info> readLevelTable(const engine::DataFile& file, const LevelNameChecks& checks);
std::vector<Waves_Info> readLevelTable(std::string_view dataFileName,
                                       const LevelNameChecks& checks);
// The enemy types of data/enemies.json (throws when that file is refused).
LevelNameChecks gameLevelNameChecks();
