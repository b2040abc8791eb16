#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/Resources.h"
#include "game/sounds/SoundCatalogue.h"

namespace {

const SoundCatalogue& gameCatalogue() {
    static const SoundCatalogue catalogue = SoundCatalogue::load();
    return catalogue;
}

TEST(GameSoundCatalogue, HasEverySoundTheGameAsksForByName) {
    const char* required[] = {
        // Fixed names in the fighters' and enemies' rules.
        "FootStep", "DefendHit", "Drop", "EnemyGroundPunchHit", "EnemyDeath",
        // Attack hits, weapons and items chosen by the fighters' attack records.
        "PunchHit", "PunchHit2", "KickHit", "HeavyHit", "BoxingPunchHit", "JumpKickHit", "GrabHit",
        "MagicKickHit", "BatHit", "SwordHit", "KnifeHit", "StoneHit", "Swing", "Throw",
        "WeaponBreak", "PickUp", "HealthPickup",
        // Voices.
        "PlayerHitVoice", "PlayerKnockdownVoice", "PlayerDeathVoice", "JumpUpVoice",
        "JumpLandVoice",
        // Menus and announcer.
        "Click", "BackClick", "BuyClick", "PlayClick", "AirStrike", "RequestAirStrike", "OpenFire",
        "MissionAccomplished", "UnderHeavyFire", "PlayerKilled1", "VoiceOver1",
        // Arena and music.
        "Bell", "Applause", "Crowd", "Victory", "MenuMusic", "LevelMusic"};
    for (const char* name : required)
        EXPECT_TRUE(gameCatalogue().has(name)) << name;
}

TEST(GameSoundCatalogue, EveryClipIsRealAndDistinct) {
    std::set<std::vector<float>> seen;
    for (const std::string& name : gameCatalogue().names()) {
        const engine::AudioClipPtr clip = gameCatalogue().clip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.05f) << name;
        float peak = 0.0f;
        for (float s : clip->samples) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.3f) << name << " is (nearly) silent";
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_TRUE(seen.insert(clip->samples).second) << name << " duplicates another clip";
    }
}

TEST(GameSoundCatalogue, SameFileGivesTheSameClips) {
    const SoundCatalogue again = SoundCatalogue::load();
    for (const std::string& name : gameCatalogue().names()) {
        EXPECT_EQ(again.clip(name)->samples, gameCatalogue().clip(name)->samples) << name;
    }
}

TEST(GameSoundCatalogue, InstallRegistersClipsWithTheWorldsResources) {
    engine::World world;
    installGameSounds(world);
    engine::Resources& resources = world.system<engine::Resources>();
    EXPECT_TRUE(resources.hasClip("Bell"));
    EXPECT_EQ(resources.clip("FootStep")->samples, gameCatalogue().clip("FootStep")->samples);
}

std::string faultOf(const char* json) {
    try {
        readSoundCatalogue(engine::DataReader::parse(json, "data/sounds.json"));
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "";
}

TEST(SoundCatalogueFile, BadFieldsAreRefusedNamingFileAndField) {
    struct Case {
        const char* json;
        const char* expectedField;
    };
    const Case cases[] = {
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "buzz", "frequency": 3}]}]})",
         "sounds[0].layers[0].wave"},
        {R"({"sounds": [{"name": "A", "duration": -1, "layers": [{"wave": "noise"}]}]})",
         "sounds[0].duration"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "sine"}]}]})",
         "sounds[0].layers[0].frequency"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise", "filter": {"type": "lowpass", "cutoff": "high"}}]}]})",
         "sounds[0].layers[0].filter.cutoff"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise"}]},
                        {"name": "A", "duration": 0.3, "layers": [{"wave": "noise"}]}]})",
         "sounds[1].name"},
        {R"({"sounds": [{"name": "M", "music": {"bpm": 120, "bars": 2, "kick": "x..o"}}]})",
         "sounds[0].music.kick"},
        {R"({"sounds": [{"name": "M", "music": {"bpm": 120, "bars": 2, "bassNotes": [30, 300]}}]})",
         "sounds[0].music.bassNotes[1]"},
        {R"({"sounds": [{"name": "Quiet", "duration": 0.2}]})", "sounds[0]"},
        {R"({"sound": []})", "sounds"},
    };
    for (const Case& c : cases) {
        const std::string fault = faultOf(c.json);
        EXPECT_NE(fault.find("data/sounds.json"), std::string::npos) << fault;
        EXPECT_NE(fault.find(c.expectedField), std::string::npos)
            << "expected " << c.expectedField << " in: " << fault;
    }
}

TEST(SoundCatalogueFile, AGoodFileReadsWithDefaultsForLeftOutFields) {
    const SoundCatalogueData data = readSoundCatalogue(engine::DataReader::parse(
        R"({"sampleRate": 22050, "sounds": [{"name": "Tick", "duration": 0.1, "seed": 5,
            "layers": [{"wave": "square", "frequency": 1000, "repeat": {"count": 2, "interval": 0.05}}]}]})",
        "data/sounds.json"));
    ASSERT_EQ(data.recipes.size(), 1u);
    EXPECT_EQ(data.sampleRate, 22050);
    const SoundRecipe& r = data.recipes[0];
    EXPECT_EQ(r.seed, 5u);
    EXPECT_EQ(r.layers[0].wave, Wave::Square);
    EXPECT_EQ(r.layers[0].repeat.count, 2);
    EXPECT_EQ(r.layers[0].gain, 1.0f);
    EXPECT_EQ(r.layers[0].filter.type, FilterType::None);
    const SoundCatalogue catalogue(data);
    EXPECT_EQ(catalogue.clip("Tick")->sampleRate, 22050);
}

TEST(SoundCatalogueFile, AMissingFileIsRefused) {
    EXPECT_THROW(SoundCatalogue::load("no-such-sounds.json"), engine::DataError);
}

}  // namespace
