#pragma once
// Keeps the shared music and sound volumes (0..1) that the menu sounds and sliders use.
#include "engine/core/Component.h"

class GameManager1 : public engine::Component {
    KE_COMPONENT(GameManager1, engine::Component)

  public:
    static inline float music_volume = 0.5f;
    static inline float sound_volume = 0.5f;

    void awake() override;

    float value = 0.0f;  // the music volume it loaded
};

// The stored volume under `key`; a missing one is written as 0.5 first.
float storedVolume(engine::World& world, std::string_view key);
