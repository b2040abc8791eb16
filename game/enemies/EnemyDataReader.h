#pragma once
// Reads the enemy types and pick-ups from data/enemies.json. Every fault is collected and the
// file is refused as a whole, naming the file and the field
// ("enemies.json: enemies[2].attacks[0].duration: must be between ...").
#include <string_view>

#include "engine/resources/DataFile.h"
#include "game/enemies/EnemyData.h"
#include "game/fighters/FighterDataReader.h"

inline constexpr std::string_view kEnemiesDataFile = "enemies.json";

// Throws engine::DataError when the file is missing, malformed or has a bad field. The checks
// name the sounds and moves that exist (empty sets accept any name).
EnemyRoster readEnemyRoster(const engine::DataFile& file, const FighterNameChecks& checks);
EnemyRoster readEnemyRoster(std::string_view dataFileName, const FighterNameChecks& checks);
