#pragma once
// The lock badge of one weapon, as characters_lock_unlock is for a fighter: weapon 1 is
// owned from the first launch.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class guns : public engine::Component {
    KE_COMPONENT(guns, engine::Component)

  public:
    int this_weapon_no = 1;
    engine::ObjectRef locked_obj;
    engine::ObjectRef unlocked_obj;

    void awake() override;
    void onEnable() override;
};
