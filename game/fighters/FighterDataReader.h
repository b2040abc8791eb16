#pragma once
// Reads the playable fighters from data/fighters.json. Every fault is collected and the file
// is refused as a whole, naming the file and the field
// ("data/fighters.json: fighters[1].attacks.PunchCombo[2].duration: must be between ...").
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/DataFile.h"
#include "game/fighters/FighterData.h"

inline constexpr std::string_view kFightersDataFile = "fighters.json";

// What the records may name besides their own numbers: the sounds that exist and the moves
// the fighters' animations know. An empty set accepts any name.
struct FighterNameChecks {
    std::set<std::string, std::less<>> sounds;
    std::set<std::string, std::less<>> moves;
};

// Throws engine::DataError when the file is missing, malformed or has a bad field.
FighterRoster readFighterRoster(const engine::DataFile& file, const FighterNameChecks& checks);
FighterRoster readFighterRoster(std::string_view dataFileName, const FighterNameChecks& checks);
// The checks the game itself makes: the sound catalogue's names and every known move.
FighterNameChecks gameFighterNameChecks();
