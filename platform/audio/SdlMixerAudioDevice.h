#pragma once
// The real sound output: SDL_mixer channels play our clips as voices. Each clip is turned
// into a mixer chunk once (per pitch) and kept while the clip lives. On a machine with no
// sound output opening fails with one log line, and the game carries on with the null device.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {
class AudioSystem;
}

namespace platform {

struct SdlMixerOptions {
    int frequency = 44100;
    int chunkSize = 1024;  // samples per mixing buffer: latency against robustness
    int voices = 32;       // mixer channels to start with; more are added when all are busy
    int maxVoices = 256;
};

class SdlMixerAudioDevice : public engine::AudioDevice {
  public:
    // Null, with one log line, when the sound output cannot be opened.
    static std::unique_ptr<SdlMixerAudioDevice> open(const SdlMixerOptions& options = {});
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    engine::VoiceId play(const engine::VoiceRequest& request) override;
    void stop(engine::VoiceId voice) override;
    void stopAll() override;
    void setVoiceVolume(engine::VoiceId voice, float volume) override;
    void setVoicePan(engine::VoiceId voice, float pan) override;
    bool isPlaying(engine::VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    void update(float realSeconds) override;
    void setPaused(bool paused) override;

    int outputRate() const { return rate_; }
    int outputChannels() const { return channels_; }
    std::size_t cachedChunks() const { return chunks_.size(); }
    int mixerChannels() const { return static_cast<int>(channelVoice_.size()); }
    std::size_t playingCount() const;

  private:
    struct CachedChunk {
        const engine::AudioClip* key;
        std::weak_ptr<const engine::AudioClip> clip;
        int pitchKey;
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk;
    };
    struct Voice {
        engine::VoiceId id;
        int channel;
        float volume;
        float pan;
        const CachedChunk* chunk;
    };

    SdlMixerAudioDevice(const SdlMixerOptions& options, int rate, int channels);
    CachedChunk* chunkFor(const engine::AudioClipPtr& clip, float pitch);
    int freeChannel();
    void applyVolume(const Voice& v) const;
    void applyPan(const Voice& v) const;
    Voice* findVoice(engine::VoiceId id);
    const Voice* findVoice(engine::VoiceId id) const;
    bool sounding(const Voice& v) const;
    void forgetEndedVoices();
    void releaseUnusedChunks();

    SdlMixerOptions options_;
    int rate_;
    int channels_;
    float masterVolume_ = 1.0f;
    engine::VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<engine::VoiceId> channelVoice_;  // which voice a mixer channel plays
    std::vector<std::unique_ptr<CachedChunk>> chunks_;
    bool warnedFull_ = false;
};

// Puts the real sound output into the audio system when it opens; otherwise the audio
// system keeps its null device. True when real sound is on.
bool installSdlMixerAudio(engine::AudioSystem& audio, const SdlMixerOptions& options = {});

}  // namespace platform
