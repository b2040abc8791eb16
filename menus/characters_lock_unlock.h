#pragma once
// The lock badge of one fighter: its locked look (with the buy control) or its owned look
// (with the select control), from the stored "characters_unlocked_" key. Fighter 1 is owned
// from the first launch.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class characters_lock_unlock : public engine::Component {
    KE_COMPONENT(characters_lock_unlock, engine::Component)

  public:
    int this_character_no = 1;
    engine::ObjectRef locked_obj;
    engine::ObjectRef unlocked_obj;

    void awake() override;
    void onEnable() override;
};
