#pragma once
// The on/off picture of an audio switch button.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class sprite_switch : public engine::Component {
    KE_COMPONENT(sprite_switch, engine::Component)

  public:
    // Reached by the names of sound/AudioSwitchNames.h.
    static void bindOperations(engine::Operations<sprite_switch>& ops);

    void start() override { showFor(isMusic); }

    void sprite_swap() { showFor(true); }    // after the music switch flipped
    void sprite_swap2() { showFor(false); }  // after the sound switch flipped

    engine::ObjectRef ON;
    engine::ObjectRef OFF;
    bool isMusic = false;

  private:
    void showFor(bool music);
};
