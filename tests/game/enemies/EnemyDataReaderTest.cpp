// The enemies' data file: the shipped one loads whole, and a broken one is refused naming the
// file and the field.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "game/enemies/EnemyDataReader.h"

namespace {

// Going through text gives every caller a separate document, so an edit made for one case cannot
// reach the next.
nlohmann::json shippedJson() {
    return nlohmann::json::parse(engine::DataReader::open(kEnemiesDataFile).root().json().dump());
}

// Turns the edited document back into text and reads it through the same parser and name checks as
// the game's data. The path given here is only the name that error messages carry.
EnemyRoster readText(const nlohmann::json& j) {
    return readEnemyRoster(engine::DataReader::parse(j.dump(), "data/enemies.json"),
                           gameFighterNameChecks());
}

TEST(EnemyData, TheShippedTypesDifferInLookToughnessSpeedGuardAndAttacks) {
    const EnemyRoster roster = readEnemyRoster(kEnemiesDataFile, gameFighterNameChecks());
    ASSERT_GE(roster.types.size(), 3u);
    // Sets drop duplicates, so a set is as large as the roster only if no two types share that
    // value. Three types with walking speeds 1.5, 1.5 and 2 would leave two entries and fail.
    std::set<std::string> names, tops, attackSets;
    std::set<int> hitPoints;
    std::set<float> speeds, guards;
    for (const EnemyType& t : roster.types) {
        names.insert(t.name);
        // Only red and green go into the key, so types must differ in one of those two; a
        // difference in blue alone does not count.
        tops.insert(std::to_string(t.look.top.r) + std::to_string(t.look.top.g));
        hitPoints.insert(t.hitPoints);
        speeds.insert(t.walkSpeed);
        guards.insert(t.defendChance);
        // The triggers are joined in file order, so the same moves in another order make a
        // different attack set.
        std::string moves;
        for (const DamageObject& a : t.attacks) {
            moves += a.animTrigger + " ";
            EXPECT_GT(a.CollSize, 0.0f) << t.name << " " << a.animTrigger;
            EXPECT_FALSE(a.hitSFX.empty()) << t.name << " " << a.animTrigger;
        }
        attackSets.insert(moves);
        EXPECT_NE(roster.find(t.name), nullptr);
    }
    const std::size_t n = roster.types.size();
    EXPECT_EQ(names.size(), n);
    EXPECT_EQ(tops.size(), n);
    EXPECT_EQ(hitPoints.size(), n);
    EXPECT_EQ(speeds.size(), n);
    EXPECT_EQ(guards.size(), n);
    EXPECT_EQ(attackSets.size(), n);
    EXPECT_EQ(roster.knife.weaponName, "Knife");
    EXPECT_EQ(roster.stone.weaponName, "Rock");
    EXPECT_GT(roster.knife.damageObject.damage, 0);
}

TEST(EnemyData, ABrokenFileIsRefusedNamingTheFileAndTheField) {
    using Edit = std::function<void(nlohmann::json&)>;
    // Each case pairs one edit with a piece of the message it must cause. The edits reach up to
    // enemies[2], so the shipped file needs at least three types, and some add an unknown key
    // beside the correct ones to show that extra fields are refused too.
    const struct {
        Edit edit;
        const char* message;
    } cases[] = {
        {[](auto& j) { j["enemies"][0]["attacks"][0]["duration"] = 0; },
         "data/enemies.json: enemies[0].attacks[0].duration: must be between"},
        {[](auto& j) { j["enemies"][1]["attacks"][0]["move"] = "Moonwalk"; },
         "enemies[1].attacks[0].move: names no move the fighters know: \"Moonwalk\""},
        {[](auto& j) { j["enemies"][0]["attacks"][1]["hitSFX"] = "Bonk"; },
         "enemies[0].attacks[1].hitSFX: names no sound of the catalogue: \"Bonk\""},
        {[](auto& j) { j["enemies"][2]["defendChance"] = 150; },
         "enemies[2].defendChance: must be between 0 and 100"},
        {[](auto& j) { j["enemies"][0]["hitPoints"] = "many"; }, "enemies[0].hitPoints"},
        {[](auto& j) {
             j["enemies"][0]["look"]["top"] = {2, 0, 0};
         },
         "enemies[0].look.top: colour parts must be between 0 and 1"},
        {[](auto& j) { j["enemies"][0]["style"] = "ninja"; }, "enemies[0].style"},
        {[](auto& j) { j["enemies"][1]["name"] = j["enemies"][0]["name"]; },
         "enemies[1].name: a second enemy type named"},
        {[](auto& j) { j["enemies"][0]["attacks"] = nlohmann::json::array(); },
         "enemies[0].attacks: needs at least one attack"},
        {[](auto& j) { j["enemies"][0]["walkspeed"] = 2.0; }, "enemies[0].walkspeed"},
        {[](auto& j) { j["enemies"][0].erase("walkSpeed"); }, "enemies[0].walkSpeed"},
        {[](auto& j) { j["pickups"].erase("stone"); }, "pickups.stone"},
        {[](auto& j) { j["pickups"]["knife"]["timesToUse"] = 0; },
         "pickups.knife.timesToUse: must be between 1 and 100"},
    };
    for (const auto& c : cases) {
        nlohmann::json j = shippedJson();
        c.edit(j);
        try {
            readText(j);
            // Reached only when the broken document was read without an exception. It records a
            // failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const engine::DataError& e) {
            // The piece may stand anywhere in the message, which lets a case leave out the file
            // name or the offending value.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "expected \"" << c.message << "\" in: " << e.what();
        }
    }
}

TEST(EnemyData, AMissingFileIsRefused) {
    // A file that cannot be found gives the same error type as bad contents, so callers need to
    // catch only one.
    EXPECT_THROW(readEnemyRoster("no-such-enemies.json", gameFighterNameChecks()),
                 engine::DataError);
}

}  // namespace
