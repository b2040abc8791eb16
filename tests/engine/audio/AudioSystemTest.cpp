// The audio system's own duties: master volume, device swaps, history, and the path game code
// takes for a sound at a position (a short-lived object with a 3D source).
#include "engine/core/Digest.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using test::toneClip;

class AudioSystemTest : public test::AudioWorld {};

TEST_F(AudioSystemTest, ASoundAtAPositionPlaysThereAndGoesAwayWithItsObject) {
    makeListener();
    SceneObject* fighter = world.createObject("Fighter");
    fighter->transform().setPosition({2, 0, 0});
    const AudioClipPtr clip = toneClip("punch_hit", 0.4f);

    // What an effect player does: a new object named after the sound, under a parent.
    SceneObject* sound = world.createObject("punch_hit", fighter);
    // This is a world position although the object has a parent at x = 2; taken as local it would
    // put the sound at x = 4.
    sound->transform().setPosition({2, 0, 8});
    // Here playOnAwake stays on, unlike in makeSource(), so the explicit play() below and the
    // automatic start could both fire. That is why the records are counted before and after the
    // first frame.
    auto* s = sound->addComponent<AudioSource>();
    s->clip = clip;
    s->spatialBlend = 1.0f;
    s->minDistance = 4.0f;
    s->volume = 0.9f;
    s->outputGroup = "SFX";
    s->play();
    // The object lives as long as its clip, 0.4 s, and the destruction is timed by the world.
    world.destroy(sound, clip->length());

    ASSERT_EQ(device.records().size(), 1u) << "playOnAwake must not play it a second time";
    frames(1);
    ASSERT_EQ(device.records().size(), 1u);
    const PlayRecord& r = device.records()[0];
    EXPECT_EQ(r.position, glm::vec3(2, 0, 8));
    EXPECT_TRUE(r.spatial);
    EXPECT_EQ(r.group, "SFX");
    // The listener is at the origin, about 8.25 away, so the gain is 0.9 * 4 / 8.25, roughly 0.44.
    EXPECT_NEAR(r.volume, 0.9f * 4.0f / glm::length(glm::vec3(2, 0, 8)), 1e-5f);
    EXPECT_TRUE(audio.wasPlayed("punch_hit"));

    seconds(0.45f);
    EXPECT_EQ(world.find("punch_hit"), nullptr);
    EXPECT_EQ(device.playingCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioSystemTest, HistoryKeepsEveryPlayWithItsTime) {
    AudioSource* s = makeSource("Camera", toneClip("click", 0.1f));
    s->play();
    seconds(1.0f);
    s->volume = 0.3f;
    s->play();
    ASSERT_EQ(audio.playCount("click"), 2u);
    EXPECT_EQ(audio.playCount("back"), 0u);
    EXPECT_FALSE(audio.wasPlayed("back"));
    // This points into the history itself, so it is read before clearHistory() empties it.
    const PlayedSound* last = audio.lastPlayed("click");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->time, 1.0, 0.02);
    // Each entry keeps the volume of its own play, here that of the second and not the first.
    EXPECT_FLOAT_EQ(last->volume, 0.3f);
    audio.clearHistory();
    EXPECT_FALSE(audio.wasPlayed("click"));
}

// Past its size the history drops the oldest plays, and a newer play in an old one's place
// keeps nothing of it.
TEST_F(AudioSystemTest, AFullHistoryDropsTheOldestAndANewPlayTakesItsPlaceWhole) {
    AudioSource* loud = makeSource("Loudspeaker on the roof", toneClip("a very long siren", 9.0f));
    loud->loop = true;
    loud->spatialBlend = 1.0f;
    loud->outputGroup = "Ambience";
    // Fills the history exactly to its limit, so that the next play has to push one out. These
    // entries loop, are spatial and have a group, and the one that follows has none of that, so
    // anything left over from the old entry would show.
    for (std::size_t i = 0; i < AudioSystem::kMaxHistory; ++i)
        loud->play();
    AudioSource* cam = makeSource("Cam", toneClip("tap", 0.1f));
    seconds(0.5f);
    cam->volume = 0.3f;
    // The half second before this gives the new entry a time that differs from that of the sirens,
    // which were all started at zero.
    cam->playOneShot(cam->clip);
    ASSERT_EQ(audio.history().size(), AudioSystem::kMaxHistory);
    const PlayedSound& last = audio.history().back();
    EXPECT_EQ(last.clip, "tap");
    EXPECT_EQ(last.object, "Cam");
    EXPECT_EQ(last.group, "");
    EXPECT_FALSE(last.loop);
    EXPECT_FALSE(last.spatial);
    EXPECT_TRUE(last.oneShot);
    EXPECT_FLOAT_EQ(last.volume, 0.3f);
    EXPECT_NEAR(last.time, 0.5, 0.02);
    // One siren was dropped to make room, and the count by name follows what is still held rather
    // than all that ever played.
    EXPECT_EQ(audio.playCount("a very long siren"), AudioSystem::kMaxHistory - 1);
    // Comparing addresses shows that the lookup returns the stored entry and not a copy.
    EXPECT_EQ(audio.lastPlayed("tap"), &last);
    const PlayedSound& oldest = audio.history().front();  // the second siren
    EXPECT_TRUE(oldest.loop);
    EXPECT_TRUE(oldest.spatial);
    EXPECT_EQ(oldest.group, "Ambience");
    // The device's record goes round the same way.
    static_assert(NullAudioDevice::kMaxRecords == AudioSystem::kMaxHistory);
    ASSERT_EQ(device.records().size(), NullAudioDevice::kMaxRecords);
    const PlayRecord& record = device.records().back();
    EXPECT_EQ(record.clip, "tap");
    EXPECT_FALSE(record.loop);
    EXPECT_FALSE(record.spatial);
    EXPECT_EQ(record.group, "");
    EXPECT_EQ(device.records().front().group, "Ambience");
    // Counts again by walking the entries, so iteration and playCount() have to agree once the
    // history has gone round.
    std::size_t seen = 0;
    for (const PlayedSound& p : audio.history())
        seen += p.clip == "a very long siren" ? 1 : 0;
    EXPECT_EQ(seen, AudioSystem::kMaxHistory - 1);
}

TEST_F(AudioSystemTest, MasterVolumeIsTheDevicesAndStaysInRange) {
    audio.setMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(device.masterVolume(), 0.4f);
    // Values out of range are held to 0..1, so 3 reads back as 1 and the group's -1 as 0. A group
    // that was never set answers with full volume.
    audio.setMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);
    audio.setGroupVolume("Music", -1.0f);
    EXPECT_FLOAT_EQ(audio.groupVolume("Music"), 0.0f);
    EXPECT_FLOAT_EQ(audio.groupVolume("never set"), 1.0f);
}

TEST_F(AudioSystemTest, ANewDeviceTakesOverTheLoopsThatArePlaying) {
    AudioSource* music = makeSource("Music", toneClip("theme", 2.0f));
    music->loop = true;
    music->volume = 0.5f;
    music->play();
    AudioSource* hit = makeSource("Hit", toneClip("hit", 1.0f));
    hit->play();
    audio.setMasterVolume(0.7f);

    auto replacement = std::make_unique<NullAudioDevice>();
    // Taken before the pointer is moved away. From setDevice() on, the checks use this one,
    // because the fixture's reference still names the device that was replaced.
    NullAudioDevice& next = *replacement;
    audio.setDevice(std::move(replacement));
    // Only the loop is started again on the new device; the hit is not, though its source goes on
    // counting as playing.
    ASSERT_EQ(next.records().size(), 1u);
    EXPECT_EQ(next.records()[0].clip, "theme");
    // The voice gets the source's 0.5 alone. The master volume of 0.7 is handed to the device
    // separately and is not multiplied into it.
    EXPECT_FLOAT_EQ(next.records()[0].volume, 0.5f);
    EXPECT_TRUE(next.records()[0].loop);
    EXPECT_FLOAT_EQ(next.masterVolume(), 0.7f);
    EXPECT_TRUE(hit->isPlaying()) << "its time still runs, silently";
    EXPECT_EQ(audio.nullDevice(), &next);
}

TEST_F(AudioSystemTest, WhatPlaysIsPartOfTheWorldDigest) {
    AudioSource* s = makeSource("Music", toneClip("theme", 2.0f));
    s->loop = true;
    const std::string quiet = world.digest();
    s->play();
    EXPECT_NE(world.digest(), quiet);
    s->stop();
    // No time passes between the digests, so the sound is the only difference. The play remains in
    // the history after stop(), yet the digest matches the quiet one again.
    EXPECT_EQ(world.digest(), quiet);
}

TEST(NullAudioDevice, PlaysVirtuallyOnItsOwn) {
    NullAudioDevice device;
    VoiceRequest request;
    request.clip = toneClip("beep", 0.5f);
    request.pitch = 0.5f;
    const VoiceId voice = device.play(request);
    EXPECT_NE(voice, kNoVoice);
    // At half speed the 0.5 s clip lasts 1 s. This first step is not counted, so the next brings
    // the voice to 0.9 s and the last to 1.01 s. Were it counted, the voice would be at its end
    // one check too early.
    device.update(0.1f);  // the frame it started in is not its own
    device.update(0.9f);
    EXPECT_TRUE(device.isPlaying(voice)) << "half speed doubles the length";
    device.update(0.11f);
    EXPECT_FALSE(device.isPlaying(voice));

    request.clip = std::make_shared<AudioClip>();
    EXPECT_EQ(device.play(request), kNoVoice) << "an empty clip has nothing to play";
    request.clip = nullptr;
    EXPECT_EQ(device.play(request), kNoVoice);
    // Refused requests leave no record, so only the beep is listed.
    EXPECT_EQ(device.records().size(), 1u);
    device.clear();
    EXPECT_TRUE(device.records().empty());
}

TEST(AudioClip, LengthCountsFramesNotSamples) {
    AudioClip stereo;
    stereo.sampleRate = 22050;
    stereo.channels = 2;
    // 44100 samples in two channels are 22050 frames, which last 1 s at this rate.
    stereo.samples.assign(22050 * 2, 0.0f);
    EXPECT_FLOAT_EQ(stereo.length(), 1.0f);
    stereo.channels = 0;
    stereo.sampleRate = 0;
    // With no rate and no channels the length is zero instead of the result of a division by zero.
    EXPECT_EQ(stereo.length(), 0.0f);
}

}  // namespace
}  // namespace engine
