/*
 * Registers the listener with the audio system while it is enabled, with a new order number at
 * each enabling so the latest can win.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::onEnable() {
    AudioSystem& audio = world().system<AudioSystem>();
    enableOrder_ = audio.nextListenerOrder();
    audio.addListener(this);
}

void AudioListener::onDisable() {
    if (AudioSystem* audio = world().service<AudioSystem>()) audio->removeListener(this);
}

}  // namespace engine
