/*
 * Enabling rewinds the timer and re-arms the cue; update adds up frame time, so a zero delay plays
 * at the first update.
 */
#include "game/effects/SoundCue.h"

#include "engine/core/World.h"
#include "sound/GlobalAudioPlayer.h"

void SoundCue::onEnable() {
    age_ = 0.0f;
    played_ = false;
}

void SoundCue::update() {
    if (played_) return;
    age_ += world().time().deltaTime;
    if (age_ < delay) return;
    played_ = true;
    GlobalAudioPlayer::PlaySFXAtPosition(sound, transform().position());
}
