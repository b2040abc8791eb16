/*
 * These tests follow the sound settings from the store to the things that use them: the shared
 * volumes in GameManager1, the sliders, the mute flags of audio sources and the switch picture.
 * The volumes exist twice, as stored keys and as static values, and much of what is checked is
 * which side is written and when the other follows. Mute switches are stored as text and picked up
 * on the next frame, while a slider change takes effect within the call. The start-up defaults are
 * covered too, including the count labels they refresh.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"
#include "menus/VolumeSlider.h"
#include "menus/set_player_prefs.h"
#include "menus/sprite_switch.h"
#include "progression/show_values.h"
#include "sound/GameManager1.h"
#include "sound/music_sound_on_off.h"
#include "tests/sound/SoundTestSupport.h"

namespace {

TEST_F(SoundFixture, StartUpDefaultsSetTheSharedVolumesOnlyWhenTheyWriteThem) {
    // Both shared values start away from the default of 0.5, so the checks can tell a write from a
    // value that was already there.
    GameManager1::music_volume = 0.9f;
    GameManager1::sound_volume = 0.9f;
    set_player_prefs(world, StartupFlags{});
    EXPECT_EQ(GameManager1::music_volume, 0.5f);
    EXPECT_EQ(GameManager1::sound_volume, 0.5f);
    EXPECT_EQ(store().getInt("total_coins"), 10);

    // A second launch with the player's own volumes leaves the shared values alone; the
    // volume manager loads them from the store.
    store().setFloat("music_value", 0.2f);
    // The stored and shared values agree at 0.2, so any default written over the player's choice
    // would show up as 0.5.
    GameManager1::music_volume = 0.2f;
    set_player_prefs(world, StartupFlags{});
    EXPECT_EQ(GameManager1::music_volume, 0.2f);
}

TEST_F(SoundFixture, StartUpRefreshesEveryCountLabel) {
    engine::SceneObject* canvas = engine::createCanvas(world, "UI");
    auto* coins = engine::createWidget(world, "Coins", canvas)->addComponent<engine::Label>();
    coins->object().addComponent<show_values>();
    // With no coins stored yet the label shows 0. The later change to 10 is read without another
    // frame, so set_player_prefs has to refresh the labels itself.
    world.step(1.0f / 60.0f);
    EXPECT_EQ(coins->text, "0");
    set_player_prefs(world, StartupFlags{});
    EXPECT_EQ(coins->text, "10");
}

TEST_F(SoundFixture, VolumeManagerLoadsStoredVolumesAndWritesMissingOnes) {
    // Only the music volume is stored, so one run covers both paths: music is loaded as 0.3, while
    // the missing sound volume becomes 0.5 and is written back.
    store().setFloat("music_value", 0.3f);
    auto* manager = world.createObject("GameManager")->addComponent<GameManager1>();
    EXPECT_EQ(GameManager1::music_volume, 0.3f);
    EXPECT_EQ(manager->value, 0.3f);
    EXPECT_EQ(GameManager1::sound_volume, 0.5f);
    // The fallback of -1 separates a value that was really written from a key that is still
    // missing.
    EXPECT_EQ(store().getFloat("sound_value", -1.0f), 0.5f);
}

// Builds a slider wired as in the settings panel. The change event reaches the volume component by
// the method name on_slider_change, so renaming that method would cut the link. The frame at the
// end lets the component start and set the slider before a test reads it.
struct SliderFixture : SoundFixture {
    template <class T>
    T* slider(const char* name) {
        engine::SceneObject* canvas = engine::createCanvas(world, std::string("UI ") + name);
        engine::SceneObject* o = engine::createWidget(world, name, canvas);
        auto* s = o->addComponent<engine::Slider>();
        auto* volume = o->addComponent<T>();
        volume->sen_slider.reset(s);
        s->onValueChanged.bind(o, engine::Name("on_slider_change"));
        world.step(1.0f / 60.0f);
        return volume;
    }
};

TEST_F(SliderFixture, FreshInstallShowsHalfVolumeOnBothSliders) {
    auto* music = slider<music_senstivity_value>("MusicSlider");
    auto* sound = slider<sound_senstivity_value>("SoundSlider");
    EXPECT_FLOAT_EQ(music->sen_slider->value, 0.5f);
    EXPECT_FLOAT_EQ(sound->sen_slider->value, 0.5f);
    EXPECT_EQ(store().getFloat("music_value"), 0.5f);
}

TEST_F(SliderFixture, MovingASliderStoresAndSharesOnlyItsOwnVolume) {
    auto* music = slider<music_senstivity_value>("MusicSlider");
    auto* sound = slider<sound_senstivity_value>("SoundSlider");
    // Zero is a valid volume, so it must be stored as such and not treated as missing. Music
    // staying at 0.5 shows that each slider writes only its own key.
    sound->sen_slider->setValue(0.0f);
    EXPECT_EQ(store().getFloat("sound_value", -1.0f), 0.0f);
    EXPECT_EQ(GameManager1::sound_volume, 0.0f);
    EXPECT_EQ(GameManager1::music_volume, 0.5f);
    music->sen_slider->setValue(0.8f);
    EXPECT_FLOAT_EQ(store().getFloat("music_value"), 0.8f);
    EXPECT_FLOAT_EQ(GameManager1::music_volume, 0.8f);
    // Shown again when the settings panel reopens.
    music->object().setActive(false);
    // The store is changed while the slider is inactive, so the new position can only come from
    // reading it again on activation.
    store().setFloat("music_value", 0.25f);
    music->object().setActive(true);
    EXPECT_FLOAT_EQ(music->sen_slider->value, 0.25f);
}

TEST_F(SoundFixture, MuteSwitchesReachEverySourceOnTheNextFrame) {
    auto* musicSource = world.createObject("Music")->addComponent<engine::AudioSource>();
    musicSource->object().addComponent<music_sound_on_off>()->isMusic = true;
    auto* sfxSource = world.createObject("Crowd")->addComponent<engine::AudioSource>();
    sfxSource->object().addComponent<music_sound_on_off>();
    // Neither switch is stored at this point, and a missing switch counts as not muted.
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(musicSource->mute);
    EXPECT_FALSE(sfxSource->mute);

    struct Case {
        const char* music;
        const char* sound;
        bool musicMuted;
        bool soundMuted;
    };
    const Case cases[] = {
        {"yes", "no", true, false},
        {"no", "yes", false, true},
        {"YES", "maybe", false, false},  // only "yes" mutes
        {"yes", "yes", true, true},
    };
    for (const Case& c : cases) {
        store().setString("Music", c.music);
        store().setString("Sound", c.sound);
        world.step(1.0f / 60.0f);
        EXPECT_EQ(musicSource->mute, c.musicMuted) << c.music;
        EXPECT_EQ(sfxSource->mute, c.soundMuted) << c.sound;
    }
}

// The same call is made twice on one source, so isMusic alone decides whether the tune plays. It
// must not loop, or it would repeat after the win.
TEST_F(SoundFixture, VictoryTunePlaysOnceOnAMusicSource) {
    auto* source = world.createObject("Music")->addComponent<engine::AudioSource>();
    auto* mute = source->object().addComponent<music_sound_on_off>();
    mute->victory_sound = clip("Victory");
    mute->stop_ingame_play_vic();
    EXPECT_FALSE(audio().wasPlayed("Victory")) << "not a music source";
    mute->isMusic = true;
    mute->stop_ingame_play_vic();
    ASSERT_TRUE(audio().wasPlayed("Victory"));
    EXPECT_FALSE(audio().lastPlayed("Victory")->loop);
}

TEST_F(SoundFixture, SwitchPictureFollowsTheStoredSwitch) {
    engine::SceneObject* on = world.createObject("On");
    engine::SceneObject* off = world.createObject("Off");
    auto* picture = world.createObject("MusicButton")->addComponent<sprite_switch>();
    picture->isMusic = true;
    picture->ON.reset(on);
    picture->OFF.reset(off);
    world.step(1.0f / 60.0f);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Changing the store does not move the picture by itself here; the message sent next makes it
    // read the music switch again.
    store().setString("Music", "yes");
    EXPECT_TRUE(picture->object().sendMessage(engine::Name("sprite_swap")));
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // sprite_swap2 looks at the sound switch, which is still on.
    picture->object().sendMessage(engine::Name("sprite_swap2"));
    EXPECT_TRUE(on->activeSelf());
}

}  // namespace
