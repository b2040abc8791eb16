#pragma once
// The sound-effect player of a scene: plays the combat sounds by name, on its own source or
// as 3D sounds at a position, and starts music tracks. The objects of positioned sounds that
// have played out rest inactive and serve the next ones, so a fight's blows allocate nothing.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "sound/AudioItem.h"

class AudioPlayer : public engine::Component {
    KE_COMPONENT(AudioPlayer, engine::Component)

  public:
    static constexpr float kSpatialMinDistance = 4.0f;
    // Positioned sounds kept for reuse at most; past that, a sound gets an object of its own.
    static constexpr std::size_t kMaxKeptSounds = 24;

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(playSFX);
        KE_NAME(playMusic);
    };
    static void bindOperations(engine::Operations<AudioPlayer>& ops);

    void awake() override;
    void update() override;
    void onDestroy() override;

    void playSFX(const std::string& name);
    void playSFXAtPosition(std::string_view name, glm::vec3 position, engine::SceneObject* parent);
    void playSFXAtPosition(std::string_view name, glm::vec3 position);
    void playMusic(const std::string& name);

    std::vector<AudioItem> AudioList;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

  private:
    engine::AudioSource* source();
    bool soundMuted();
    static engine::AudioClipPtr randomClip(const AudioItem& item);
    static void logMissing(std::string_view name);

    // A positioned sound's object, playing until `endsAt` (game time), then resting inactive.
    struct KeptSound {
        engine::Ref<engine::AudioSource> source;
        double endsAt = 0.0;
        bool playing = false;
    };
    // The source a positioned sound plays on, and its place among the kept ones (null for a
    // looping sound, or one past the kept count, which is destroyed when it ends).
    struct SoundObject {
        engine::AudioSource* source;
        KeptSound* kept;
    };
    SoundObject soundObjectFor(std::string_view name, engine::SceneObject* parent, bool loop);

    engine::Ref<engine::AudioSource> source_;
    std::vector<KeptSound> kept_;
};
