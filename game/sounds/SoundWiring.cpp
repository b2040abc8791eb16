/*
 * Copies clips from the sound catalogue into the public fields of the sound components. A clip is
 * looked up by a role string that matches its field's name, except that the voiceOvers role fills
 * BG_VoiceOvers. The player_killed and voiceOvers roles go through roleClips, the others through
 * roleClip. The functions share no state and can run in any order.
 */
#include "game/sounds/SoundWiring.h"

#include "game/sounds/SoundCatalogue.h"
#include "sound/Sounds_Manager_NEW.h"
#include "sound/music_sound_on_off.h"
#include "sound/playFX.h"

void wireMenuSounds(playFX& fx, const SoundCatalogue& catalogue) {
    fx.click = catalogue.roleClip("click");
    fx.back_btn_sound = catalogue.roleClip("back_btn_sound");
    fx.buy_btn_sound = catalogue.roleClip("buy_btn_sound");
    fx.play_sound = catalogue.roleClip("play_sound");
    fx.air_strike_sound = catalogue.roleClip("air_strike_sound");
    fx.request_air_strike = catalogue.roleClip("request_air_strike");
    fx.open_fire = catalogue.roleClip("open_fire");
    fx.mission_accomplish = catalogue.roleClip("mission_accomplish");
    fx.under_heavy_fire = catalogue.roleClip("under_heavy_fire");
    fx.player_killed = catalogue.roleClips("player_killed");
}

void wireVoiceOvers(Sounds_Manager_NEW& voiceOvers, const SoundCatalogue& catalogue) {
    voiceOvers.BG_VoiceOvers = catalogue.roleClips("voiceOvers");
}

void wireVictoryTune(music_sound_on_off& music, const SoundCatalogue& catalogue) {
    music.victory_sound = catalogue.roleClip("victory_sound");
}
