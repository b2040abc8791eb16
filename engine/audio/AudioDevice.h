#pragma once
// What the audio system asks of a sound output: start a clip on a voice, change its gain
// and pan while it plays, stop it. The null device plays virtually for headless runs and
// tests; the platform layer plugs in a real one.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;
constexpr VoiceId kNoVoice = 0;

struct VoiceRequest {
    AudioClipPtr clip;
    float volume = 1.0f;  // final gain of the voice before the master volume, 0..1
    float pan = 0.0f;     // -1 left .. +1 right
    float pitch = 1.0f;   // playback speed
    bool loop = false;
    // Where and why it plays; a real device needs none of this, the null device records it.
    glm::vec3 position{0.0f};
    bool spatial = false;
    std::string group;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Returns kNoVoice when the clip cannot be played (none, empty, no free voice).
    virtual VoiceId play(const VoiceRequest& request) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void stopAll() = 0;
    virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void setVoicePan(VoiceId voice, float pan) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setMasterVolume(float volume) = 0;
    // Once per frame with the real seconds that passed.
    virtual void update(float realSeconds) = 0;
    // Holds every voice where it is, e.g. while the app is in the background.
    virtual void setPaused(bool /*paused*/) {}
};

}  // namespace engine
