/*
 * Keeps the list of sounding voices and passes their gain and pan on to an output device.
 * startSound() mixes a sound, starts it on the device and stores both a history entry and a voice;
 * each render() then starts queued awake plays, drops voices that are over and remixes the rest.
 * How long a sound lasts is worked out here from unscaled world time and not asked of the device,
 * so isSourcePlaying() and soundTime() do not depend on which device is plugged in.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

float unit(float v) {
    if (!std::isfinite(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

float sanePitch(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0.0f) return 1.0f;
    return std::clamp(pitch, 0.01f, 10.0f);
}

bool changed(float a, float b) {
    return std::fabs(a - b) > 1e-5f;
}

}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), device_(std::make_unique<NullAudioDevice>()) {}

AudioSystem::~AudioSystem() {
    if (device_) device_->stopAll();
}

// Null selects the null device, so the other methods can use device_ without a test. The old
// device is stopped before it is destroyed, and the new one has to be given the master volume and
// the looping voices, which it knows nothing of.
void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<NullAudioDevice>();
    device_->stopAll();
    device_ = std::move(device);
    device_->setMasterVolume(masterVolume_);
    for (Voice& v : voices_) {
        v.deviceVoice = kNoVoice;
        // A sound that does not loop is not started again on the new device; its voice stays in
        // the list without a device voice and still counts as playing until its time is up.
        if (!v.loop) continue;
        const AudioSource* s = v.source.get();
        VoiceRequest request;
        request.clip = v.clip;
        request.volume = v.gain;
        request.pan = v.pan;
        request.pitch = v.pitch;
        request.loop = true;
        if (s) {
            request.position = s->transform().position();
            request.spatial = s->spatialBlend > 0.0f;
            request.group = s->outputGroup;
        }
        v.deviceVoice = device_->play(request);
    }
}

NullAudioDevice* AudioSystem::nullDevice() {
    return dynamic_cast<NullAudioDevice*>(device_.get());
}

void AudioSystem::setGroupVolume(std::string_view group, float volume) {
    // Looks up by view first, so a string is built only for a new group. Sounding voices pick the
    // value up at the next render().
    auto it = groups_.find(group);
    if (it == groups_.end()) {
        groups_.emplace(std::string(group), unit(volume));
    } else {
        it->second = unit(volume);
    }
}

float AudioSystem::groupVolume(std::string_view group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 1.0f : it->second;
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = unit(volume);
    device_->setMasterVolume(masterVolume_);
}

bool AudioSystem::wasPlayed(std::string_view clip) const {
    return lastPlayed(clip) != nullptr;
}

std::size_t AudioSystem::playCount(std::string_view clip) const {
    return static_cast<std::size_t>(std::count_if(
        history_.begin(), history_.end(), [clip](const PlayedSound& p) { return p.clip == clip; }));
}

// Searches from the newest entry back. The pointer refers into the history, where a later sound
// may reuse the place, so it should not be kept.
const PlayedSound* AudioSystem::lastPlayed(std::string_view clip) const {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        if (it->clip == clip) return &*it;
    }
    return nullptr;
}

AudioListener* AudioSystem::activeListener() const {
    AudioListener* best = nullptr;
    auto rank = [](const AudioListener* l) {
        if (l->object().compareTag("MainCamera")) return 2;
        if (l->object().compareTag("Player")) return 1;
        return 0;
    };
    for (AudioListener* l : listeners_) {
        if (!l->isActiveAndEnabled()) continue;
        // A higher rank wins outright; the enable order decides only between equal ranks. A Player
        // listener thus beats an untagged one enabled after it.
        if (!best || rank(l) > rank(best) ||
            (rank(l) == rank(best) && l->enableOrder() > best->enableOrder())) {
            best = l;
        }
    }
    return best;
}

AudioSystem::Mix AudioSystem::mixFor(const AudioSource& source, float volumeScale,
                                     const AudioListener* listener) const {
    Mix mix{0.0f, 0.0f};
    if (source.mute) return mix;
    const float blend = unit(source.spatialBlend);
    float attenuation = 1.0f;
    float pan = 0.0f;
    if (blend > 0.0f && listener) {
        const glm::vec3 at = source.transform().position();
        const glm::vec3 ears = listener->transform().position();
        attenuation = distanceAttenuation(source.rolloffMode, glm::distance(at, ears),
                                          source.minDistance, source.maxDistance);
        pan = stereoPan(at, ears, listener->transform().rotation());
    }
    // Blends between no attenuation and the full one: attenuation 0.2 at blend 0.5 gives 1 - 0.8 *
    // 0.5 = 0.6. With volume 0.5, a scale of 1 and a group at 0.5, the final gain is 0.15.
    const float distanceGain = 1.0f + (attenuation - 1.0f) * blend;
    // A scale above 1 is kept, so it can lift a quiet source; the product below is what gets
    // clamped to 1.
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    mix.gain = unit(unit(source.volume) * scale * distanceGain * groupVolume(source.outputGroup));
    mix.pan = pan * blend;
    return mix;
}

SoundId AudioSystem::startSound(AudioSource& source, AudioClipPtr clip, float volumeScale,
                                bool loop, bool oneShot) {
    if (!clip) return 0;
    const AudioListener* listener = activeListener();
    const bool spatial = source.spatialBlend > 0.0f;
    if (spatial && !listener && !warnedNoListener_) {
        warnedNoListener_ = true;
        Log::warning("no AudioListener in the scene: 3D sounds play unattenuated");
    }
    const Mix mix = mixFor(source, volumeScale, listener);
    const float pitch = sanePitch(source.pitch);
    const glm::vec3 position = source.transform().position();

    VoiceRequest request;
    request.clip = clip;
    request.volume = mix.gain;
    request.pan = mix.pan;
    request.pitch = pitch;
    request.loop = loop;
    request.position = position;
    request.spatial = spatial;
    request.group = source.outputGroup;
    // A refused request is not treated apart: the sound still enters the history and the voice
    // list, and runs for its duration.
    const VoiceId deviceVoice = device_->play(request);

    const Time& t = world_.time();
    PlayedSound& played = history_.add();
    // Assigned field by field, so a reused place keeps its strings' room.
    played.clip = clip->name;
    played.object = source.object().name();
    played.time = t.time;
    played.realTime = t.unscaledTime;
    played.volume = mix.gain;
    played.position = position;
    played.loop = loop;
    played.spatial = spatial;
    played.oneShot = oneShot;
    played.group = source.outputGroup;

    const SoundId id = nextSound_++;
    // A 3 s clip at pitch 2 lasts 1.5 s. The pitch is read once, here; render() remixes gain and
    // pan but leaves the pitch of a running voice alone.
    const float duration = clip->length() / pitch;
    voices_.push_back({id, Ref<AudioSource>(&source), &source, std::move(clip), volumeScale, loop,
                       t.unscaledTime, duration, pitch, deviceVoice, mix.gain, mix.pan});
    return id;
}

void AudioSystem::stopSound(SoundId sound) {
    if (sound == 0) return;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [sound](const Voice& v) { return v.id == sound; });
    if (it == voices_.end()) return;
    device_->stop(it->deviceVoice);
    voices_.erase(it);
}

void AudioSystem::stopSoundsOf(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.owner != &source) return false;
        device_->stop(v.deviceVoice);
        return true;
    });
}

bool AudioSystem::finished(const Voice& v, double now) const {
    return !v.loop && now - v.startRealTime >= static_cast<double>(v.duration);
}

bool AudioSystem::isSourcePlaying(const AudioSource& source) const {
    const double now = world_.time().unscaledTime;
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        // The address alone is not enough, since it may once have belonged to a source now
        // destroyed; v.source has to resolve too.
        return v.owner == &source && v.source && !finished(v, now);
    });
}

float AudioSystem::soundTime(SoundId sound) const {
    if (sound == 0) return 0.0f;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [sound](const Voice& v) { return v.id == sound; });
    if (it == voices_.end()) return 0.0f;
    const double now = world_.time().unscaledTime;
    if (finished(*it, now)) return 0.0f;
    // Elapsed time is scaled by pitch to give the place in the clip: 3 s after the start at pitch
    // 2 is 6 s, which in a 4 s loop is 2 s.
    const double played = (now - it->startRealTime) * it->pitch;
    const double length = it->clip->length();
    if (length <= 0.0) return 0.0f;
    return static_cast<float>(it->loop ? std::fmod(played, length) : std::min(played, length));
}

void AudioSystem::addAwakePlay(AudioSource* source) {
    awakePlays_.emplace_back(source);
}

void AudioSystem::addListener(AudioListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void AudioSystem::removeListener(AudioListener* listener) {
    std::erase(listeners_, listener);
}

void AudioSystem::startAwakePlays() {
    std::vector<Ref<AudioSource>> due;
    // Swapping empties the queue, so sources queued while these start wait for the next call. A
    // source enabled twice may have two entries, but takeAwakePlay() clears its flag at the first,
    // so it starts once.
    due.swap(awakePlays_);
    for (const Ref<AudioSource>& ref : due) {
        AudioSource* s = ref.get();
        if (!s || !s->takeAwakePlay()) continue;
        if (s->playOnAwake && s->clip && s->isActiveAndEnabled()) s->play();
    }
}

void AudioSystem::render() {
    startAwakePlays();
    const double now = world_.time().unscaledTime;
    const AudioListener* listener = activeListener();
    std::erase_if(voices_, [&](Voice& v) {
        const AudioSource* s = v.source.get();
        if (!s || finished(v, now)) {
            device_->stop(v.deviceVoice);
            return true;
        }
        const Mix mix = mixFor(*s, v.volumeScale, listener);
        // Compared with the value last sent, not the last one computed, so a slow fade in steps
        // below the threshold adds up and still gets through.
        if (changed(mix.gain, v.gain)) {
            v.gain = mix.gain;
            device_->setVoiceVolume(v.deviceVoice, v.gain);
        }
        if (changed(mix.pan, v.pan)) {
            v.pan = mix.pan;
            device_->setVoicePan(v.deviceVoice, v.pan);
        }
        return false;
    });
    device_->update(world_.time().unscaledDeltaTime);
}

void AudioSystem::digest(Digest& d) const {
    for (const Voice& v : voices_) {
        d.add(v.clip->name);
        d.add(static_cast<std::int64_t>(v.loop));
        d.add(static_cast<double>(v.gain), 1e-3);
    }
}

}  // namespace engine
