// A sound cue plays its sound once, a set game time after it appears or is switched on again,
// at the place its object has reached by then.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/effects/SoundCue.h"
#include "sound/AudioPlayer.h"
#include "sound/GlobalAudioPlayer.h"

namespace {

// One AudioPlayer offers a single sound, and every test starts with it in place. Cues ask for the
// item name "roar", while plays() counts by the clip's own name, "roar clip", so the two names
// must not be mixed up.
struct SoundCueFixture : ::testing::Test {
    SoundCueFixture() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        auto* player = world.createObject("Audio")->addComponent<AudioPlayer>();
        AudioItem roar;
        roar.name = "roar";
        roar.clip = {engine::makeClip("roar clip", 0.5f, [](float) { return 0.1f; })};
        player->AudioList = {roar};
    }
    ~SoundCueFixture() override {
        // The player is held in a global that outlives the test. This body runs before the world
        // member is destroyed, so the global is let go first.
        GlobalAudioPlayer::audioPlayer.reset();
        engine::Log::setEcho(true);
    }

    // The fields are filled in after the component is attached, so these tests rely on the cue not
    // reading them before the world next advances.
    SoundCue* cue(const char* sound, float delay) {
        auto* c = world.createObject("Plane")->addComponent<SoundCue>();
        c->sound = sound;
        c->delay = delay;
        return c;
    }
    std::size_t plays() { return world.system<engine::AudioSystem>().playCount("roar clip"); }

    engine::World world;
};

TEST_F(SoundCueFixture, PlaysOnceAfterItsDelayWhereItsObjectIsThen) {
    SoundCue* roar = cue("roar", 0.5f);
    roar->transform().setPosition({0.0f, 4.0f, -10.0f});
    world.advance(0.4f);
    EXPECT_EQ(plays(), 0u) << "too early";

    // Both x and z change between the two advances, so the position recorded below tells the place
    // at playing time from the place at the start.
    roar->transform().setPosition({3.0f, 4.0f, -2.0f});  // the plane flew on
    world.advance(0.2f);
    ASSERT_EQ(plays(), 1u);
    const engine::PlayedSound* played = world.system<engine::AudioSystem>().lastPlayed("roar clip");
    EXPECT_FLOAT_EQ(played->position.x, 3.0f);
    EXPECT_FLOAT_EQ(played->position.z, -2.0f);
    EXPECT_TRUE(played->spatial);

    world.advance(3.0f);
    EXPECT_EQ(plays(), 1u) << "once only";
}

TEST_F(SoundCueFixture, SwitchedOnAgainItWaitsItsDelayAfreshAndPlaysAgain) {
    SoundCue* roar = cue("roar", 0.5f);
    world.advance(0.3f);
    // Only 0.3 s of the 0.5 s had passed. Had the remaining 0.2 s been kept, the 0.4 s advance
    // after switching on would already have played it.
    roar->object().setActive(false);  // switched off before its time: the wait starts over
    world.advance(1.0f);
    roar->object().setActive(true);
    world.advance(0.4f);
    EXPECT_EQ(plays(), 0u);
    world.advance(0.2f);
    EXPECT_EQ(plays(), 1u);

    // Off and on with no frame in between still counts as a new start, even for a cue that has
    // already played.
    roar->object().setActive(false);
    roar->object().setActive(true);
    world.advance(0.4f);
    EXPECT_EQ(plays(), 1u);
    world.advance(0.2f);
    EXPECT_EQ(plays(), 2u);
}

TEST_F(SoundCueFixture, ItsDelayIsCountedInGameTime) {
    struct Case {
        float timeScale;
        float realSecondsSilent;  // still silent after this many real seconds
        float realSecondsPlayed;  // played by then
    };
    // The delay is 1 s of game time. At scale 0.25, 3.8 real seconds give 0.95 s, still silent,
    // and 4.2 give 1.05 s, played.
    const Case cases[] = {
        {1.0f, 0.9f, 1.1f}, {0.25f, 3.8f, 4.2f},  // slow motion stretches the wait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        world.time().timeScale = c.timeScale;
        SoundCue* roar = cue("roar", 1.0f);
        // Plays add up over the cases in the one world, so each case compares with its own
        // starting count.
        const std::size_t before = plays();
        world.advance(c.realSecondsSilent);
        EXPECT_EQ(plays(), before);
        world.advance(c.realSecondsPlayed - c.realSecondsSilent);
        EXPECT_EQ(plays(), before + 1);
        world.destroy(&roar->object());
        world.runFrames(1);
    }

    world.time().timeScale = 0.0f;  // paused: it waits for ever
    cue("roar", 0.1f);
    const std::size_t before = plays();
    world.advance(5.0f);
    EXPECT_EQ(plays(), before);
}

TEST_F(SoundCueFixture, AnUnknownSoundIsReportedOnceAndNothingPlays) {
    cue("rour", 0.0f);
    world.advance(2.0f);
    EXPECT_TRUE(world.system<engine::AudioSystem>().history().empty());
    EXPECT_EQ(engine::Log::count("no sfx found with name: rour"), 1u)
        << "one warning, not one a frame";
}

TEST_F(SoundCueFixture, WithoutAnEffectPlayerInTheSceneItStaysSilent) {
    // The Audio object stays in the world and the sound name is a good one, so the silence comes
    // from the empty global alone.
    GlobalAudioPlayer::audioPlayer.reset();
    cue("roar", 0.0f);
    world.advance(1.0f);
    EXPECT_TRUE(world.system<engine::AudioSystem>().history().empty());
}

}  // namespace
