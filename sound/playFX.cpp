/*
 * Plays the menu and announcer clips as one-shots through playOnce, which holds the checks they
 * share. The operations bound here let buttons and messages trigger them by name.
 */
#include "sound/playFX.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "sound/GameManager1.h"

void playFX::playOnce(const engine::AudioClipPtr& clip, float volume) {
    // The shared volume acts only as a gate: at 0.2 a clip still plays at the volume passed in.
    if (GameManager1::sound_volume <= 0.0f || !clip) return;
    auto* source = object().getComponent<engine::AudioSource>();
    // A source added here stays on the object, so later calls find it.
    if (!source) source = object().addComponent<engine::AudioSource>();
    source->playOneShot(clip, volume);
}

void playFX::play_player_killed_sound() {
    // An empty list has no index to draw, so this must come before the pick.
    if (player_killed.empty()) return;
    // Drawn even when the volume is 0, so a seeded run draws the same numbers either way.
    const int pick = engine::Random::range(0, static_cast<int>(player_killed.size()));
    playOnce(player_killed[static_cast<std::size_t>(pick)], 1.0f);
}

void playFX::bindOperations(engine::Operations<playFX>& ops) {
    ops.bind<&playFX::Click>(Op::Click);
    ops.bind<&playFX::back_press>(Op::back_press);
    ops.bind<&playFX::buy_press>(Op::buy_press);
    ops.bind<&playFX::play_btn_pressed>(Op::play_btn_pressed);
    ops.bind<&playFX::play_air_strike_sound>(Op::play_air_strike_sound);
    ops.bind<&playFX::play_request_air_strike>(Op::play_request_air_strike);
    ops.bind<&playFX::play_open_fire_sound>(Op::play_open_fire_sound);
    ops.bind<&playFX::play_mission_accomplish_sound>(Op::play_mission_accomplish_sound);
    ops.bind<&playFX::play_under_heavy_fire>(Op::play_under_heavy_fire);
    ops.bind<&playFX::play_player_killed_sound>(Op::play_player_killed_sound);
}
