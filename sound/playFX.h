/*
 * Gives each menu or announcer sound a method without parameters, so it can be bound as an
 * operation. Most pass their clip and a fixed volume straight to playOnce; the killed sound first
 * draws from a list.
 */
#pragma once
// The menu and announcer sounds, played on the main camera's own source. Silent while the
// shared sound volume is at 0.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class playFX : public engine::Component {
    KE_COMPONENT(playFX, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        // A name here is reachable only once bindOperations pairs it with its method, so a new
        // sound needs both.
        KE_NAME(Click);
        KE_NAME(back_press);
        KE_NAME(buy_press);
        KE_NAME(play_btn_pressed);
        KE_NAME(play_air_strike_sound);
        KE_NAME(play_request_air_strike);
        KE_NAME(play_open_fire_sound);
        KE_NAME(play_mission_accomplish_sound);
        KE_NAME(play_under_heavy_fire);
        KE_NAME(play_player_killed_sound);
    };
    static void bindOperations(engine::Operations<playFX>& ops);

    void Click() { playOnce(click, 0.3f); }
    void back_press() { playOnce(back_btn_sound, 0.8f); }
    void buy_press() { playOnce(buy_btn_sound, 0.8f); }
    void play_btn_pressed() { playOnce(play_sound, 0.3f); }
    void play_air_strike_sound() { playOnce(air_strike_sound, 1.0f); }
    void play_request_air_strike() { playOnce(request_air_strike, 1.0f); }
    void play_open_fire_sound() { playOnce(open_fire, 1.0f); }
    void play_mission_accomplish_sound() { playOnce(mission_accomplish, 1.0f); }
    void play_under_heavy_fire() { playOnce(under_heavy_fire, 1.0f); }
    void play_player_killed_sound();

    // A clip left unset makes its operation silent, as playOnce returns on null.
    engine::AudioClipPtr click, back_btn_sound, buy_btn_sound, play_sound, air_strike_sound,
        request_air_strike, open_fire, mission_accomplish, under_heavy_fire;
    // One entry is drawn per call; an empty entry, when drawn, plays nothing.
    std::vector<engine::AudioClipPtr> player_killed;

  private:
    void playOnce(const engine::AudioClipPtr& clip, float volume);
};
