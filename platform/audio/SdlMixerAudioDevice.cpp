/*
 * Plays engine clips through SDL_mixer channels, tracking them as voices with ids of their own.
 * play converts the clip to a cached chunk, finds a channel, sets its volume and pan, and starts
 * it. Channels are reused, so channelVoice_ records which voice last took each one, and later
 * calls check it before touching a channel. update drops finished voices and then the chunks
 * nobody needs. Voices point into chunks_, so a chunk has to outlive the voices that use it.
 */
#include "platform/audio/SdlMixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "platform/audio/ClipConversion.h"

namespace platform {
namespace {

// SDL_mixer has one output per process.
bool g_open = false;

// Rounds pitch to hundredths so near-equal pitches share one converted chunk: 1.004 gives 100 and
// 1.006 gives 101.
int pitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100.0f));
}

// Turns a gain into the 0 to 255 level that Mix_SetPanning takes; 0.5 becomes 128.
std::uint8_t panLevel(float gain) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::open(const SdlMixerOptions& options) {
    if (g_open) {
        engine::Log::error("sound is off: the audio output is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::warning(std::string("sound is off: no audio output (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.chunkSize) != 0) {
        engine::Log::warning(std::string("sound is off: the audio output did not open (") +
                             Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The output may run at another rate or channel count than requested, so the actual values are
    // queried and used for every conversion. From here on, a failure must undo both the mixer and
    // the SDL subsystem.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1) {
        engine::Log::warning("sound is off: the audio output has a sample format we cannot feed");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Set only once every step has succeeded, so a failed attempt can be repeated; the destructor
    // clears it again.
    g_open = true;
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(options, rate, channels));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(const SdlMixerOptions& options, int rate, int channels)
    : options_(options), rate_(rate), channels_(channels) {
    // Guarantees at least one voice and a ceiling no lower than the starting count: 0 and 0 become
    // 1 and 1.
    options_.voices = std::max(1, options_.voices);
    options_.maxVoices = std::max(options_.voices, options_.maxVoices);
    // Indexed by mixer channel and sized by the number the mixer actually allocated.
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(options_.voices)),
                         engine::kNoVoice);
}

// Playback halts before the chunks are freed, and the chunks are freed while the mixer is still
// open. The sample buffers go last, with their cache entries.
SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& c : chunks_)
        Mix_FreeChunk(c->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

SdlMixerAudioDevice::CachedChunk* SdlMixerAudioDevice::chunkFor(const engine::AudioClipPtr& clip,
                                                                float pitch) {
    const int key = pitchKey(pitch);
    for (auto& c : chunks_) {
        // The address alone is not enough, because a new clip can be allocated where a destroyed
        // one was. Locking the weak reference confirms it is the same living clip.
        if (c->key == clip.get() && c->pitchKey == key && c->clip.lock() == clip) return c.get();
    }
    auto made = std::make_unique<CachedChunk>();
    made->key = clip.get();
    made->clip = clip;
    made->pitchKey = key;
    // Converts at the rounded pitch, not the requested one, so the result fits every request that
    // shares the key.
    made->pcm = convertClip(*clip, static_cast<float>(key) / 100.0f, rate_, channels_);
    if (made->pcm.empty()) return nullptr;
    // Mix_QuickLoad_RAW does not copy the samples, so pcm must stay unchanged for as long as the
    // chunk exists. The entry lives on the heap, so growth of chunks_ moves neither it nor its
    // buffer.
    made->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made->pcm.data()),
                                    static_cast<Uint32>(made->pcm.size() * sizeof(std::int16_t)));
    if (!made->chunk) {
        engine::Log::error("sound '" + clip->name + "' could not be prepared: " + Mix_GetError());
        return nullptr;
    }
    chunks_.push_back(std::move(made));
    return chunks_.back().get();
}

// Takes the lowest idle channel, or doubles the pool up to maxVoices when all are busy. Starting
// from 16 with a limit of 40, it grows to 32, then 40, and then returns -1. After growth, the old
// size is the index of the first new channel.
int SdlMixerAudioDevice::freeChannel() {
    for (std::size_t c = 0; c < channelVoice_.size(); ++c) {
        if (!Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    }
    const int have = static_cast<int>(channelVoice_.size());
    if (have >= options_.maxVoices) return -1;
    const int now = Mix_AllocateChannels(std::min(options_.maxVoices, have * 2));
    channelVoice_.resize(static_cast<std::size_t>(now), engine::kNoVoice);
    return now > have ? have : -1;
}

engine::VoiceId SdlMixerAudioDevice::play(const engine::VoiceRequest& request) {
    if (!request.clip || request.clip->frames() == 0) return engine::kNoVoice;
    // Ended voices are removed before their channels can be given to the new sound.
    forgetEndedVoices();
    const CachedChunk* chunk = chunkFor(request.clip, request.pitch);
    if (!chunk) return engine::kNoVoice;
    const int channel = freeChannel();
    if (channel < 0) {
        if (!warnedFull_) {
            warnedFull_ = true;
            engine::Log::warning("every sound channel is busy: new sounds are dropped");
        }
        return engine::kNoVoice;
    }
    Voice voice{nextId_++, channel, request.volume, request.pan, chunk};
    channelVoice_[static_cast<std::size_t>(channel)] = voice.id;
    // Gain and pan go on before the channel starts so no sample plays at the old settings.
    applyVolume(voice);
    applyPan(voice);
    // A loop count of -1 repeats until halted, and 0 plays once.
    if (Mix_PlayChannel(channel, chunk->chunk, request.loop ? -1 : 0) < 0) {
        engine::Log::error("sound '" + request.clip->name + "' did not start: " + Mix_GetError());
        // Gives the channel back; the voice was not yet added to voices_, so nothing else needs
        // undoing.
        channelVoice_[static_cast<std::size_t>(channel)] = engine::kNoVoice;
        return engine::kNoVoice;
    }
    voices_.push_back(voice);
    return voice.id;
}

void SdlMixerAudioDevice::stop(engine::VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    // If a newer voice has taken the channel, halting it would cut off the wrong sound, so only
    // the record is removed.
    if (channelVoice_[static_cast<std::size_t>(it->channel)] == voice) {
        Mix_HaltChannel(it->channel);
        channelVoice_[static_cast<std::size_t>(it->channel)] = engine::kNoVoice;
    }
    voices_.erase(it);
}

void SdlMixerAudioDevice::stopAll() {
    Mix_HaltChannel(-1);
    voices_.clear();
    std::fill(channelVoice_.begin(), channelVoice_.end(), engine::kNoVoice);
}

void SdlMixerAudioDevice::setVoiceVolume(engine::VoiceId voice, float volume) {
    if (Voice* v = findVoice(voice)) {
        v->volume = volume;
        if (sounding(*v)) applyVolume(*v);
    }
}

void SdlMixerAudioDevice::setVoicePan(engine::VoiceId voice, float pan) {
    if (Voice* v = findVoice(voice)) {
        v->pan = pan;
        if (sounding(*v)) applyPan(*v);
    }
}

bool SdlMixerAudioDevice::isPlaying(engine::VoiceId voice) const {
    const Voice* v = findVoice(voice);
    return v && sounding(*v);
}

std::size_t SdlMixerAudioDevice::playingCount() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(),
                                                  [this](const Voice& v) { return sounding(v); }));
}

void SdlMixerAudioDevice::setMasterVolume(float volume) {
    // A value that is not finite mutes the output. Sounding voices are updated at once, while
    // later ones pick the level up in play.
    masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    for (const Voice& v : voices_) {
        if (sounding(v)) applyVolume(v);
    }
}

void SdlMixerAudioDevice::update(float /*realSeconds*/) {
    // Ended voices go first, so a chunk they were the last to use can be released in the same
    // call.
    forgetEndedVoices();
    releaseUnusedChunks();
}

void SdlMixerAudioDevice::setPaused(bool paused) {
    if (paused) {
        // Mix_Playing still reports paused channels as playing, so their voices survive update and
        // their channels are not reused.
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlMixerAudioDevice::applyVolume(const Voice& v) const {
    const float gain = std::isfinite(v.volume) ? std::clamp(v.volume, 0.0f, 1.0f) : 0.0f;
    // Voice and master gain multiply: 0.5 and 0.5 on the mixer's scale of 128 give 32.
    Mix_Volume(v.channel, static_cast<int>(std::lround(gain * masterVolume_ * MIX_MAX_VOLUME)));
}

void SdlMixerAudioDevice::applyPan(const Voice& v) const {
    // Balance needs two sides, so a mono output ignores pan. A pan of 0.25 lowers the left to 191
    // and leaves the right at 255.
    if (channels_ < 2) return;
    const float pan = std::isfinite(v.pan) ? std::clamp(v.pan, -1.0f, 1.0f) : 0.0f;
    // Balance rather than constant power: a centred sound plays at full level on both sides.
    Mix_SetPanning(v.channel, panLevel(pan > 0.0f ? 1.0f - pan : 1.0f),
                   panLevel(pan < 0.0f ? 1.0f + pan : 1.0f));
}

SdlMixerAudioDevice::Voice* SdlMixerAudioDevice::findVoice(engine::VoiceId id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const SdlMixerAudioDevice::Voice* SdlMixerAudioDevice::findVoice(engine::VoiceId id) const {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

bool SdlMixerAudioDevice::sounding(const Voice& v) const {
    // Both tests are needed: the channel may have passed to another voice, or may still carry this
    // id after the sound has ended.
    return channelVoice_[static_cast<std::size_t>(v.channel)] == v.id && Mix_Playing(v.channel);
}

void SdlMixerAudioDevice::forgetEndedVoices() {
    std::erase_if(voices_, [this](const Voice& v) { return !sounding(v); });
}

void SdlMixerAudioDevice::releaseUnusedChunks() {
    std::erase_if(chunks_, [this](const std::unique_ptr<CachedChunk>& c) {
        // A chunk is kept while its clip lives, ready for replay, and beyond that while a voice
        // still uses it, because the mixer reads directly from its samples.
        if (!c->clip.expired()) return false;
        const bool inUse = std::any_of(voices_.begin(), voices_.end(),
                                       [&](const Voice& v) { return v.chunk == c.get(); });
        if (inUse) return false;
        Mix_FreeChunk(c->chunk);
        return true;
    });
}

bool installSdlMixerAudio(engine::AudioSystem& audio, const SdlMixerOptions& options) {
    std::unique_ptr<SdlMixerAudioDevice> device = SdlMixerAudioDevice::open(options);
    // On failure the audio system keeps the device it already had.
    if (!device) return false;
    audio.setDevice(std::move(device));
    return true;
}

}  // namespace platform
