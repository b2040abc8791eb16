#pragma once
// The state of one fighting unit, and on the player the reference points the grab, wall and
// magic-kick moves place enemies at.
#include <vector>

#include "arena/UnitStates.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

class UnitState : public engine::Component {
    KE_COMPONENT(UnitState, engine::Component)

  public:
    void SetState(UNITSTATE state) { currentState = state; }

    std::vector<engine::ObjectRef> points_For_enemy;  // enemy spawn points
    engine::ObjectRef point_for_Grab;
    engine::ObjectRef move_Position;
    engine::ObjectRef Pos_For_Enemy_Magic_Kick;
    engine::Ref<engine::Animator> Player_Animator;
    engine::ObjectRef Back_Wall_Pos;
    engine::ObjectRef Front_Wall_Pos;
    UNITSTATE currentState = UNITSTATE::IDLE;
};
