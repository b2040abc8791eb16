// Playing, stopping, looping and one-shots of an audio source, heard through the null device.
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using test::toneClip;

// Tests that share the world, audio system and null device set up by the base fixture; each test
// gets new ones, so record counts start at zero.
class AudioSourcePlayback : public test::AudioWorld {};

TEST_F(AudioSourcePlayback, PlayReachesTheDeviceWithWhatWasAsked) {
    AudioSource* s = makeSource("Speaker", toneClip("punch_1", 0.5f), {1, 2, 3});
    s->volume = 0.6f;
    s->outputGroup = "SFX";
    s->play();

    ASSERT_EQ(device.records().size(), 1u);
    const PlayRecord& r = device.records()[0];
    EXPECT_EQ(r.clip, "punch_1");
    EXPECT_FLOAT_EQ(r.volume, 0.6f);
    EXPECT_EQ(r.position, glm::vec3(1, 2, 3));
    EXPECT_FALSE(r.loop);
    EXPECT_FALSE(r.spatial);
    EXPECT_EQ(r.group, "SFX");
    EXPECT_TRUE(s->isPlaying());

    ASSERT_EQ(audio.history().size(), 1u);
    EXPECT_EQ(audio.history()[0].clip, "punch_1");
    EXPECT_EQ(audio.history()[0].object, "Speaker");
    EXPECT_FLOAT_EQ(audio.history()[0].volume, 0.6f);
}

// The expected value is the gain handed to the device when the sound starts: the volume held to
// 0..1, times the group's volume, or zero when muted.
struct GainCase {
    const char* name;
    float volume;
    bool mute;
    float groupVolume;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GainCase; without it a failing case would print as raw bytes.
void PrintTo(const GainCase& c, std::ostream* os) {
    *os << c.name;
}

class AudioSourceGain : public test::AudioWorld, public ::testing::WithParamInterface<GainCase> {};

// The group volume is set before play() because the play record is what gets checked, and no frame
// runs here to bring a later change to the voice.
TEST_P(AudioSourceGain, VoiceGainIsVolumeTimesMuteTimesGroup) {
    const GainCase& c = GetParam();
    audio.setGroupVolume("Music", c.groupVolume);
    AudioSource* s = makeSource("Speaker", toneClip("theme", 1.0f));
    s->volume = c.volume;
    s->mute = c.mute;
    s->outputGroup = "Music";
    s->play();
    ASSERT_EQ(device.records().size(), 1u);
    EXPECT_FLOAT_EQ(device.records()[0].volume, c.expected);
    // A muted source still plays, silently.
    EXPECT_TRUE(s->isPlaying());
}

// HalfGroup shows the product, 0.5 * 0.5 = 0.25. NaN needs a case of its own because it fails
// ordinary comparisons and can slip through a plain clamp. The last argument turns each case's
// name into the test's suffix, so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceGain,
                         ::testing::Values(GainCase{"Plain", 0.6f, false, 1.0f, 0.6f},
                                           GainCase{"AboveOneIsClamped", 1.7f, false, 1.0f, 1.0f},
                                           GainCase{"BelowZeroIsClamped", -0.3f, false, 1.0f, 0.0f},
                                           GainCase{"NotANumberIsSilent", std::nanf(""), false,
                                                    1.0f, 0.0f},
                                           GainCase{"Muted", 0.8f, true, 1.0f, 0.0f},
                                           GainCase{"HalfGroup", 0.5f, false, 0.5f, 0.25f},
                                           GainCase{"SilentGroup", 1.0f, false, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourcePlayback, MuteAndVolumeChangesReachAPlayingVoiceOnTheNextFrame) {
    AudioSource* s = makeSource("Music", toneClip("theme", 2.0f));
    s->loop = true;
    s->play();
    frames(1);
    // Reads the gain the voice has now; the test goes on changing it without starting another
    // sound.
    EXPECT_FLOAT_EQ(lastVoiceVolume(), 1.0f);

    s->mute = true;
    frames(1);
    EXPECT_FLOAT_EQ(lastVoiceVolume(), 0.0f);
    EXPECT_TRUE(s->isPlaying());

    s->mute = false;
    s->volume = 0.3f;
    frames(1);
    EXPECT_FLOAT_EQ(lastVoiceVolume(), 0.3f);

    audio.setGroupVolume("", 0.5f);
    frames(1);
    // Group and source gains multiply on a running voice too: 0.3 * 0.5 = 0.15.
    EXPECT_FLOAT_EQ(lastVoiceVolume(), 0.15f);
    EXPECT_EQ(device.records().size(), 1u) << "changes never restart the sound";
}

TEST_F(AudioSourcePlayback, ASoundEndsOnceItsLengthHasPassed) {
    AudioSource* s = makeSource("Speaker", toneClip("kick", 0.5f));
    s->play();
    // Stops 0.05 s short of the clip's end, which is three frames of 1/60 s. The tolerance of 0.02
    // on the time is a little more than one frame.
    seconds(0.45f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.45f, 0.02f);
    EXPECT_EQ(device.playingCount(), 1u);
    // About 0.55 s have now passed for a clip of 0.5 s. The end has to show in the source, the
    // device and the audio system alike, and the source's time goes back to zero.
    seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(device.playingCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioSourcePlayback, SoundsRunInRealTimeThroughPauseAndFasterAtHigherPitch) {
    AudioSource* normal = makeSource("Normal", toneClip("kick", 0.5f));
    AudioSource* high = makeSource("High", toneClip("kick", 0.5f));
    high->pitch = 2.0f;
    // Game time stands still from here on, so only real time can bring these sounds to their end.
    world.time().timeScale = 0.0f;
    normal->play();
    high->play();
    // At pitch 2 the clip of 0.5 s lasts 0.25 s, so it is over at 0.3 s while the normal one still
    // has 0.2 s to run.
    seconds(0.3f);
    EXPECT_TRUE(normal->isPlaying());
    EXPECT_FALSE(high->isPlaying());
    seconds(0.25f);
    EXPECT_FALSE(normal->isPlaying());
}

TEST_F(AudioSourcePlayback, ALoopPlaysUntilStoppedAndItsTimeWraps) {
    AudioSource* s = makeSource("Music", toneClip("theme", 1.0f));
    s->loop = true;
    s->play();
    // Five whole passes of the 1 s clip and a quarter of the sixth, so the time reads 0.25 and not
    // 5.25.
    seconds(5.25f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    EXPECT_TRUE(device.records()[0].loop);
    EXPECT_EQ(device.playingCount(), 1u);

    // Stopping works at once, without a frame in between. The two frames run afterwards make sure
    // that the loop is not started again.
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device.playingCount(), 0u);
    frames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, PlayAgainRestartsTheClipButLeavesOneShotsAlone) {
    AudioSource* s = makeSource("Speaker", toneClip("theme", 1.0f));
    s->play();
    s->playOneShot(toneClip("click", 1.0f), 0.5f);
    seconds(0.5f);
    s->play();
    // The source's time belongs to its main clip: it starts over here although the one-shot is
    // already half a second in.
    EXPECT_NEAR(s->time(), 0.0f, 1e-4f);
    // The records count starts, not voices: theme, click and theme again make three, while only
    // the click and the second theme still sound.
    EXPECT_EQ(device.records().size(), 3u);
    EXPECT_EQ(device.playingCount(), 2u) << "the first theme voice is replaced";
}

TEST_F(AudioSourcePlayback, OneShotsPlayAlongsideAndStopEndsThemAll) {
    AudioSource* s = makeSource("Camera", toneClip("theme", 3.0f));
    s->volume = 0.8f;
    s->loop = true;
    s->play();
    s->playOneShot(toneClip("click", 0.2f), 0.3f);
    s->playOneShot(toneClip("click", 0.2f), 0.3f);

    ASSERT_EQ(device.records().size(), 3u);
    EXPECT_EQ(device.records()[1].clip, "click");
    // The one-shot's own scale multiplies the source's volume: 0.8 * 0.3 = 0.24.
    EXPECT_FLOAT_EQ(device.records()[1].volume, 0.8f * 0.3f);
    EXPECT_FALSE(device.records()[1].loop) << "one-shots never loop";
    EXPECT_TRUE(audio.history()[1].oneShot);
    EXPECT_FALSE(audio.history()[0].oneShot);
    EXPECT_EQ(audio.playCount("click"), 2u);

    seconds(0.3f);
    EXPECT_EQ(device.playingCount(), 1u) << "the clicks ended, the theme plays on";
    // Starts a third click so that stop() has both a loop and a one-shot to end.
    s->playOneShot(toneClip("click", 0.2f));
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device.playingCount(), 0u);
}

TEST_F(AudioSourcePlayback, IsPlayingCoversAOneShotAlone) {
    // The source has no clip of its own; a one-shot brings its clip along and needs none.
    AudioSource* s = makeSource("Camera", nullptr);
    s->playOneShot(toneClip("click", 0.2f));
    EXPECT_TRUE(s->isPlaying());
    seconds(0.25f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, PlayOnAwakeUsesTheClipSetAfterTheComponentWasAdded) {
    SceneObject* o = world.createObject("Ambience");
    // Added by hand because makeSource() turns playOnAwake off. The component wakes inside
    // addComponent(), when the clip is still unset, so the sound can only start on the next frame.
    auto* s = o->addComponent<AudioSource>();
    s->clip = toneClip("crowd", 1.0f);
    s->loop = true;
    EXPECT_TRUE(device.records().empty());
    frames(1);
    ASSERT_EQ(device.records().size(), 1u);
    EXPECT_EQ(device.records()[0].clip, "crowd");

    o->setActive(false);
    EXPECT_FALSE(s->isPlaying()) << "disabling stops the sound";
    o->setActive(true);
    frames(1);
    EXPECT_EQ(device.records().size(), 2u) << "enabling again plays again";

    AudioSource* quiet = makeSource("Quiet", toneClip("crowd", 1.0f));
    // The same switching off and on that replayed the first source, now with playOnAwake off, so
    // the count has to stay at two.
    quiet->object().setActive(false);
    quiet->object().setActive(true);
    frames(1);
    EXPECT_EQ(device.records().size(), 2u) << "without playOnAwake nothing starts";
}

TEST_F(AudioSourcePlayback, NothingPlaysWithoutAClipOrWhileDisabled) {
    Log::clear();
    AudioSource* s = makeSource("Speaker", nullptr);
    s->play();
    EXPECT_TRUE(Log::contains("AudioSource on 'Speaker' has no clip to play"));
    s->clip = toneClip("kick", 0.3f);
    // The clip is set by now, which leaves the disabled component as the only reason for silence,
    // for play() and one-shots alike.
    s->setEnabled(false);
    s->play();
    s->playOneShot(s->clip);
    EXPECT_TRUE(device.records().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, DestroyingTheObjectSilencesItsSounds) {
    AudioSource* s = makeSource("Speaker", toneClip("theme", 2.0f));
    s->loop = true;
    s->play();
    s->playOneShot(toneClip("click", 1.0f));
    // Outside a frame the object goes at once. The loop would never end by itself, so its silence
    // can only come from the destruction.
    world.destroy(&s->object());
    frames(1);
    EXPECT_EQ(device.playingCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioSourcePlayback, PlayAndStopAreReachableByName) {
    AudioSource* s = makeSource("Speaker", toneClip("theme", 2.0f));
    // The message names start with a capital, unlike the C++ methods they reach. Both take effect
    // within the call, with no frame needed.
    s->object().sendMessage(engine::Name("Play"));
    EXPECT_TRUE(s->isPlaying());
    s->object().sendMessage(engine::Name("Stop"));
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace engine
