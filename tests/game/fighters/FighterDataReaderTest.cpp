// The fighters' data file: the shipped one loads whole, and a broken one is refused naming
// the file and the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/DataReader.h"
#include "game/fighters/FighterDataReader.h"

namespace {

// Reads the fighters' data through the real reader, first as shipped and then with faults put in
// on purpose. The faulty texts are made from the shipped file: shippedJson gives a JSON tree, a
// test changes a field or two, and readText writes it out and hands it to the same reader with the
// same name checks. Each fault is therefore the only difference from a file known to load. A
// refusal arrives as an engine::DataError, whose text is searched for the expected parts.
nlohmann::json shippedJson() {
    // Writing the tree out and parsing it again gives a copy of its own, so a test can change it
    // without touching what the reader holds.
    return nlohmann::json::parse(engine::DataReader::open(kFightersDataFile).root().json().dump());
}

// The path passed here is only a label for text that never was a file. The reader puts it into its
// errors, which is how the tests can look for the file name.
FighterRoster readText(const nlohmann::json& j) {
    return readFighterRoster(engine::DataReader::parse(j.dump(), "data/fighters.json"),
                             gameFighterNameChecks());
}

}  // namespace

TEST(FighterData, TheShippedRosterLoadsWithThreeDistinctFighters) {
    const FighterRoster roster = readFighterRoster(kFightersDataFile, gameFighterNameChecks());
    ASSERT_EQ(roster.fighters.size(), 3u);
    // Fighters are looked up by number, counted from 1, while error paths count from 0: fighter 3
    // is "fighters[2]".
    for (int n = 1; n <= 3; ++n) {
        const FighterData* f = roster.find(n);
        // Stops the test before the pointer is used. The loop covers numbers 2 and 3, so the two
        // lookups dereferenced after it are known to succeed.
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->name.empty());
        EXPECT_GE(f->attacks.PunchCombo.size(), 2u) << f->name;
        EXPECT_GE(f->attacks.KickCombo.size(), 2u) << f->name;
        EXPECT_EQ(f->attacks.GRABCOMBO.size(), 4u) << f->name;
        // These two triggers are fixed by name, because the rules compare against them; the other
        // moves only need to have one.
        EXPECT_EQ(f->attacks.RunningKick.animTrigger, "RunningKick");
        EXPECT_EQ(f->attacks.MAGICKICK.animTrigger, "MAGICKICK");
        // Chains build up: the finisher hits harder and lasts longer than the opener.
        for (const auto* chain : {&f->attacks.PunchCombo, &f->attacks.KickCombo}) {
            EXPECT_GT(chain->back().damage, chain->front().damage) << f->name;
            EXPECT_GT(chain->back().duration, chain->front().duration) << f->name;
        }
        for (const DamageObject* d : f->attacks.all()) {
            EXPECT_TRUE(d->hasTrigger()) << f->name;
            EXPECT_GT(d->CollSize, 0.0f) << d->animTrigger;
            EXPECT_FALSE(d->hitSFX.empty()) << d->animTrigger;
        }
    }
    // An unknown number gives a null pointer, not an error or the nearest fighter, so callers have
    // to check.
    EXPECT_EQ(roster.find(4), nullptr);
    EXPECT_TRUE(roster.gun.attack.hasTrigger());
    EXPECT_GT(roster.gun.timesToUse, 1);
    // The quick boxer opens faster than the heavy brawler, who hits harder.
    const FighterData& boxer = *roster.find(2);
    const FighterData& brawler = *roster.find(3);
    EXPECT_LT(boxer.attacks.PunchCombo[0].duration, brawler.attacks.PunchCombo[0].duration);
    EXPECT_GT(brawler.attacks.PunchCombo.back().damage, boxer.attacks.PunchCombo.back().damage);
    // The trade-off has to hold outside the attacks too: the slower fighter can take more, and the
    // faster one also walks faster.
    EXPECT_GT(brawler.toughness.maxHp, boxer.toughness.maxHp);
    EXPECT_GT(boxer.movement.walkSpeed, brawler.movement.walkSpeed);
}

TEST(FighterData, ABrokenFileIsRefusedNamingTheFieldAndTheFault) {
    // One fault for each case: breakIt puts it in, field is the path the error must name, and
    // message is a fragment of the explanation.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        const char* field;
        const char* message;
    };
    // The path stops at the level the fault belongs to. A damage of "ten" is named down to
    // KickCombo[0].damage, but a trigger used twice concerns two records, so only
    // "fighters[0].attacks" is expected, with the trigger as the message.
    const Case cases[] = {
        {"missing field",
         [](auto& j) { j["fighters"][0]["attacks"]["PunchCombo"][1].erase("duration"); },
         "fighters[0].attacks.PunchCombo[1].duration", "missing"},
        {"wrong type",
         [](auto& j) { j["fighters"][1]["attacks"]["KickCombo"][0]["damage"] = "ten"; },
         "fighters[1].attacks.KickCombo[0].damage", "number"},
        {"out of range",
         [](auto& j) { j["fighters"][2]["attacks"]["BoxingPunch3"]["duration"] = 9.0; },
         "fighters[2].attacks.BoxingPunch3.duration", "between"},
        {"negative force",
         [](auto& j) { j["fighters"][0]["attacks"]["RunningPunch"]["forwardForce"] = -2; },
         "fighters[0].attacks.RunningPunch.forwardForce", "between"},
        {"unknown sound",
         [](auto& j) { j["fighters"][0]["attacks"]["JumpKickData"]["hitSFX"] = "Boing"; },
         "fighters[0].attacks.JumpKickData.hitSFX", "Boing"},
        {"unknown move",
         [](auto& j) { j["fighters"][0]["attacks"]["PunchCombo"][0]["animTrigger"] = "Jba"; },
         "fighters[0].attacks.PunchCombo[0].animTrigger", "Jba"},
        {"trigger the rules compare",
         [](auto& j) { j["fighters"][1]["attacks"]["RunningKick"]["animTrigger"] = "Roundhouse"; },
         "fighters[1].attacks.RunningKick.animTrigger", "RunningKick"},
        {"trigger used twice",
         [](auto& j) { j["fighters"][0]["attacks"]["KickCombo"][0]["animTrigger"] = "FrontKick"; },
         "fighters[0].attacks", "FrontKick"},
        {"misspelt field",
         [](auto& j) { j["fighters"][0]["attacks"]["GroundKickData"]["colHeight"] = 0.2; },
         "fighters[0].attacks.GroundKickData.colHeight", "not a known field"},
        {"empty chain",
         [](auto& j) { j["fighters"][0]["attacks"]["KickCombo"] = nlohmann::json::array(); },
         "fighters[0].attacks.KickCombo", "at least one"},
        {"numbers out of order", [](auto& j) { j["fighters"][2]["number"] = 5; },
         "fighters[2].number", "must be 3"},
        {"unknown style", [](auto& j) { j["fighters"][1]["style"] = "wrestler"; },
         "fighters[1].style", "wrestler"},
        {"colour out of range",
         [](auto& j) {
             // The braces become a JSON array of three channels. Only the first is out of range,
             // and the error is expected to name the colour as a whole.
             j["fighters"][0]["look"]["top"] = {1.5, 0, 0};
         },
         "fighters[0].look.top", "between 0 and 1"},
        {"run slower than walk", [](auto& j) { j["fighters"][2]["movement"]["runSpeed"] = 1.0; },
         "fighters[2].movement.runSpeed", "slower"},
        {"gun without charges", [](auto& j) { j["gun"]["timesToUse"] = 0; }, "gun.timesToUse",
         "between"},
        {"gun shot of no move", [](auto& j) { j["gun"]["attack"]["animTrigger"] = "Bang"; },
         "gun.attack.animTrigger", "Bang"},
        {"missing record", [](auto& j) { j["fighters"][0]["attacks"].erase("MAGICKICK"); },
         "fighters[0].attacks.MAGICKICK", "missing"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case; with a shared one the faults would pile up and a case could
        // pass on an earlier case's error.
        nlohmann::json j = shippedJson();
        c.breakIt(j);
        try {
            readText(j);
            // Reached only if readText returns. ADD_FAILURE records it and lets the loop go on, so
            // one accepted fault does not hide the cases after it.
            ADD_FAILURE() << c.what << ": the file was accepted";
        } catch (const engine::DataError& e) {
            const std::string text = e.what();
            // The three parts are searched for separately, so the wording around them and their
            // order may change without breaking the test.
            EXPECT_NE(text.find("data/fighters.json"), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(FighterData, EveryFaultOfAFileIsListedAtOnce) {
    nlohmann::json j = shippedJson();
    // The faults lie in the first and the last fighter, one in an attack and one in the toughness.
    // A reader that threw at the first would name the damage of -1 and never reach the maxHp of 0.
    j["fighters"][0]["attacks"]["PunchCombo"][0]["damage"] = -1;
    j["fighters"][2]["toughness"]["maxHp"] = 0;
    try {
        readText(j);
        FAIL() << "accepted";
    } catch (const engine::DataError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("PunchCombo[0].damage"), std::string::npos) << text;
        EXPECT_NE(text.find("fighters[2].toughness.maxHp"), std::string::npos) << text;
    }
}
