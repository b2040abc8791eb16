#pragma once
// Loops the level's background voice-overs: one picked at random at once, then one every ten
// seconds in order.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class Sounds_Manager_NEW : public engine::Component {
    KE_COMPONENT(Sounds_Manager_NEW, engine::Component)

  public:
    static constexpr float kGapSeconds = 10.0f;

    void start() override;
    void onDisable() override;

    std::vector<engine::AudioClipPtr> BG_VoiceOvers;
    int counter = 1;

  private:
    engine::Routine voiceOverLoop();
    void playClip(int index);
};
