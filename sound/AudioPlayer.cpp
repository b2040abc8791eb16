/*
 * Plays sounds from a list of named items, in three ways: as one-shots on the player's own source,
 * as 3D sounds on objects placed in the scene, or as looping music on a new object. Waking
 * registers the player with GlobalAudioPlayer, through which other code reaches it. Finished 3D
 * sounds are pooled: playSFXAtPosition takes an object from soundObjectFor and notes when its clip
 * ends, and update() puts it to rest after that, free for the next sound.
 */
#include "sound/AudioPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "progression/GameSettings.h"
#include "sound/GlobalAudioPlayer.h"
#include "sound/music_sound_on_off.h"

void AudioPlayer::awake() {
    // The player that wakes last takes over the registration.
    GlobalAudioPlayer::audioPlayer.reset(this);
    source();
    // Without saved settings both volumes keep the values they already have.
    if (std::optional<GameSettings> settings = GameSettings::load(world())) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

void AudioPlayer::update() {
    const double now = world().time().time;
    // An entry whose object is already gone is only marked as resting here; soundObjectFor drops
    // it from the list on its next call.
    for (KeptSound& k : kept_) {
        if (!k.playing || now < k.endsAt) continue;
        k.playing = false;
        if (engine::AudioSource* s = k.source.get()) s->object().setActive(false);
    }
}

void AudioPlayer::onDestroy() {
    // Another player may have registered since, and its registration must survive this one's end.
    if (GlobalAudioPlayer::audioPlayer.get() == this) GlobalAudioPlayer::audioPlayer.reset();
}

engine::AudioSource* AudioPlayer::source() {
    // The found or added source is cached, and looked up again only if the reference has gone
    // empty. A source already on the object keeps its own playOnAwake.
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
    // Read from the store on every call, so a flipped switch counts from the next sound on.
    return isMutedBySwitch(world(), false);
}

// Returns null for an item without clips, and also when the drawn entry is itself empty; callers
// must check.
engine::AudioClipPtr AudioPlayer::randomClip(const AudioItem& item) {
    if (item.clip.empty()) return nullptr;
    return item.clip[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(item.clip.size())))];
}

void AudioPlayer::logMissing(std::string_view name) {
    engine::Log::warning("no sfx found with name: " + std::string(name));
}

// Every item of that name plays, not just the first, each with a clip of its own.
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

void AudioPlayer::playSFXAtPosition(std::string_view name, glm::vec3 position,
                                    engine::SceneObject* parent) {
    if (soundMuted()) return;
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        const float now = static_cast<float>(world().time().time);
        // With a gap of 0.5 s and a last play at 10.0, a call at 10.3 is dropped without a log and
        // one at 10.5 plays. The initial lowest float makes the first call pass.
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;
        engine::AudioClipPtr clip = randomClip(item);
        if (!clip) break;
        // Noted only once a clip is in hand, so a failed attempt does not start the gap.
        item.lastTimePlayed = now;
        const auto [s, kept] = soundObjectFor(name, parent, item.loop);
        s->transform().setPosition(position);
        s->clip = clip;
        s->spatialBlend = 1.0f;
        s->minDistance = kSpatialMinDistance;
        s->volume = sfxVolume;
        // Takes the mixer group of the player's own source, so 3D sounds are turned down together
        // with the flat ones.
        s->outputGroup = source()->outputGroup;
        s->loop = item.loop;
        s->play();
        // A loop has no end to schedule: it is neither pooled nor destroyed here.
        if (item.loop) return;
        if (kept) {
            // A 1.5 s clip started at game time 20 ends at 21.5; the first update() at or after
            // that rests the object.
            kept->endsAt = world().time().time + clip->length();
            kept->playing = true;
        } else {
            world().destroy(&s->object(), clip->length());
        }
        return;
    }
    logMissing(name);
}

// Finds or creates the object for one 3D sound. The returned place points into kept_, so it is
// good only until the next call, whose clean-up may shift the entries.
AudioPlayer::SoundObject AudioPlayer::soundObjectFor(std::string_view name,
                                                     engine::SceneObject* parent, bool loop) {
    // Kept objects whose parent went are gone with it.
    std::erase_if(kept_, [](const KeptSound& k) { return !k.source; });
    if (!loop) {
        // A resting object of the same sound first, so it keeps its name; else any resting one.
        KeptSound* pick = nullptr;
        for (KeptSound& k : kept_) {
            if (k.playing) continue;
            if (!pick) pick = &k;
            if (k.source->object().name() == name) {
                pick = &k;
                break;
            }
        }
        if (pick) {
            engine::AudioSource* s = pick->source.get();
            engine::SceneObject& o = s->object();
            if (o.name() != name) o.setName(name);
            if (o.transform().parent() != (parent ? &parent->transform() : nullptr))
                o.transform().setParent(parent ? &parent->transform() : nullptr);
            // Only what a fresh source would differ in: the caller sets the rest.
            const engine::AudioSource fresh;
            s->mute = fresh.mute;
            s->maxDistance = fresh.maxDistance;
            s->rolloffMode = fresh.rolloffMode;
            s->pitch = fresh.pitch;
            // Woken only after the leftovers of its previous sound are reset.
            o.setActive(true);
            return {s, pick};
        }
    }
    engine::SceneObject* sound = world().createObject(std::string(name), parent);
    auto* s = sound->addComponent<engine::AudioSource>();
    s->playOnAwake = false;
    // A null place tells the caller that update() will not look after this object.
    if (loop || kept_.size() >= kMaxKeptSounds) return {s, nullptr};
    // Room for every kept one at once, so the places handed out never move.
    if (kept_.capacity() < kMaxKeptSounds) kept_.reserve(kMaxKeptSounds);
    // Enters as resting; the caller must mark it playing at once, or the next sound could take it.
    kept_.push_back({engine::Ref<engine::AudioSource>(s), 0.0, false});
    return {s, &kept_.back()};
}

// Without a given parent the sound hangs under the topmost ancestor of the player.
void AudioPlayer::playSFXAtPosition(std::string_view name, glm::vec3 position) {
    playSFXAtPosition(name, position, &transform().root()->object());
}

void AudioPlayer::playMusic(const std::string& name) {
    engine::SceneObject* music = world().createObject("Music");
    auto* s = music->addComponent<engine::AudioSource>();
    s->playOnAwake = false;
    for (const AudioItem& item : AudioList) {
        // Music uses the item's first clip, never a random one.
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
