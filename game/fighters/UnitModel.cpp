/*
 * Puts together one unit's model: the rig goes under the unit and is turned by the given yaw, then
 * the animator and the event bridge are added to that same rig object.
 */
#include "game/fighters/UnitModel.h"

#include <string>

#include "combat/UnitAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/effects/EffectTemplates.h"
#include "game/rigs/HumanoidRig.h"

UnitModel buildUnitModel(engine::World& world, const RigLook& look, engine::SceneObject* unit,
                         float yawDegrees, const engine::ControllerPtr& controller,
                         std::string_view landingDust) {
    UnitModel m;
    m.model = buildHumanoid(world, look, unit);
    m.model->transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    m.animator = m.model->addComponent<engine::Animator>();
    m.animator->setController(controller);
    m.bridge = m.model->addComponent<UnitAnimator>();
    m.bridge->HitEffect = std::string(effects::kHitRed);
    m.bridge->DefendEffect = std::string(effects::kDefendFlash);
    // The string copies the characters, so the view passed in need only last for this call.
    m.bridge->DustEffectLand = std::string(landingDust);
    m.bridge->DustEffectJump = std::string(effects::kDustJump);
    return m;
}
