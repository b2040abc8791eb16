#pragma once
// The clip size of a weapon as a row of pips, one per level from the stored
// "weapon_<n>_clipsize", with the next level's price beside its buy button. The buy itself is
// the upgrade bar's (an inventory of the stat "clipsize" next to it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

class clip_size_controller : public engine::Component {
    KE_COMPONENT(clip_size_controller, engine::Component)

  public:
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    std::vector<engine::ObjectRef> blips;
    std::vector<int> upgrade_prices;
    engine::ObjectRef upgrade_btn;
    engine::Ref<engine::Label> upgrade_price_text;

    void awake() override;
    void onEnable() override;
};
