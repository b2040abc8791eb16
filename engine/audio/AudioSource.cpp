/*
 * Turns the calls and the enabled state of a source into sounds in the world's AudioSystem. main_
 * holds the id of the sound begun by play(); one-shots leave no id behind and are ended through
 * stop(), which ends all sounds of this source. A play on enable is only queued: its flag stays
 * set until the audio system takes it, or play() or stop() clears it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::bindOperations(Operations<AudioSource>& ops) {
    ops.bind<&AudioSource::play>(Op::Play);
    ops.bind<&AudioSource::stop>(Op::Stop);
}

void AudioSource::play() {
    awakePlayPending_ = false;
    AudioSystem& audio = world().system<AudioSystem>();
    audio.stopSound(main_);
    // Cleared before the early returns, so time() gives 0 when nothing new is started.
    main_ = 0;
    if (!isActiveAndEnabled()) return;
    if (!clip) {
        Log::warning("AudioSource on '" + object().name() + "' has no clip to play");
        return;
    }
    main_ = audio.startSound(*this, clip, 1.0f, loop, false);
}

void AudioSource::playOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    if (!oneShot) {
        Log::warning("AudioSource on '" + object().name() + "' was given no clip to play once");
        return;
    }
    world().system<AudioSystem>().startSound(*this, std::move(oneShot), volumeScale, false, true);
}

void AudioSource::stop() {
    awakePlayPending_ = false;
    main_ = 0;
    if (AudioSystem* audio = world().service<AudioSystem>()) audio->stopSoundsOf(*this);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = world().service<AudioSystem>();
    return audio && audio->isSourcePlaying(*this);
}

float AudioSource::time() const {
    const AudioSystem* audio = world().service<AudioSystem>();
    return audio ? audio->soundTime(main_) : 0.0f;
}

void AudioSource::onEnable() {
    if (!playOnAwake) return;
    // Fields are often filled in right after the component is added, so the clip is
    // looked at when the audio system next mixes rather than now.
    awakePlayPending_ = true;
    world().system<AudioSystem>().addAwakePlay(this);
}

void AudioSource::onDisable() {
    // Also clears the awake flag, so a source disabled before the next mix stays silent although
    // its queue entry remains.
    stop();
}

bool AudioSource::takeAwakePlay() {
    const bool pending = awakePlayPending_;
    awakePlayPending_ = false;
    return pending;
}

}  // namespace engine
