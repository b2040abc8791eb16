#include "sound/playFX.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "sound/GameManager1.h"

void playFX::playOnce(const engine::AudioClipPtr& clip, float volume) {
    if (GameManager1::sound_volume <= 0.0f || !clip) return;
    auto* source = object().getComponent<engine::AudioSource>();
    if (!source) source = object().addComponent<engine::AudioSource>();
    source->playOneShot(clip, volume);
}

void playFX::play_player_killed_sound() {
    if (player_killed.empty()) return;
    // Drawn even when the volume is 0, so a seeded run draws the same numbers either way.
    const int pick = engine::Random::range(0, static_cast<int>(player_killed.size()));
    playOnce(player_killed[static_cast<std::size_t>(pick)], 1.0f);
}
