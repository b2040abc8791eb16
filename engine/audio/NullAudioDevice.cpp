/*
 * Simulates playback without output: play stores a virtual voice and a separate history record,
 * the setters change the voice alone, and update ages voices until they run out. Records therefore
 * keep the volume and pan asked for at the start and outlive their voice. Once a voice has ended
 * or been stopped its id is no longer found, so setters do nothing and getters return 0.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioDevice::play(const VoiceRequest& request) {
    if (!request.clip || request.clip->frames() == 0) return kNoVoice;
    const VoiceId id = nextId_++;
    // A pitch of zero or less counts as 1, which keeps the division below positive. A 3-second
    // clip at pitch 1.5 lasts 2 seconds.
    const float pitch = request.pitch > 0.0f ? request.pitch : 1.0f;
    voices_.push_back(
        {id, request.volume, request.pan, request.clip->length() / pitch, request.loop});
    PlayRecord& r = records_.add();
    // Field by field, so a reused place keeps its strings' room.
    r.clip = request.clip->name;
    r.volume = request.volume;
    r.position = request.position;
    r.loop = request.loop;
    r.spatial = request.spatial;
    r.group = request.group;
    r.pan = request.pan;
    r.voice = id;
    return id;
}

void NullAudioDevice::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::stopAll() {
    voices_.clear();
}

void NullAudioDevice::setVoiceVolume(VoiceId voice, float volume) {
    if (Voice* v = findVoice(voice)) v->volume = volume;
}

void NullAudioDevice::setVoicePan(VoiceId voice, float pan) {
    if (Voice* v = findVoice(voice)) v->pan = pan;
}

bool NullAudioDevice::isPlaying(VoiceId voice) const {
    return findVoice(voice) != nullptr;
}

float NullAudioDevice::voiceVolume(VoiceId voice) const {
    const Voice* v = findVoice(voice);
    return v ? v->volume : 0.0f;
}

float NullAudioDevice::voicePan(VoiceId voice) const {
    const Voice* v = findVoice(voice);
    return v ? v->pan : 0.0f;
}

void NullAudioDevice::update(float realSeconds) {
    for (Voice& v : voices_) {
        // With a 1-second voice and 0.5-second frames, the first update adds nothing and the third
        // removes the voice.
        if (v.fresh) {
            v.fresh = false;
            continue;
        }
        v.elapsed += std::max(0.0f, realSeconds);
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.elapsed >= v.duration; });
}

const NullAudioDevice::Voice* NullAudioDevice::findVoice(VoiceId id) const {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

NullAudioDevice::Voice* NullAudioDevice::findVoice(VoiceId id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine
