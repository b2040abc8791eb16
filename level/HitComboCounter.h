#pragma once
// The hit and combo counter of the HUD: every blow that takes hit points off an enemy counts,
// blows that follow each other within `chainSeconds` make a combo, and a blow the fighter
// takes ends it. The count pops up at each hit and fades once the chain is over; long chains
// earn a word of praise.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

class HitComboCounter : public engine::Component {
    KE_COMPONENT(HitComboCounter, engine::Component)

  public:
    float chainSeconds = 1.6f;  // game seconds between two blows of one combo
    float fadeSeconds = 0.5f;
    engine::ObjectRef counter;  // shown while a combo runs
    engine::Ref<engine::Label> hits_text;
    engine::Ref<engine::Label> praise_text;  // "GREAT!", "AWESOME!" as the chain grows

    int hits() const { return hits_; }
    int totalHits() const { return total_; }
    int bestCombo() const { return best_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

  private:
    void onHealthChange(float fraction, engine::SceneObject* unit);
    void landed();
    void broken();
    // The last health seen of the few units in the fight, so a refresh is not a hit.
    struct Seen {
        std::uint64_t unit = 0;
        float fraction = 1.0f;
    };
    float lastFraction(std::uint64_t unit, float now);

    std::array<Seen, 16> seen_{};
    std::size_t nextSlot_ = 0;
    int hits_ = 0;
    int total_ = 0;
    int best_ = 0;
    double lastHitAt_ = -100.0;
    float pop_ = 0.0f;  // 1 at a hit, easing back to 0
    int praised_ = 0;   // the chain length last praised
};
