#include "sound/AudioPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "progression/GameSettings.h"
#include "sound/GlobalAudioPlayer.h"
#include "sound/music_sound_on_off.h"

void AudioPlayer::awake() {
    GlobalAudioPlayer::audioPlayer.reset(this);
    source();
    if (std::optional<GameSettings> settings = GameSettings::load(world())) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

void AudioPlayer::onDestroy() {
    if (GlobalAudioPlayer::audioPlayer.get() == this) GlobalAudioPlayer::audioPlayer.reset();
}

engine::AudioSource* AudioPlayer::source() {
    if (!source_) {
        auto* s = object().getComponent<engine::AudioSource>();
        if (!s) {
            s = object().addComponent<engine::AudioSource>();
            s->playOnAwake = false;
        }
        source_.reset(s);
    }
    return source_.get();
}

bool AudioPlayer::soundMuted() {
    return isMutedBySwitch(world(), false);
}

engine::AudioClipPtr AudioPlayer::randomClip(const AudioItem& item) {
    if (item.clip.empty()) return nullptr;
    return item.clip[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(item.clip.size())))];
}

void AudioPlayer::logMissing(const std::string& name) {
    engine::Log::warning("no sfx found with name: " + name);
}

void AudioPlayer::playSFX(const std::string& name) {
    bool played = false;
    if (!soundMuted()) {
        for (const AudioItem& item : AudioList) {
            if (item.name != name) continue;
            engine::AudioClipPtr clip = randomClip(item);
            if (!clip) continue;
            engine::AudioSource* s = source();
            s->volume = sfxVolume;
            s->loop = item.loop;
            s->playOneShot(clip);
            played = true;
        }
    }
    if (!played) logMissing(name);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, glm::vec3 position,
                                    engine::SceneObject* parent) {
    if (soundMuted()) return;
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        const float now = static_cast<float>(world().time().time);
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;
        engine::AudioClipPtr clip = randomClip(item);
        if (!clip) break;
        item.lastTimePlayed = now;
        engine::SceneObject* sound = world().createObject(name, parent);
        sound->transform().setPosition(position);
        auto* s = sound->addComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
        s->spatialBlend = 1.0f;
        s->minDistance = kSpatialMinDistance;
        s->volume = sfxVolume;
        s->outputGroup = source()->outputGroup;
        s->loop = item.loop;
        s->play();
        if (!item.loop) world().destroy(sound, clip->length());
        return;
    }
    logMissing(name);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, glm::vec3 position) {
    playSFXAtPosition(name, position, &transform().root()->object());
}

void AudioPlayer::playMusic(const std::string& name) {
    engine::SceneObject* music = world().createObject("Music");
    auto* s = music->addComponent<engine::AudioSource>();
    s->playOnAwake = false;
    for (const AudioItem& item : AudioList) {
        if (item.name != name || item.clip.empty() || !item.clip.front()) continue;
        s->clip = item.clip.front();
        s->loop = true;
        s->volume = musicVolume;
        s->play();
    }
}

void AudioPlayer::bindOperations(engine::Operations<AudioPlayer>& ops) {
    ops.bind<&AudioPlayer::playSFX>(Op::playSFX);
    ops.bind<&AudioPlayer::playMusic>(Op::playMusic);
}
