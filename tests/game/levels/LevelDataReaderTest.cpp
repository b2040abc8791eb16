// The levels' wave table: the shipped file loads whole and ramps up, and a broken one is
// refused naming the file and the field.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "game/levels/LevelDataReader.h"

namespace {

// Dumping the parsed file and parsing it again gives the caller a json value of its own, so an
// edit made for one case cannot carry over into the next.
nlohmann::json shippedJson() {
    return nlohmann::json::parse(engine::DataReader::open(kLevelsDataFile).root().json().dump());
}

// Sends the edited table back through text, so it passes the same parsing and checks as a file
// would. The name given here is the one the expected messages start with, so the two must change
// together.
std::vector<Waves_Info> readText(const nlohmann::json& j) {
    return readLevelTable(engine::DataReader::parse(j.dump(), "data/levels.json"),
                          gameLevelNameChecks());
}

// Counts entries, not distinct kinds: a list of one Enemy_Punk and the same tougher name twice
// gives 2.
int toughTypes(const EnemyWave& w) {
    int n = 0;
    for (const std::string& t : w.EnemyTypes)
        n += t != "Enemy_Punk";
    return n;
}

TEST(LevelData, TheShippedTableLoadsAndEveryLevelAsksMoreThanTheOneBefore) {
    const std::vector<Waves_Info> table = readLevelTable(kLevelsDataFile, gameLevelNameChecks());
    // Stops the test on a wrong size, because entries 1, 2 and 12 are indexed further down.
    ASSERT_EQ(table.size(), 13u);
    // The first fight: a few enemies, one at a time, the weakest kind only.
    const Waves_Info& first = table[1];
    EXPECT_EQ(first.NumOf_MaxAttackers, 1);
    ASSERT_EQ(first.Waves.size(), 1u);
    EXPECT_GE(first.Waves[0].NumOfEnemies_In_Wave, 2);
    EXPECT_LE(first.Waves[0].NumOfEnemies_In_Wave, 4);
    EXPECT_EQ(toughTypes(first.Waves[0]), 0);
    // Entry 0 opens every level with a single enemy.
    EXPECT_EQ(table[0].NumOf_MaxAttackers, 1);
    std::set<Level_Type> types;
    // Starts at 2, so level 2 is compared with level 1 and entry 0 takes no part in the ramp. The
    // fighting types gathered here therefore come from levels 2 to 12 only.
    for (std::size_t i = 2; i < table.size(); ++i) {
        const Waves_Info& before = table[i - 1];
        const Waves_Info& now = table[i];
        // The enemy total must grow at every level, while the number of waves and of attackers may
        // stay the same.
        EXPECT_GT(now.totalEnemies(), before.totalEnemies()) << "level " << i;
        EXPECT_GE(now.Waves.size(), before.Waves.size()) << "level " << i;
        EXPECT_GE(now.NumOf_MaxAttackers, before.NumOf_MaxAttackers) << "level " << i;
        types.insert(now.levelType);
    }
    EXPECT_EQ(types.size(), 4u);  // every way of fighting has its levels
    EXPECT_GT(toughTypes(table[12].Waves.back()), toughTypes(table[2].Waves.back()));
}

TEST(LevelData, ABrokenFileIsRefusedNamingTheFileAndTheField) {
    using Edit = std::function<void(nlohmann::json&)>;
    // Each edit puts one fault into an otherwise valid table. The message is a fragment to be
    // found in the error text, so some cases give only the field's path and its first words.
    const struct {
        Edit edit;
        const char* message;
    } cases[] = {
        {[](auto& j) { j["levels"][3]["Waves"][1]["NumOfEnemies_In_Wave"] = 0; },
         "data/levels.json: levels[3].Waves[1].NumOfEnemies_In_Wave: must be between 1 and 30"},
        {[](auto& j) { j["levels"][2]["Waves"][0]["enemies"][0] = "Ninja"; },
         "levels[2].Waves[0].enemies[0]: names no enemy type of the enemies' file: \"Ninja\""},
        {[](auto& j) { j["levels"][4]["Waves"][0]["enemies"] = nlohmann::json::array(); },
         "levels[4].Waves[0].enemies: needs at least one enemy type"},
        {[](auto& j) { j["levels"][5]["levelType"] = "Karate"; }, "levels[5].levelType: must be"},
        {[](auto& j) { j["levels"][6]["NumOf_MaxAttackers"] = 0; },
         "levels[6].NumOf_MaxAttackers: must be between 1 and 6"},
        {[](auto& j) { j["levels"][7]["Waves"] = nlohmann::json::array(); },
         "levels[7].Waves: must hold 1 to 10 waves"},
        {[](auto& j) { j["levels"][8]["level"] = 9; }, "levels[8].level: must be 8"},
        {[](auto& j) { j["levels"].erase(12); }, "levels: must hold the entries 0 to 12"},
        {[](auto& j) { j["levels"][9]["NumOf_MaxAttackers"] = 6; },
         "levels[9].Waves[0].NumOfEnemies_In_Wave: is smaller than the level's NumOf_MaxAttackers"},
        {[](auto& j) {
             // Both numbers go to 3 so that entry 0 still agrees with itself; the complaint then
             // has to come from comparing level 3's first wave with entry 0.
             j["levels"][0]["NumOf_MaxAttackers"] = 3;
             j["levels"][0]["Waves"][0]["NumOfEnemies_In_Wave"] = 3;
         },
         "levels[3].Waves[0].NumOfEnemies_In_Wave: is smaller than the batch entry 0 opens"},
        {[](auto& j) {
             // The correctly spelled list stays in place, so the extra key is what gets refused,
             // not a missing list.
             j["levels"][1]["Waves"][0]["Enemies"] = j["levels"][1]["Waves"][0]["enemies"];
         },
         "levels[1].Waves[0].Enemies: is not a known field"},
        {[](auto& j) { j["levels"][10].erase("Waves"); }, "levels[10].Waves"},
        {[](auto& j) { j["levels"][11]["Waves"][2]["WaveName"] = ""; },
         "levels[11].Waves[2].WaveName: must not be empty"},
    };
    for (const auto& c : cases) {
        nlohmann::json j = shippedJson();
        c.edit(j);
        try {
            readText(j);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted a file with: " << c.message;
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "expected \"" << c.message << "\" in: " << e.what();
        }
    }
}

// The two faults sit in different levels, so a reader that stopped at the first one would leave
// the second path out of the text.
TEST(LevelData, EveryFaultOfAFileIsReportedAtOnce) {
    nlohmann::json j = shippedJson();
    j["levels"][2]["levelType"] = "Karate";
    j["levels"][3]["Waves"][0]["enemies"][0] = "Ninja";
    try {
        readText(j);
        ADD_FAILURE() << "accepted a broken file";
    } catch (const engine::DataError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("levels[2].levelType"), std::string::npos) << text;
        EXPECT_NE(text.find("levels[3].Waves[0].enemies[0]"), std::string::npos) << text;
    }
}

}  // namespace
