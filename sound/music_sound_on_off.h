#pragma once
// Mutes its object's audio source while the stored switch says so ("Music" for a music
// source, "Sound" otherwise). Checked every frame, so a toggle reaches every source at once.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class music_sound_on_off : public engine::Component {
    KE_COMPONENT(music_sound_on_off, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(stop_ingame_play_vic);
    };
    static void bindOperations(engine::Operations<music_sound_on_off>& ops);

    void awake() override { apply(); }
    void onEnable() override { apply(); }
    void start() override { apply(); }
    void update() override { apply(); }

    // At the level's end a music source plays the victory tune once.
    void stop_ingame_play_vic();

    bool isMusic = false;
    engine::AudioClipPtr victory_sound;

  private:
    void apply();
    engine::AudioSource* source();

    engine::Ref<engine::AudioSource> source_;
};

// Whether the stored switch ("Music" or "Sound") says muted.
bool isMutedBySwitch(engine::World& world, bool music);
