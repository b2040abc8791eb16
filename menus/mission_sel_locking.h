#pragma once
// The three mission badges: a mission is open once the levels before it are all unlocked.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class mission_sel_locking : public engine::Component {
    KE_COMPONENT(mission_sel_locking, engine::Component)

  public:
    static constexpr int kMissions = 3;
    std::array<engine::ObjectRef, kMissions> mission_unlocked;
    std::array<engine::ObjectRef, kMissions> mission_locked;

    void onEnable() override;
};
