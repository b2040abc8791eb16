#pragma once
// The level buttons of the shown mission: levels 1 to the stored "levels_unlocked" playable,
// the rest locked, the newest one highlighted (its animator bool "unlocked"). From 21
// unlocked levels on, every button of the first mission is playable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Name.h"

class level_selection_locking : public engine::Component {
    KE_COMPONENT(level_selection_locking, engine::Component)

  public:
    struct Param {
        KE_NAME(unlocked);  // the newest level's highlight
    };

    std::vector<engine::ObjectRef> unlocked_levels;  // by level number 1..21; 0 unused
    std::vector<engine::ObjectRef> locked_levels;    // by level number 1..21; 0 unused
    int levels_unlocked = 1;
    int mission_selected = 0;

    void onEnable() override;
    // How many buttons of mission `mission` are playable with `unlocked` levels open.
    static int playableInMission(int unlocked, int mission);
};
