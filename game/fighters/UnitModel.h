#pragma once
// The model every fighting unit stands in: its rig turned to face its side, the animator
// playing its controller, and the bridge that carries the clips' events to the unit with
// the hit, guard and dust effects.
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/core/WorldFwd.h"
#include "game/rigs/RigLook.h"

namespace engine {
class Animator;
}
class UnitAnimator;

struct UnitModel {
    engine::SceneObject* model = nullptr;
    engine::Animator* animator = nullptr;
    UnitAnimator* bridge = nullptr;
};

// `landingDust` is the effect where the unit meets the floor after a fall or a jump.
UnitModel buildUnitModel(engine::World& world, const RigLook& look, engine::SceneObject* unit,
                         float yawDegrees, const engine::ControllerPtr& controller,
                         std::string_view landingDust);
