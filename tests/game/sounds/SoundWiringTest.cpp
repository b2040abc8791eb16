/*
 * Checks that the game's sounds reach the components that play them. The fixture installs the
 * catalogue into a fresh world; one test then spawns the effect player and plays effects by name,
 * and the other passes components to the wiring functions and looks at the clips they received.
 * The last test needs no world: it gives small catalogues with one bad reference to faultOf and
 * looks for the place of the mistake in the returned message.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/Resources.h"
#include "game/sounds/SoundCatalogue.h"
#include "game/sounds/SoundWiring.h"
#include "sound/GameManager1.h"
#include "sound/GlobalAudioPlayer.h"
#include "sound/Sounds_Manager_NEW.h"
#include "sound/music_sound_on_off.h"
#include "sound/playFX.h"
#include "tests/game/sounds/SoundCatalogueFault.h"

namespace {

struct InstalledSounds : ::testing::Test {
    InstalledSounds() : catalogue(installGameSounds(world)) {}
    // The static player pointer outlives the fixture, so it is cleared here, while world still
    // exists. Otherwise the next test could start with a pointer left over from this world.
    ~InstalledSounds() override { GlobalAudioPlayer::audioPlayer.reset(); }
    engine::World world;
    // Must stay declared after world: members are built in declaration order, and the installer
    // that yields this reference needs a finished world.
    SoundCatalogue& catalogue;
};

TEST_F(InstalledSounds, TheEffectPlayerTemplateKnowsEveryNamedEffect) {
    EXPECT_EQ(world.service<SoundCatalogue>(), &catalogue);
    engine::SceneObject* o = world.system<engine::Resources>().spawn("AudioPlayer");
    ASSERT_NE(o, nullptr);
    // Nothing in the test assigns the static player, so spawning the template has to do it. The
    // calls below go through that pointer, hence the ASSERT.
    ASSERT_EQ(GlobalAudioPlayer::audioPlayer.get(), o->getComponent<AudioPlayer>());
    for (const char* name : {"FootStep", "DefendHit", "Drop", "EnemyGroundPunchHit", "EnemyDeath",
                             "PunchHit", "PunchHit2", "Bell", "Applause", "AirStrike"}) {
        // Without clearing, the history would grow with each name, and a size of 1 would no longer
        // mean that this very effect played exactly once.
        world.system<engine::AudioSystem>().clearHistory();
        GlobalAudioPlayer::PlaySFXAtPosition(name, {0, 0, 0});
        EXPECT_EQ(world.system<engine::AudioSystem>().history().size(), 1u) << name;
    }
    // The punch sounds in two variants, drawn at random.
    const std::vector<AudioItem> list = catalogue.audioList();
    auto punch = std::find_if(list.begin(), list.end(),
                              [](const AudioItem& i) { return i.name == "PunchHit"; });
    ASSERT_NE(punch, list.end());
    EXPECT_EQ(punch->clip.size(), 2u);
    for (const AudioItem& item : list)
        EXPECT_FALSE(item.clip.empty()) << item.name;

    GlobalAudioPlayer::PlayMusic("LevelMusic");
    // Looked up by clip name, so this also shows that the music list maps "LevelMusic" to a clip
    // of the same name.
    const engine::PlayedSound* music = world.system<engine::AudioSystem>().lastPlayed("LevelMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
}

TEST_F(InstalledSounds, MenuAndArenaComponentsGetTheirClips) {
    auto* fx = world.createObject("Main Camera")->addComponent<playFX>();
    wireMenuSounds(*fx, catalogue);
    for (const engine::AudioClipPtr& c :
         {fx->click, fx->back_btn_sound, fx->buy_btn_sound, fx->play_sound, fx->air_strike_sound,
          fx->request_air_strike, fx->open_fire, fx->mission_accomplish, fx->under_heavy_fire}) {
        EXPECT_NE(c, nullptr);
    }
    EXPECT_EQ(fx->click->name, "Click");
    EXPECT_EQ(fx->player_killed.size(), 2u);
    GameManager1::sound_volume = 0.5f;
    // Sent as a named message instead of a direct call, so the test covers the binding of "Click"
    // as well as the clip wired above.
    fx->object().sendMessage(engine::Name("Click"));
    EXPECT_TRUE(world.system<engine::AudioSystem>().wasPlayed("Click"));

    auto* voices = world.createObject("VoiceOvers")->addComponent<Sounds_Manager_NEW>();
    wireVoiceOvers(*voices, catalogue);
    EXPECT_EQ(voices->BG_VoiceOvers.size(), 4u);
    auto* music = world.createObject("Music")->addComponent<music_sound_on_off>();
    wireVictoryTune(*music, catalogue);
    // Stops the test here on a null clip, since the next line dereferences it.
    ASSERT_NE(music->victory_sound, nullptr);
    EXPECT_EQ(music->victory_sound->name, "Victory");
}

TEST(SoundCatalogueReferences, EffectsAndRolesMustNameRealSounds) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each catalogue holds one valid sound, "A", so the only thing left to refuse is the reference
    // under test: an unknown clip in a list, an effect without clips, an unknown menu sound, and
    // numbers where voiceOvers needs names. Expected texts are fragments; two of them give only
    // the path of the field, which leaves the rest of the wording free to change.
    const Case cases[] = {
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise"}]}],
             "effects": [{"name": "Hit", "clips": ["A", "B"]}]})",
         "effects[0].clips: no sound named \"B\""},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise"}]}],
             "effects": [{"name": "Hit"}]})",
         "effects[0].clips"},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise"}]}],
             "menuSounds": {"click": "Klick"}})",
         "menuSounds.click: no sound named \"Klick\""},
        {R"({"sounds": [{"name": "A", "duration": 0.2, "layers": [{"wave": "noise"}]}],
             "menuSounds": {"voiceOvers": [1, 2]}})",
         "menuSounds.voiceOvers"},
    };
    for (const Case& c : cases) {
        const std::string fault = faultOf(c.json);
        EXPECT_NE(fault.find(c.expected), std::string::npos)
            << "expected " << c.expected << " in: " << fault;
    }
}

}  // namespace
