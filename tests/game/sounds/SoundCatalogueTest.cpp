/*
 * Checks the game's sound catalogue from two sides: the shipped file, loaded and turned into
 * clips, and small JSON texts written in the tests. The first group reads one shared catalogue,
 * loaded on first use, and looks at its names, samples and installation into a world. The second
 * group mostly passes texts through faultOf, which turns a refusal into a string, and matches the
 * field and reason named there. Two builders write the long texts whose cost must pass one limit
 * while staying within the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/Resources.h"
#include "game/sounds/SoundCatalogue.h"
#include "tests/game/sounds/SoundCatalogueFault.h"

namespace {

// A function-local static, so the first test that asks pays for the load and the later ones in the
// same run reuse it. It is const, so no test can change what another sees. If the load throws, the
// static stays unset and the next caller tries again.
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
    // EXPECT rather than ASSERT, so one run lists every missing name.
    for (const char* name : required)
        EXPECT_TRUE(gameCatalogue().has(name)) << name;
}

// Distinct means no two clips hold exactly the same samples; a difference in a single sample is
// enough to pass.
TEST(GameSoundCatalogue, EveryClipIsRealAndDistinct) {
    std::set<std::vector<float>> seen;
    for (const std::string& name : gameCatalogue().names()) {
        const engine::AudioClipPtr clip = gameCatalogue().clip(name);
        // Must stop the test here, as the lines below dereference the clip.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.05f) << name;
        float peak = 0.0f;
        for (float s : clip->samples) {
            // A NaN has to be caught before the peak is taken: std::max(peak, NaN) compares false
            // and keeps the old peak, so the range checks below would not notice it.
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.3f) << name << " is (nearly) silent";
        EXPECT_LE(peak, 1.0f) << name;
        // insert reports false when an equal sample vector is already in the set, so the name
        // printed is the later of the two.
        EXPECT_TRUE(seen.insert(clip->samples).second) << name << " duplicates another clip";
    }
}

// Compares floats exactly, with no tolerance, so any drift between two loads fails, however small.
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
    // Compares the samples and not the pointers, so the world's clip may be a separate object from
    // the shared catalogue's.
    EXPECT_EQ(resources.clip("FootStep")->samples, gameCatalogue().clip("FootStep")->samples);
}

TEST(SoundCatalogueFile, BadFieldsAreRefusedNamingFileAndField) {
    struct Case {
        const char* json;
        const char* expectedField;
    };
    // Indices in the expected paths count from 0. With two sounds named "A" the second is blamed,
    // hence sounds[1].name; of the bass notes 30 and 300 only the latter is refused, hence
    // bassNotes[1].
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
        // A text that is wrongly taken gives an empty fault, which fails the search for the file
        // name below.
        const std::string fault = faultOf(c.json);
        EXPECT_NE(fault.find("data/sounds.json"), std::string::npos) << fault;
        EXPECT_NE(fault.find(c.expectedField), std::string::npos)
            << "expected " << c.expectedField << " in: " << fault;
    }
}

// `count` sounds, each one noise layer of `length` seconds played `repeats` times.
std::string noiseSounds(int count, float length, int repeats) {
    // Names run N0, N1 and so on, because a repeated name is itself refused and would hide the
    // limit under test.
    std::string sounds;
    for (int i = 0; i < count; ++i) {
        sounds += std::string(i ? "," : "") + R"({"name": "N)" + std::to_string(i) +
                  R"(", "duration": )" + std::to_string(length) +
                  R"(, "layers": [{"wave": "noise", "length": )" + std::to_string(length) +
                  R"(, "repeat": {"count": )" + std::to_string(repeats) + R"(, "interval": 0}}]})";
    }
    return R"({"sounds": [)" + sounds + "]}";
}

// `extra` is pasted inside each layer straight after the wave, so it must bring its own leading
// comma.
std::string layers(int count, const std::string& extra = "") {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + R"({"wave": "noise")" + extra + "}";
    return R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [)" + out + "]}]}";
}

TEST(SoundCatalogueFile, WorkBeyondWhatStartUpMaySpendIsRefusedNamingTheField) {
    struct Case {
        std::string json;
        const char* expected;  // field and why
    };
    // Nine formants, one more than a layer may hold.
    std::string formants;
    for (int i = 0; i < 9; ++i)
        formants += std::string(i ? "," : "") + R"({"frequency": 500})";
    // Sizes are picked so that the wanted limit is the one reported. Ten sounds of 14 s played 10
    // times cost 140 each, under the 150 for one sound, but 1400 together, over 1200. Forty of 20
    // s played once cost 800, within 1200, but last 800, over 600. For music, 64 bars of 4 beats
    // at 40 bpm last 64 x 4 x 60 / 40 = 384 s.
    const Case cases[] = {
        // One minute of noise repeated a thousand times at 96 kHz.
        {R"({"sampleRate": 96000, "sounds": [{"name": "A", "duration": 60, "layers": [{"wave": "noise", "length": 60, "repeat": {"count": 1000, "interval": 0}}]}]})",
         "sampleRate: must be between 8000 and 48000"},
        {R"({"sounds": [{"name": "A", "duration": 60, "layers": [{"wave": "noise"}]}]})",
         "sounds[0].duration: must be between 0.01 and 20"},
        {noiseSounds(1, 0.5f, 1000), "sounds[0].layers[0].repeat.count: must be between 1 and 500"},
        {noiseSounds(1, 20.0f, 500),
         "sounds[0].layers: take 10000 seconds of synthesis (length x repeats x voices), more than "
         "the 150 one sound may take"},
        {noiseSounds(10, 14.0f, 10),
         "sounds: take 1400 seconds of synthesis together, more than the 1200 start-up may spend"},
        {noiseSounds(40, 20.0f, 1), "sounds: last 800 seconds together, more than 600"},
        {layers(17), "sounds[0].layers: holds 17 layers, more than 16"},
        {layers(1, R"(, "formants": [)" + formants + "]"),
         "sounds[0].layers[0].formants: holds 9 formants, more than 8"},
        {R"({"sounds": [{"name": "M", "music": {"bpm": 40, "bars": 64}}]})",
         "sounds[0].music.bars: 64 bars at 40 bpm last 384 seconds, longer than the 60 a music "
         "loop may last"},
    };
    for (const Case& c : cases) {
        const std::string fault = faultOf(c.json.c_str());
        // The file name and the expected text are searched as one string, so the field must follow
        // the file name directly.
        EXPECT_NE(fault.find(std::string("data/sounds.json: ") + c.expected), std::string::npos)
            << "expected \"" << c.expected << "\" in: " << fault;
    }
}

TEST(SoundCatalogueFile, AnUnknownFieldIsRefusedWherever) {
    // One stray field at each level: the file, a sound, a layer, a filter, a repeat, a music block
    // and an effect.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sampelRate": 22050, "sounds": []})", "sampelRate"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "volume": 2, "layers": [{"wave": "noise"}]}]})",
         "sounds[0].volume"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "sine", "frequency": 3, "frequncyEnd": 9}]}]})",
         "sounds[0].layers[0].frequncyEnd"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise", "filter": {"type": "lowpass", "cutoff": 500, "qq": 1}}]}]})",
         "sounds[0].layers[0].filter.qq"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise", "repeat": {"count": 2, "interval": 0.1, "times": 3}}]}]})",
         "sounds[0].layers[0].repeat.times"},
        {R"({"sounds": [{"name": "M", "music": {"bpm": 120, "bars": 2, "tempo": 3}}]})",
         "sounds[0].music.tempo"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise"}]}], "effects": [{"name": "e", "clips": "A", "volume": 1}]})",
         "effects[0].volume"},
    };
    for (const auto& [json, field] : cases) {
        const std::string fault = faultOf(json);
        // Text on both sides of the field pins its whole path; a longer or shorter one does not
        // match.
        EXPECT_NE(fault.find(std::string("data/sounds.json: ") + field + ": is not a known field"),
                  std::string::npos)
            << field << " in: " << fault;
    }
}

TEST(SoundCatalogueFile, AGoodFileReadsWithDefaultsForLeftOutFields) {
    const SoundCatalogueData data = readSoundCatalogue(engine::DataReader::parse(
        R"({"sampleRate": 22050, "sounds": [{"name": "Tick", "duration": 0.1, "seed": 5,
            "layers": [{"wave": "square", "frequency": 1000, "repeat": {"count": 2, "interval": 0.05}}]}]})",
        "data/sounds.json"));
    // Guards the recipes[0] below, which would be out of bounds on an empty list.
    ASSERT_EQ(data.recipes.size(), 1u);
    EXPECT_EQ(data.sampleRate, 22050);
    const SoundRecipe& r = data.recipes[0];
    EXPECT_EQ(r.seed, 5u);
    EXPECT_EQ(r.layers[0].wave, Wave::Square);
    EXPECT_EQ(r.layers[0].repeat.count, 2);
    // The layer gives neither gain nor filter, so these two read the defaults: full gain and no
    // filter.
    EXPECT_EQ(r.layers[0].gain, 1.0f);
    EXPECT_EQ(r.layers[0].filter.type, FilterType::None);
    // Builds the clips straight from the parsed data, showing that the file's sample rate reaches
    // the finished clip.
    const SoundCatalogue catalogue(data);
    EXPECT_EQ(catalogue.clip("Tick")->sampleRate, 22050);
}

// An absent file raises the same error type as bad content, so one catch serves both.
TEST(SoundCatalogueFile, AMissingFileIsRefused) {
    EXPECT_THROW(SoundCatalogue::load("no-such-sounds.json"), engine::DataError);
}

}  // namespace
