// 3D sound: distance attenuation, panning and which listener hears.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using test::toneClip;

class AudioSpatial : public test::AudioWorld {};

// The expected value is the factor that distance alone gives; the test multiplies it by the
// source's volume of 0.8.
struct DistanceCase {
    const char* name;
    AudioRolloffMode mode;
    float spatialBlend;
    float minDistance;
    float maxDistance;
    float distance;
    float expected;
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
    *os << c.name;
}

class AudioDistance : public test::AudioWorld,
                      public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(AudioDistance, GainFallsWithDistanceFromTheListener) {
    const DistanceCase& c = GetParam();
    // Listener and source share x = 10, so they are exactly the case's distance apart along z.
    // Measuring from the world's origin instead would give other gains.
    makeListener({10, 0, 0});
    AudioSource* s = makeSource("Hit", toneClip("hit", 1.0f), {10, 0, c.distance});
    s->spatialBlend = c.spatialBlend;
    s->rolloffMode = c.mode;
    s->minDistance = c.minDistance;
    s->maxDistance = c.maxDistance;
    s->volume = 0.8f;
    s->play();
    ASSERT_EQ(device.records().size(), 1u);
    EXPECT_NEAR(device.records()[0].volume, 0.8f * c.expected, 1e-5f);
    // Any blend above zero makes the voice spatial, even when part of it is still heard as 2D.
    EXPECT_EQ(device.records()[0].spatial, c.spatialBlend > 0.0f);
}

// Short names keep the table readable; the underscore keeps this one apart from the engine's Log
// class.
constexpr auto Log_ = AudioRolloffMode::Logarithmic;
constexpr auto Lin = AudioRolloffMode::Linear;

// The logarithmic gain is minDistance / distance, so 4 / 8 = 0.5, and past maxDistance it holds at
// 4 / 20 = 0.2. The linear one is (11 - 6) / (11 - 1) = 0.5 and reaches zero at the maximum. A
// half blend mixes full gain with the attenuated one: 0.5 * 1 + 0.5 * 0.5 = 0.75. With minimum and
// distance both zero the plain quotient would be 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioDistance,
    ::testing::Values(DistanceCase{"InsideMinDistance", Log_, 1, 4, 500, 2, 1.0f},
                      DistanceCase{"AtMinDistance", Log_, 1, 4, 500, 4, 1.0f},
                      DistanceCase{"TwiceMinDistance", Log_, 1, 4, 500, 8, 0.5f},
                      DistanceCase{"FourTimesMinDistance", Log_, 1, 4, 500, 16, 0.25f},
                      DistanceCase{"HeldBeyondMaxDistance", Log_, 1, 4, 20, 80, 0.2f},
                      DistanceCase{"LinearHalfway", Lin, 1, 1, 11, 6, 0.5f},
                      DistanceCase{"LinearBeyondMax", Lin, 1, 1, 11, 20, 0.0f},
                      DistanceCase{"TwoDIgnoresDistance", Log_, 0, 1, 500, 100, 1.0f},
                      DistanceCase{"HalfBlend", Log_, 0.5f, 4, 500, 8, 0.75f},
                      DistanceCase{"ZeroMinDistanceStaysFinite", Log_, 1, 0, 500, 0, 1.0f},
                      DistanceCase{"MaxBelowMin", Lin, 1, 5, 1, 6, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSpatial, AMovingSoundFadesAsItMovesAway) {
    makeListener();
    AudioSource* s = makeSource("Car", toneClip("engine", 2.0f), {0, 0, 4});
    s->spatialBlend = 1.0f;
    s->minDistance = 4.0f;
    s->loop = true;
    s->play();
    frames(1);
    EXPECT_FLOAT_EQ(lastVoiceVolume(), 1.0f);
    // Moves the source while its voice plays; the next frame brings the gain to 4 / 16 = 0.25.
    s->transform().setPosition({0, 0, 16});
    frames(1);
    EXPECT_FLOAT_EQ(lastVoiceVolume(), 0.25f);
}

TEST_F(AudioSpatial, PanFollowsWhereTheListenerHearsTheSound) {
    AudioListener* ears = makeListener();
    AudioSource* right = makeSource("Right", toneClip("r", 5.0f), {3, 0, 0});
    AudioSource* left = makeSource("Left", toneClip("l", 5.0f), {-3, 0, 0});
    AudioSource* ahead = makeSource("Ahead", toneClip("a", 5.0f), {0, 0, 3});
    AudioSource* flat = makeSource("Flat", toneClip("f", 5.0f), {3, 0, 0});
    for (AudioSource* s : {right, left, ahead})
        s->spatialBlend = 1.0f;
    for (AudioSource* s : {right, left, ahead, flat})
        s->play();
    // Records lie in the order of the play() calls: right, left, ahead, flat.
    const auto& r = device.records();
    EXPECT_FLOAT_EQ(r[0].pan, 1.0f);
    EXPECT_FLOAT_EQ(r[1].pan, -1.0f);
    EXPECT_NEAR(r[2].pan, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(r[3].pan, 0.0f) << "a 2D sound stays centred";

    // Turned around, the listener hears right and left swapped.
    ears->transform().setEulerAngles({0, 180, 0});
    frames(1);
    // The records keep the voice ids; the pan after the turn is asked from the device by voice.
    EXPECT_NEAR(device.voicePan(r[0].voice), -1.0f, 1e-5f);
    EXPECT_NEAR(device.voicePan(r[1].voice), 1.0f, 1e-5f);
}

// The camera's listener is created between two others, so neither the oldest nor the newest wins
// by its place.
TEST_F(AudioSpatial, TheMainCameraListenerHearsBeforeOthers) {
    makeListener({0, 0, 100}, "Untagged");
    AudioListener* camera = makeListener({0, 0, 0}, "MainCamera");
    makeListener({0, 0, 200}, "Player");
    EXPECT_EQ(audio.activeListener(), camera);
    AudioSource* s = makeSource("Hit", toneClip("hit", 1.0f), {0, 0, 8});
    s->spatialBlend = 1.0f;
    s->minDistance = 4.0f;
    s->play();
    // Heard from the camera the sound is 8 away, hence 4 / 8 = 0.5; the other two listeners are 92
    // and 192 away and would give far less.
    EXPECT_FLOAT_EQ(device.records()[0].volume, 0.5f);

    // Switching the camera's object off takes its listener out of the choice at once, without a
    // frame.
    camera->object().setActive(false);
    EXPECT_EQ(audio.activeListener()->object().tag(), "Player");
}

TEST_F(AudioSpatial, WithoutAListener3DSoundsPlayUnattenuatedWithOneWarning) {
    Log::clear();
    AudioSource* s = makeSource("Hit", toneClip("hit", 1.0f), {0, 0, 50});
    s->spatialBlend = 1.0f;
    s->play();
    // The second play meets the same lack of a listener but must not log the warning again.
    s->play();
    EXPECT_FLOAT_EQ(device.records()[0].volume, 1.0f);
    EXPECT_EQ(Log::count("no AudioListener in the scene: 3D sounds play unattenuated"), 1u);
}

TEST(AudioRolloff, NonsenseDistancesGiveSaneGains) {
    EXPECT_EQ(distanceAttenuation(AudioRolloffMode::Logarithmic, std::nanf(""), 1, 10), 0.0f);
    EXPECT_EQ(distanceAttenuation(AudioRolloffMode::Logarithmic, -5, 1, 10), 1.0f);
    // The expected 5 / 9.99 is (10 - 5) / (10 - 0.01): a minimum that is not a number counts as
    // 0.01.
    EXPECT_NEAR(distanceAttenuation(AudioRolloffMode::Linear, 5, std::nanf(""), 10), 5 / 9.99f,
                1e-5f);
    EXPECT_EQ(distanceAttenuation(AudioRolloffMode::Linear, 5, 1, std::nanf("")), 0.0f);
}

}  // namespace
}  // namespace engine
