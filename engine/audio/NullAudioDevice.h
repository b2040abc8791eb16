#pragma once
// A device without sound: it keeps a record of the voices it was asked to play (the latest
// kMaxRecords) and plays them virtually, so a voice ends once its clip's length (at its pitch) has
// passed.
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RingOfRecent.h"

namespace engine {

struct PlayRecord {
    std::string clip;
    float volume = 0.0f;
    glm::vec3 position{0.0f};
    bool loop = false;
    bool spatial = false;
    std::string group;
    float pan = 0.0f;
    VoiceId voice = kNoVoice;

    // Clip names of up to kNameRoom characters then fit without allocating.
    static constexpr std::size_t kNameRoom = 31;
    static void makeRoom(PlayRecord& r) { r.clip.reserve(kNameRoom); }
};

class NullAudioDevice : public AudioDevice {
  public:
    VoiceId play(const VoiceRequest& request) override;
    void stop(VoiceId voice) override;
    void stopAll() override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void setVoicePan(VoiceId voice, float pan) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override { masterVolume_ = volume; }
    void update(float realSeconds) override;

    // The voices asked for, oldest first: the latest kMaxRecords.
    static constexpr std::size_t kMaxRecords = 10000;
    const RingOfRecent<PlayRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

    float masterVolume() const { return masterVolume_; }
    // The current gain and pan of a playing voice (0 once it has ended).
    float voiceVolume(VoiceId voice) const;
    float voicePan(VoiceId voice) const;
    std::size_t playingCount() const { return voices_.size(); }

  private:
    struct Voice {
        VoiceId id;
        float volume;
        float pan;
        float duration;  // real seconds; ignored when looping
        bool loop;
        float elapsed = 0.0f;
        bool fresh = true;  // started since the last update: this frame's time is not its own
    };
    const Voice* findVoice(VoiceId id) const;
    Voice* findVoice(VoiceId id);

    RingOfRecent<PlayRecord> records_{kMaxRecords, &PlayRecord::makeRoom};
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterVolume_ = 1.0f;
};

}  // namespace engine
