#pragma once
// The level buttons of the menu's level selection, each time the list opens: levels 1 to the
// stored "levels_unlocked" take a tap and start their level, the rest show a padlock, and the
// newest open level glows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class UnlockedLevelList : public engine::Component {
    KE_COMPONENT(UnlockedLevelList, engine::Component)

  public:
    void onEnable() override;
    void update() override;

    std::vector<engine::ObjectRef> buttons;  // by level number; entry 0 stays empty

  private:
    engine::ObjectRef newest_;
    float pulse_ = 0.0f;
};
