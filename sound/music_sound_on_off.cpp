/*
 * Copies a stored mute switch onto the object's audio source, and can swap that source over to the
 * victory tune.
 */
#include "sound/music_sound_on_off.h"

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"

bool isMutedBySwitch(engine::World& world, bool music) {
    // Only the exact text "yes" mutes; any other value leaves the sound on.
    return engine::settings(world).getString(music ? StoredKeys::Music : StoredKeys::Sound) ==
           "yes";
}

engine::AudioSource* music_sound_on_off::source() {
    // While no source is found the lookup repeats, so one added later is picked up.
    if (!source_) source_.reset(object().getComponent<engine::AudioSource>());
    return source_.get();
}

void music_sound_on_off::apply() {
    if (engine::AudioSource* s = source()) s->mute = isMutedBySwitch(world(), isMusic);
}

void music_sound_on_off::stop_ingame_play_vic() {
    engine::AudioSource* s = source();
    if (!isMusic || !s || !victory_sound) return;
    s->clip = victory_sound;
    s->loop = false;
    s->play();
}

void music_sound_on_off::bindOperations(engine::Operations<music_sound_on_off>& ops) {
    ops.bind<&music_sound_on_off::stop_ingame_play_vic>(Op::stop_ingame_play_vic);
}
