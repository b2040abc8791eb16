#pragma once
// A world with the audio system on its null device, and clips to play.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine::test {

inline AudioClipPtr toneClip(std::string name, float seconds, float hz = 440.0f) {
    return makeClip(std::move(name), seconds, [hz](float t) {
        return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * t);
    });
}

class AudioWorld : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    World world;
    AudioSystem& audio = world.system<AudioSystem>();
    NullAudioDevice& device = *audio.nullDevice();

    // A source that does not play by itself, on an object at `position`.
    AudioSource* makeSource(const std::string& name, AudioClipPtr clip,
                            glm::vec3 position = glm::vec3(0.0f)) {
        SceneObject* o = world.createObject(name);
        o->transform().setPosition(position);
        auto* s = o->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }

    AudioListener* makeListener(glm::vec3 position = glm::vec3(0.0f),
                                const std::string& tag = "MainCamera") {
        SceneObject* o = world.createObject("Ears");
        o->setTag(tag);
        o->transform().setPosition(position);
        return o->addComponent<AudioListener>();
    }

    // The device's current gain of the sound a source started last.
    float lastVoiceVolume() const { return device.voiceVolume(device.records().back().voice); }

    void frames(int n) { world.runFrames(n, kFrame); }
    void seconds(float s) { world.advance(s, kFrame); }
};

}  // namespace engine::test
