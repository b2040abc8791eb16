#pragma once
// A sound emitter on a scene object. Playing goes through the world's AudioSystem, which
// works out the voice's gain and pan every frame from the fields below, so changing volume,
// mute or the object's position takes effect on the next frame.
//
// A muted source keeps playing silently (its time runs and isPlaying stays true), so
// unmuting a looping track brings it back where it would be.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/core/Component.h"

namespace engine {

using SoundId = std::uint64_t;  // a voice of the audio system; 0 = none

class AudioSource : public Component {
    KE_COMPONENT(AudioSource, Component)

  public:
    AudioClipPtr clip;
    float volume = 1.0f;  // 0..1; values outside are clamped when the voice is mixed
    bool mute = false;
    bool loop = false;
    float spatialBlend = 0.0f;  // 0 = 2D (no attenuation, centred), 1 = fully 3D
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float pitch = 1.0f;
    bool playOnAwake = true;  // plays `clip` each time the source becomes enabled
    std::string outputGroup;  // mixer group, e.g. "Music" or "SFX"; empty = none

    // Starts `clip` from the beginning, replacing the clip this source was playing.
    void play();
    // Plays `oneShot` once alongside whatever else this source plays; volumeScale multiplies
    // the source's volume.
    void playOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    // Stops everything this source plays, one-shots included.
    void stop();
    // True while the clip started by play() or any one-shot of this source still sounds;
    // a looping clip sounds until stopped.
    bool isPlaying() const;
    // Seconds into the clip started by play(); 0 when it is not playing.
    float time() const;

    struct Op {
        KE_NAME(Play);
        KE_NAME(Stop);
    };
    static void bindOperations(Operations<AudioSource>& ops);

    void onEnable() override;
    void onDisable() override;

    // For the audio system.
    bool takeAwakePlay();

  private:
    SoundId main_ = 0;
    bool awakePlayPending_ = false;
};

}  // namespace engine
