#pragma once
// The world's sound service: it owns the output device, starts the voices of audio
// sources, mixes each voice every frame (source volume x mute x distance attenuation x
// mixer group volume, panned by where the listener hears it) and keeps a history of every
// sound played so tests and scenarios can check what was heard.
//
// Voices run in real time, so sounds keep playing through a pause and slow motion.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RingOfRecent.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

namespace engine {

class World;
class NullAudioDevice;

struct PlayedSound {
    std::string clip;
    std::string object;  // the source's object
    double time = 0.0;   // game time when it started
    double realTime = 0.0;
    float volume = 0.0f;  // gain when it started, before the master volume
    glm::vec3 position{0.0f};
    bool loop = false;
    bool spatial = false;
    bool oneShot = false;
    std::string group;

    // Names of up to kNameRoom characters then fit without allocating.
    static constexpr std::size_t kNameRoom = 31;
    static void makeRoom(PlayedSound& p) {
        p.clip.reserve(kNameRoom);
        p.object.reserve(kNameRoom);
    }
};

class AudioSystem : public Subsystem {
  public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Looping sounds restart on the new device; sounds played once finish silently.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }
    // The device when it is the null one (the default), else null.
    NullAudioDevice* nullDevice();

    void setGroupVolume(std::string_view group, float volume);  // 0..1, 1 until set
    float groupVolume(std::string_view group) const;
    void setMasterVolume(float volume);  // 0..1
    float masterVolume() const { return masterVolume_; }

    // Every sound started, oldest first (the oldest drop out past kMaxHistory).
    const RingOfRecent<PlayedSound>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    bool wasPlayed(std::string_view clip) const;
    std::size_t playCount(std::string_view clip) const;
    const PlayedSound* lastPlayed(std::string_view clip) const;
    static constexpr std::size_t kMaxHistory = 10000;

    // The listener that hears 3D sounds now; without one they play unattenuated, centred.
    AudioListener* activeListener() const;
    std::size_t playingCount() const { return voices_.size(); }

    // Used by AudioSource and AudioListener.
    SoundId startSound(AudioSource& source, AudioClipPtr clip, float volumeScale, bool loop,
                       bool oneShot);
    void stopSound(SoundId sound);
    void stopSoundsOf(const AudioSource& source);
    bool isSourcePlaying(const AudioSource& source) const;
    float soundTime(SoundId sound) const;
    void addAwakePlay(AudioSource* source);
    void addListener(AudioListener* listener);
    void removeListener(AudioListener* listener);
    std::uint64_t nextListenerOrder() { return ++listenerOrder_; }

    void render() override;
    void digest(Digest& d) const override;

  private:
    struct Voice {
        SoundId id;
        Ref<AudioSource> source;
        const AudioSource* owner;  // for matching after the source is gone
        AudioClipPtr clip;
        float volumeScale;
        bool loop;
        double startRealTime;
        float duration;  // real seconds at the pitch it started with
        float pitch;
        VoiceId deviceVoice;
        float gain;
        float pan;
    };
    struct Mix {
        float gain;
        float pan;
    };
    Mix mixFor(const AudioSource& source, float volumeScale, const AudioListener* listener) const;
    bool finished(const Voice& v, double now) const;
    void startAwakePlays();

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    SoundId nextSound_ = 1;
    std::map<std::string, float, std::less<>> groups_;
    float masterVolume_ = 1.0f;
    RingOfRecent<PlayedSound> history_{kMaxHistory, &PlayedSound::makeRoom};
    std::vector<Ref<AudioSource>> awakePlays_;
    std::vector<AudioListener*> listeners_;
    std::uint64_t listenerOrder_ = 0;
    bool warnedNoListener_ = false;
};

}  // namespace engine
