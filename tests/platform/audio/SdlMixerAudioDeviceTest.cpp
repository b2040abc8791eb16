// The SDL_mixer output: it plays through the dummy driver, writes real samples through the
// disk driver, and leaves the game silent but running when there is no sound output.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "platform/audio/SdlMixerAudioDevice.h"

namespace platform {
namespace {

// A 441 Hz sine at half scale. The disk driver test derives its expected level from this 0.5 peak,
// so changing it means changing the numbers there too.
engine::AudioClipPtr tone(std::string name, float seconds) {
    return engine::makeClip(std::move(name), seconds, [](float t) {
        return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 441.0f * t);
    });
}

engine::VoiceRequest request(engine::AudioClipPtr clip, float volume = 1.0f, float pan = 0.0f) {
    engine::VoiceRequest r;
    r.clip = std::move(clip);
    r.volume = volume;
    r.pan = pan;
    return r;
}

// Checks the predicate before the clock, so it runs at least once and a condition that already
// holds returns at once. The predicate is called about every 5 ms and may have side effects: the
// disk driver test steps its world in it.
template <class Pred>
bool waitFor(Pred pred, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// SDL picks its driver from the environment, so the variable is set before each test opens a
// device and put back afterwards. Tests that need another driver overwrite it in their own body,
// before they open.
class SdlMixerDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* was = std::getenv("SDL_AUDIODRIVER");
        // Unset and empty are both kept as "", and TearDown() unsets the variable in either case.
        driverBefore_ = was ? was : "";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (driverBefore_.empty()) {
            ::unsetenv("SDL_AUDIODRIVER");
        } else {
            ::setenv("SDL_AUDIODRIVER", driverBefore_.c_str(), 1);
        }
        ::unsetenv("SDL_DISKAUDIOFILE");
    }

  private:
    std::string driverBefore_;
};

TEST_F(SdlMixerDevice, VoicesPlayStopAndShareOneChunkPerClip) {
    auto device = SdlMixerAudioDevice::open();
    ASSERT_NE(device, nullptr);
    EXPECT_GT(device->outputRate(), 0);
    const engine::AudioClipPtr kick = tone("kick", 0.2f);
    const engine::AudioClipPtr theme = tone("theme", 0.2f);
    const engine::VoiceId a = device->play(request(kick));
    const engine::VoiceId b = device->play(request(kick, 0.5f, -1.0f));
    engine::VoiceRequest looped = request(theme);
    looped.loop = true;
    // The 0.2 s theme is looped so that it can be told apart from the kick, which has the same
    // length but ends.
    const engine::VoiceId c = device->play(looped);
    ASSERT_NE(a, engine::kNoVoice);
    ASSERT_NE(b, engine::kNoVoice);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device->isPlaying(a));
    // Three voices were started from two clips: the kick's two voices share one chunk.
    EXPECT_EQ(device->cachedChunks(), 2u);

    device->stop(a);
    EXPECT_FALSE(device->isPlaying(a));
    EXPECT_TRUE(device->isPlaying(b));
    device->setVoiceVolume(b, 0.2f);  // harmless on a playing voice
    device->setVoicePan(b, 1.0f);
    device->setMasterVolume(0.5f);

    EXPECT_TRUE(waitFor([&] { return !device->isPlaying(b); }, std::chrono::seconds(3)))
        << "a clip ends by itself once played out";
    // The theme lasts 0.2 s, so after another 0.3 s it would have ended if it were not looping.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(device->isPlaying(c)) << "a loop keeps going";
    device->setPaused(true);
    EXPECT_TRUE(device->isPlaying(c)) << "paused is held, not ended";
    device->setPaused(false);
    device->stopAll();
    EXPECT_FALSE(device->isPlaying(c));

    // A null clip and a clip without samples are both turned down with kNoVoice.
    EXPECT_EQ(device->play(request(nullptr)), engine::kNoVoice);
    EXPECT_EQ(device->play(request(std::make_shared<engine::AudioClip>())), engine::kNoVoice);
}

TEST_F(SdlMixerDevice, MoreSoundsThanChannelsGrowTheMixer) {
    SdlMixerOptions options;
    // The mixer opens with two channels and may grow to four. The clip lasts 2 s so that the
    // earlier voices are still busy when the later ones are asked for.
    options.voices = 2;
    options.maxVoices = 4;
    auto device = SdlMixerAudioDevice::open(options);
    ASSERT_NE(device, nullptr);
    const engine::AudioClipPtr clip = tone("crowd", 2.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(device->play(request(clip)), engine::kNoVoice) << i;
    EXPECT_EQ(device->mixerChannels(), 4);
    // Clearing the log ties the message checked below to the fifth play().
    engine::Log::clear();
    EXPECT_EQ(device->play(request(clip)), engine::kNoVoice);
    EXPECT_TRUE(engine::Log::contains("every sound channel is busy: new sounds are dropped"));
}

TEST_F(SdlMixerDevice, ReleasedClipsLeaveTheCache) {
    auto device = SdlMixerAudioDevice::open();
    ASSERT_NE(device, nullptr);
    engine::AudioClipPtr clip = tone("short", 0.05f);
    const engine::VoiceId v = device->play(request(clip));
    // The test gives up its own reference while the device still holds a chunk for the clip. The
    // count must stay 1 until update() runs, even if the 50 ms sound has already ended; once the
    // voice is over, update() drops the chunk.
    clip.reset();
    EXPECT_EQ(device->cachedChunks(), 1u);
    ASSERT_TRUE(waitFor([&] { return !device->isPlaying(v); }, std::chrono::seconds(3)));
    device->update(0.0f);
    EXPECT_EQ(device->cachedChunks(), 0u);
}

TEST_F(SdlMixerDevice, WithoutASoundOutputTheGameStaysSilentAndRuns) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::Log::clear();
    engine::World world;
    engine::AudioSystem& audio = world.system<engine::AudioSystem>();
    // A failed install reports false, writes exactly one log line and leaves the null device in
    // place, so game code can go on using the audio system.
    EXPECT_FALSE(installSdlMixerAudio(audio));
    EXPECT_EQ(engine::Log::lines().size(), 1u);
    EXPECT_TRUE(engine::Log::containsSubstring("sound is off: "));
    ASSERT_NE(audio.nullDevice(), nullptr);

    engine::SceneObject* o = world.createObject("Speaker");
    auto* s = o->addComponent<engine::AudioSource>();
    s->clip = tone("kick", 0.2f);
    // The source behaves as if it were heard: it counts as playing, and the null device records
    // the request.
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio.nullDevice()->records().size(), 1u);

    // A later attempt with a working driver succeeds: nothing was left half open.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(installSdlMixerAudio(audio));
    // nullDevice() gives null once the real output has taken over.
    EXPECT_EQ(audio.nullDevice(), nullptr);
}

TEST_F(SdlMixerDevice, OnlyOneOutputOpensAtATime) {
    auto first = SdlMixerAudioDevice::open();
    ASSERT_NE(first, nullptr);
    engine::Log::clear();
    // The second open fails while `first` is alive. Releasing `first` frees the output, so the
    // open after it succeeds.
    EXPECT_EQ(SdlMixerAudioDevice::open(), nullptr);
    EXPECT_TRUE(engine::Log::contains("sound is off: the audio output is already open"));
    first.reset();
    EXPECT_NE(SdlMixerAudioDevice::open(), nullptr);
}

// Highest absolute sample on each side, in 16-bit units; both stay 0 when nothing could be read.
struct Levels {
    int leftPeak = 0;
    int rightPeak = 0;
};

// Reads raw interleaved stereo, four bytes per frame, and drops an incomplete frame at the end. It
// works for two channels only, which is why the test asserts the channel count first. Samples are
// widened to int before abs(), so -32768 gives 32768 without overflow.
Levels readLevels(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Levels l;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
        l.leftPeak = std::max(l.leftPeak, std::abs(static_cast<int>(frame[0])));
        l.rightPeak = std::max(l.rightPeak, std::abs(static_cast<int>(frame[1])));
    }
    return l;
}

TEST_F(SdlMixerDevice, TheDiskDriverReceivesTheSoundAtItsGainAndPan) {
    // The process id keeps test processes that run at the same time from writing to one file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kestrava-audio-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        // The world lives in its own scope so that it is gone before the file is read back and
        // removed.
        engine::World world;
        engine::AudioSystem& audio = world.system<engine::AudioSystem>();
        ASSERT_TRUE(installSdlMixerAudio(audio));
        auto* device = dynamic_cast<SdlMixerAudioDevice*>(&audio.device());
        ASSERT_NE(device, nullptr);
        ASSERT_EQ(device->outputChannels(), 2);

        engine::SceneObject* ears = world.createObject("Camera");
        ears->setTag("MainCamera");
        ears->addComponent<engine::AudioListener>();
        engine::SceneObject* o = world.createObject("Bell");
        o->transform().setPosition({8, 0, 0});  // to the listener's right
        auto* s = o->addComponent<engine::AudioSource>();
        // With playOnAwake off, the explicit play() is the one start; a second overlapping tone
        // would raise the measured peak.
        s->playOnAwake = false;
        s->clip = tone("bell", 0.3f);
        s->spatialBlend = 1.0f;
        s->minDistance = 4.0f;  // half gain at 8 m
        s->play();
        // The world has to be stepped while waiting, so the predicate does that before it looks at
        // the voice count.
        ASSERT_TRUE(waitFor(
            [&] {
                world.step(0.01f);
                return device->playingCount() == 0;
            },
            std::chrono::seconds(3)));
        // Leaves the driver time to write out what was mixed last.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const Levels levels = readLevels(file);
    std::filesystem::remove(file);
    // The tone peaks at 0.5; half gain from the distance gives a quarter of full scale.
    EXPECT_NEAR(levels.rightPeak, 0.25 * 32767, 0.03 * 32767);
    // The expected right peak is 0.5 * (4 / 8) * 32767, about 8192, with a tolerance of about 983.
    // The left side must be exact silence.
    EXPECT_EQ(levels.leftPeak, 0) << "fully to the right";
}

}  // namespace
}  // namespace platform
