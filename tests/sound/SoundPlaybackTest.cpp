/*
 * Drives the sound components inside a simulated world and judges them mostly by the audio
 * system's play history. One group triggers a component's operations by name, one steps the
 * voice-over loop through time, and the largest goes through GlobalAudioPlayer to the AudioPlayer
 * that registered itself there. That registration and the volumes in GameManager1 are shared
 * between tests, so the fixture resets them, and the tests that use no fixture drop the
 * registration themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/DataRoot.h"
#include "engine/resources/Resources.h"
#include "sound/AudioPlayer.h"
#include "sound/GlobalAudioPlayer.h"
#include "sound/Sounds_Manager_NEW.h"
#include "sound/playFX.h"
#include "tests/sound/SoundTestSupport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Each slot gets a clip with its own name, so the history shows which slot an operation read.
// player_killed holds a single entry, which makes its random pick certain.
struct CameraSounds : SoundFixture {
    CameraSounds() {
        fx = world.createObject("Main Camera")->addComponent<playFX>();
        fx->click = clip("click");
        fx->back_btn_sound = clip("back");
        fx->buy_btn_sound = clip("buy");
        fx->play_sound = clip("play");
        fx->air_strike_sound = clip("air");
        fx->request_air_strike = clip("request");
        fx->open_fire = clip("fire");
        fx->mission_accomplish = clip("accomplished");
        fx->under_heavy_fire = clip("heavy");
        fx->player_killed = {clip("killed")};
    }
    playFX* fx = nullptr;
};

TEST_F(CameraSounds, EachOperationPlaysItsClipOnceAtItsVolume) {
    struct Case {
        const char* operation;
        const char* clip;
        float volume;
    };
    // These are the volumes the history must hold while the fixture keeps sound_volume at 0.5, so
    // the shared value must not simply be multiplied in by hand here.
    const Case cases[] = {
        {"Click", "click", 0.3f},
        {"back_press", "back", 0.8f},
        {"buy_press", "buy", 0.8f},
        {"play_btn_pressed", "play", 0.3f},
        {"play_air_strike_sound", "air", 1.0f},
        {"play_request_air_strike", "request", 1.0f},
        {"play_open_fire_sound", "fire", 1.0f},
        {"play_mission_accomplish_sound", "accomplished", 1.0f},
        {"play_under_heavy_fire", "heavy", 1.0f},
        {"play_player_killed_sound", "killed", 1.0f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fx->object().sendMessage(engine::Name(c.operation))) << c.operation;
        // This has to be an assertion: the pointer from lastPlayed is dereferenced below, and a
        // count of one means there is an entry to return.
        ASSERT_EQ(audio().playCount(c.clip), 1u) << c.operation;
        const engine::PlayedSound* played = audio().lastPlayed(c.clip);
        EXPECT_FLOAT_EQ(played->volume, c.volume) << c.operation;
        EXPECT_FALSE(played->loop) << c.operation;
    }
}

TEST_F(CameraSounds, SoundVolumeAtZeroSilencesThemButStillDrawsTheRandomPick) {
    GameManager1::sound_volume = 0.0f;
    fx->player_killed = {clip("killed 1"), clip("killed 2"), clip("killed 3")};
    engine::Random::seed(42);
    fx->Click();
    fx->play_player_killed_sound();
    // The number drawn here marks how far the generator has moved. Click and the silenced killed
    // sound together must have used exactly one draw.
    const int next = engine::Random::range(0, 1000);
    EXPECT_TRUE(audio().history().empty());

    // Same seed, one draw over the three killed clips, then the same wide range again: a skipped
    // or extra draw above would have left the sequence at another place.
    engine::Random::seed(42);
    (void)engine::Random::range(0, 3);
    EXPECT_EQ(engine::Random::range(0, 1000), next) << "one number drawn, as when it plays";
}

TEST_F(SoundFixture, VoiceOversPlayARandomFirstThenTheFixedOrder) {
    auto* manager = world.createObject("VoiceOvers")->addComponent<Sounds_Manager_NEW>();
    manager->BG_VoiceOvers = {clip("vo0", 1.0f), clip("vo1", 1.0f), clip("vo2", 1.0f),
                              clip("vo3", 1.0f)};
    world.step(kFrame);
    ASSERT_EQ(audio().history().size(), 1u);
    const std::string first = audio().history().front().clip;
    // The test sets no seed, so it accepts both outcomes. Of the four clips, neither vo0 nor vo3
    // may come first.
    EXPECT_TRUE(first == "vo1" || first == "vo2") << first;
    audio().clearHistory();
    // The loop takes a turn every ten seconds, so this covers six turns; the extra half second
    // keeps the sixth from being lost to frame rounding and is far too short for a seventh.
    world.advance(10.0f * 6 + 0.5f, kFrame);
    std::vector<std::string> order;
    for (const engine::PlayedSound& s : audio().history())
        order.push_back(s.clip);
    // The loop goes round 1, 2, 0 whatever the first pick was, and vo3 has no place in it.
    const std::vector<std::string> expected = {"vo1", "vo2", "vo0", "vo1", "vo2", "vo0"};
    EXPECT_EQ(order, expected);

    manager->object().setActive(false);
    audio().clearHistory();
    // A loop still running would have taken two more turns in this time.
    world.advance(25.0f, kFrame);
    EXPECT_TRUE(audio().history().empty()) << "disabling stops the loop";
}

// The usual picks of vo1 and vo2 do not all exist in such short lists. With one clip each pick
// falls to vo0; with two, the first is vo1 and the loop stays on vo0.
TEST_F(SoundFixture, VoiceOversWithOneOrTwoClipsStayInRange) {
    struct Case {
        int clips;
        std::vector<std::string> expected;  // the first pick, then three turns of the loop
    };
    const Case cases[] = {
        {1, {"vo0", "vo0", "vo0", "vo0"}},
        {2, {"vo1", "vo0", "vo0", "vo0"}},
    };
    for (const Case& c : cases) {
        // Each case has its own world, so the history read below holds that case's plays alone.
        // The fixture's audio() would look at the wrong world here.
        engine::World w;
        auto* manager = w.createObject("VoiceOvers")->addComponent<Sounds_Manager_NEW>();
        for (int i = 0; i < c.clips; ++i) {
            manager->BG_VoiceOvers.push_back(clip(("vo" + std::to_string(i)).c_str(), 1.0f));
        }
        // The first pick comes at the start and the loop's turns at about 10, 20 and 30 seconds,
        // which makes four entries.
        w.advance(30.5f, kFrame);
        std::vector<std::string> order;
        for (const auto& s : w.system<engine::AudioSystem>().history())
            order.push_back(s.clip);
        EXPECT_EQ(order, c.expected) << c.clips << " clips";
    }
}

// The settings record must be registered before the AudioPlayer is added, because the component
// reads its volumes while being added. The list covers an effect with two clips and a 0.1 second
// minimum gap, a long music item, and an item with no clip. The log is cleared last so that set-up
// messages cannot satisfy or spoil a test's log check.
struct EffectPlayer : SoundFixture {
    EffectPlayer() {
        world.system<engine::Resources>().registerJson("GameSettings",
                                                       {{"MusicVolume", 0.4}, {"SFXVolume", 0.6}});
        engine::SceneObject* o = world.createObject("AudioPlayer");
        source = o->addComponent<engine::AudioSource>();
        source->outputGroup = "SFX";
        source->playOnAwake = false;
        player = o->addComponent<AudioPlayer>();
        AudioItem hit;
        hit.name = "PunchHit";
        hit.MinTimeBetweenCall = 0.1f;
        hit.clip = {clip("punch a", 0.25f), clip("punch b", 0.25f)};
        AudioItem music;
        music.name = "LevelMusic";
        music.clip = {clip("level music", 8.0f)};
        AudioItem silent;
        silent.name = "Nothing";
        player->AudioList = {hit, music, silent};
        engine::Log::clear();
    }
    // PunchHit may play either of its clips, so only the sum of both counts is predictable.
    std::size_t punches() { return audio().playCount("punch a") + audio().playCount("punch b"); }

    engine::AudioSource* source = nullptr;
    AudioPlayer* player = nullptr;
};

TEST_F(EffectPlayer, RegistersItselfAndTakesItsVolumesFromTheSettingsRecord) {
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer.get(), player);
    EXPECT_FLOAT_EQ(player->musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(player->sfxVolume, 0.6f);
    // Destroying the object must also empty the global registration, which leaves the calls below
    // without a player.
    world.destroyImmediate(&player->object());
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer.get(), nullptr);
    GlobalAudioPlayer::PlaySFX("PunchHit");  // nobody registered: nothing happens
    GlobalAudioPlayer::PlayMusic("LevelMusic");
    EXPECT_TRUE(audio().history().empty());
}

TEST_F(EffectPlayer, NamedEffectPlaysOnItsOwnSourceAtTheEffectVolume) {
    GlobalAudioPlayer::PlaySFX("PunchHit");
    EXPECT_EQ(punches(), 1u);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    // An empty name is passed over silently, unlike an unknown one.
    GlobalAudioPlayer::PlaySFX("");
    EXPECT_FALSE(engine::Log::containsSubstring("no sfx found"));

    struct Case {
        const char* sound;
        const char* name;
    };
    // Three different causes end in the same message: a name not in the list, an item without
    // clips, and muted effects. "yes" under "Sound" means muted, so even the existing PunchHit is
    // reported as not found.
    const Case cases[] = {{"no", "Unknown"}, {"no", "Nothing"}, {"yes", "PunchHit"}};
    for (const Case& c : cases) {
        store().setString("Sound", c.sound);
        engine::Log::clear();
        GlobalAudioPlayer::PlaySFX(c.name);
        EXPECT_TRUE(engine::Log::contains(std::string("no sfx found with name: ") + c.name))
            << c.name;
    }
    EXPECT_EQ(punches(), 1u);
}

TEST_F(EffectPlayer, PositionedEffectIsAThreeDSoundObjectThatRemovesItself) {
    engine::SceneObject* arena = world.createObject("Arena");
    // With the parent away from the origin, the position check can tell world from local
    // coordinates: (12, 1, 0) taken as an offset from the arena would end up at (22, 1, 0).
    arena->transform().setPosition({10, 0, 0});
    GlobalAudioPlayer::PlaySFXAtPosition("PunchHit", {12, 1, 0}, arena);
    engine::SceneObject* sound = world.find("PunchHit");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->parent(), arena);
    EXPECT_EQ(sound->transform().position(), glm::vec3(12, 1, 0));
    auto* s = sound->getComponent<engine::AudioSource>();
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->minDistance, 4.0f);
    EXPECT_FLOAT_EQ(s->volume, 0.6f);
    EXPECT_EQ(s->outputGroup, "SFX");
    EXPECT_TRUE(s->isPlaying());
    // Both punch clips last 0.25 seconds, so the object must still be found at 0.2 and be gone at
    // 0.3.
    world.advance(0.2f, kFrame);
    EXPECT_NE(world.find("PunchHit"), nullptr);
    world.advance(0.1f, kFrame);
    EXPECT_EQ(world.find("PunchHit"), nullptr) << "gone once the clip has played";

    // Without a parent it goes under the player's own root.
    GlobalAudioPlayer::PlaySFXAtPosition("PunchHit", {0, 0, 0});
    ASSERT_NE(world.find("PunchHit"), nullptr);
    EXPECT_EQ(world.find("PunchHit")->parent(), &player->object());
}

// A positioned sound that has played out rests and serves the next one: that one must come out
// as if its object were new, whatever the last sound left on it.
TEST_F(EffectPlayer, APlayedOutSoundObjectServesTheNextSoundAfresh) {
    AudioItem whoosh;
    whoosh.name = "Whoosh";
    whoosh.clip = {clip("whoosh", 0.5f)};
    player->AudioList.push_back(whoosh);
    engine::SceneObject* arena = world.createObject("Arena");
    arena->transform().setPosition({10, 0, 0});
    GlobalAudioPlayer::PlaySFXAtPosition("PunchHit", {12, 1, 0}, arena);
    engine::SceneObject* first = world.find("PunchHit");
    ASSERT_NE(first, nullptr);
    auto* s = first->getComponent<engine::AudioSource>();
    s->pitch = 2.0f;  // as someone might have bent it
    s->mute = true;
    world.advance(0.3f, kFrame);
    ASSERT_EQ(world.find("PunchHit"), nullptr);

    // Changed between the two sounds, so that a volume left over from the first, 0.6, would show.
    player->sfxVolume = 0.3f;
    // Counted while the first object rests, so an equal count after the next call proves that no
    // object was added.
    const std::size_t objects = world.objectCount();
    GlobalAudioPlayer::PlaySFXAtPosition("Whoosh", {0, 2, 0});
    EXPECT_EQ(world.objectCount(), objects) << "the rested object serves it";
    engine::SceneObject* second = world.find("Whoosh");
    // The same pointer is also what lets s, fetched from the first object, stand for the second
    // sound's source below.
    ASSERT_EQ(second, first);
    EXPECT_EQ(second->parent(), &player->object());
    EXPECT_EQ(second->transform().position(), glm::vec3(0, 2, 0));
    EXPECT_EQ(s->clip->name, "whoosh");
    EXPECT_FLOAT_EQ(s->volume, 0.3f);
    EXPECT_FLOAT_EQ(s->pitch, 1.0f);
    EXPECT_FALSE(s->mute);
    EXPECT_TRUE(s->isPlaying());
    const engine::PlayedSound* played = audio().lastPlayed("whoosh");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->object, "Whoosh");
    EXPECT_FLOAT_EQ(played->volume, 0.3f);
    // The punch lasted 0.25 seconds and the whoosh lasts 0.5: a removal time left from the punch
    // would show at 0.4, and 0.55 is past the whoosh's own end.
    world.advance(0.4f, kFrame);
    EXPECT_NE(world.find("Whoosh"), nullptr) << "it plays its own length, not the punch's";
    world.advance(0.15f, kFrame);
    EXPECT_EQ(world.find("Whoosh"), nullptr);
}

// Sounds at once past the kept number get objects of their own, which go when played out.
TEST_F(EffectPlayer, KeptSoundObjectsAreBounded) {
    AudioItem whoosh;
    whoosh.name = "Whoosh";
    whoosh.clip = {clip("whoosh", 0.5f)};
    player->AudioList.push_back(whoosh);
    const std::size_t objects = world.objectCount();
    // Six more than are kept, so each round needs objects beyond the kept ones.
    const std::size_t crowd = AudioPlayer::kMaxKeptSounds + 6;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < crowd; ++i)
            GlobalAudioPlayer::PlaySFXAtPosition("Whoosh", {0, 0, 0});
        // Counts add up over the rounds, crowd and then twice crowd, so no call in the burst may
        // be dropped.
        EXPECT_EQ(audio().playCount("whoosh"), crowd * static_cast<std::size_t>(round + 1));
        world.advance(0.6f, kFrame);
        EXPECT_EQ(world.find("Whoosh"), nullptr);
        // The second round must end at the same total as the first; a larger one would mean that
        // extra objects stay behind.
        EXPECT_EQ(world.objectCount(), objects + AudioPlayer::kMaxKeptSounds) << round;
    }
}

TEST_F(EffectPlayer, PositionedEffectCalledAgainTooSoonIsDropped) {
    world.step(kFrame);
    GlobalAudioPlayer::PlaySFXAtPosition("PunchHit", {0, 0, 0});
    // The second call comes 0.05 seconds after the first, inside the 0.1 second gap. The third
    // comes 0.15 seconds after the last one that played, so it is let through.
    world.advance(0.05f, kFrame);
    GlobalAudioPlayer::PlaySFXAtPosition("PunchHit", {0, 0, 0});
    EXPECT_EQ(punches(), 1u);
    world.advance(0.1f, kFrame);
    GlobalAudioPlayer::PlaySFXAtPosition("PunchHit", {0, 0, 0});
    EXPECT_EQ(punches(), 2u);
    EXPECT_FALSE(engine::Log::containsSubstring("no sfx found")) << "a dropped call is not missing";

    GlobalAudioPlayer::PlaySFXAtPosition("Unknown", {0, 0, 0});
    EXPECT_TRUE(engine::Log::contains("no sfx found with name: Unknown"));
    store().setString("Sound", "yes");
    // Waits out the gap first, so that only the mute setting can explain why nothing starts.
    world.advance(0.2f, kFrame);
    GlobalAudioPlayer::PlaySFXAtPosition("PunchHit", {0, 0, 0});
    EXPECT_EQ(punches(), 2u) << "muted effects start nothing";
}

TEST_F(EffectPlayer, MusicLoopsAtTheMusicVolumeEvenWhenMuted) {
    store().setString("Music", "yes");
    store().setString("Sound", "yes");
    GlobalAudioPlayer::PlayMusic("LevelMusic");
    // The object is called "Music", not "LevelMusic" after the item, unlike positioned effects,
    // which take the item's name.
    engine::SceneObject* music = world.find("Music");
    ASSERT_NE(music, nullptr);
    const engine::PlayedSound* played = audio().lastPlayed("level music");
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->loop);
    EXPECT_FLOAT_EQ(played->volume, 0.4f);
}

TEST(EffectPlayerSettings, ClassDefaultsApplyToLeftOutFieldsAndABadFieldIsLogged) {
    engine::World world;
    world.system<engine::Resources>().registerJson("GameSettings",
                                                   {{"SFXVolume", "loud"}, {"MusicVolume", 0.2}});
    // Cleared before the component is added, because the bad field is reported during that call.
    engine::Log::clear();
    auto* player = world.createObject("AudioPlayer")->addComponent<AudioPlayer>();
    // Text where a number belongs leaves sfxVolume at 0.9, and the fault does not keep MusicVolume
    // from being read.
    EXPECT_FLOAT_EQ(player->sfxVolume, 0.9f);
    EXPECT_FLOAT_EQ(player->musicVolume, 0.2f);
    EXPECT_TRUE(engine::Log::containsSubstring("GameSettings.json: SFXVolume"));
    // No fixture clears the global registration here, so the test does it while its world still
    // exists.
    GlobalAudioPlayer::audioPlayer.reset();
}

TEST(EffectPlayerSettings, TheShippedRecordIsRead) {
    engine::World world;
    auto* player = world.createObject("AudioPlayer")->addComponent<AudioPlayer>();
    // No record is registered in this test, and 0.8 differs from the 0.9 that sfxVolume falls back
    // to, so the value must have been read.
    EXPECT_FLOAT_EQ(player->sfxVolume, 0.8f);
    EXPECT_FLOAT_EQ(player->musicVolume, 0.6f);
    GlobalAudioPlayer::audioPlayer.reset();
}

}  // namespace
