// The fighter's hit box: the hit test its attack clips ask for, the jump kick that tests every
// frame while it flies, and the ground ray.
#include <algorithm>

#include "arena/IDamagable.h"
#include "arena/LevelMessages.h"
#include "combat/PlayerAnimParameters.h"
#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

using enum UNITSTATE;

namespace {

constexpr float kJumpKickShake = 0.1f;

// The attack's box in front of the attacker: `facing` decides which side of x it lies on.
struct HitBox {
    glm::vec3 centre;
    glm::vec3 halfExtents;
};

HitBox hitBoxOf(const DamageObject& attack, const glm::vec3& at, DIRECTION facing,
                float hitZRange) {
    return HitBox{at + glm::vec3(attack.collDistance * facingSign(facing), attack.collHeight, 0.0f),
                  glm::vec3(attack.CollSize / 2.0f, attack.CollSize / 2.0f, hitZRange / 2.0f)};
}

void shakeMainCamera(engine::World& world, float intensity) {
    if (engine::SceneObject* camera = world.findWithTag("MainCamera"))
        camera->sendMessage(LevelMessages::Shake, intensity);
}

}  // namespace

void PlayerCombat::CheckForHit() {
    if (!lastAttack) return;
    const HitBox box =
        hitBoxOf(*lastAttack, transform().position(), lastAttackDirection, hitZRange);
    // Taken out while in use: a hit that leads to another test gets a list of its own.
    std::vector<engine::Collider*> touched = std::move(hitTouches_);
    world().system<engine::PhysicsWorld>().overlapBox(box.centre, box.halfExtents,
                                                      glm::quat(1, 0, 0, 0), HitLayerMask,
                                                      engine::QueryTriggers::Collide, touched);
    // A target with several colliders in the box takes one hit per collider.
    bool landed = false;
    for (engine::Collider* collider : touched) {
        if (auto* receiver = collider->object().getComponent<IDamagable>()) {
            receiver->Hit(*lastAttack);
            targetHit = true;
            landed = true;
        }
    }
    if (landed) ++hitTestsLanded_;
    if (touched.empty()) {
        if (UIJoystick* stick = joystick()) {
            stick->returnToStartPos = true;
            stick->Stop_JoyStick_During_Grab = false;
        }
        targetHit = false;
        Can_Get_Hit = true;
        // A grab that caught nobody lets go at once.
        if (lastAttack->animTrigger == "GrabCombo" || lastAttack->animTrigger == "GRABCOMBOGRAB") {
            if (playerState) playerState->SetState(IDLE);
            if (animator) animator->SetAnimatorTrigger(PlayerAnim::idle_vorn);
        }
    }
    if (lastAttackInput == "WeaponAttack" && targetHit && currentWeapon)
        currentWeapon->onHitSomething();
    touched.clear();
    hitTouches_ = std::move(touched);
}

engine::Routine PlayerCombat::JumpKickInProgress() {
    if (animator) animator->SetAnimatorBool(PlayerAnim::JumpKickActive, true);
    std::vector<std::uint64_t> alreadyHit;  // object ids: each target once per kick
    co_await engine::waitSeconds(0.1f);
    while (unitState() == JUMPKICK) {
        if (lastAttack) {
            const HitBox box =
                hitBoxOf(*lastAttack, transform().position(), currentDirection, hitZRange);
            const auto touched = world().system<engine::PhysicsWorld>().overlapBox(
                box.centre, box.halfExtents, glm::quat(1, 0, 0, 0), HitLayerMask);
            for (engine::Collider* collider : touched) {
                engine::SceneObject* target = &collider->object();
                if (std::find(alreadyHit.begin(), alreadyHit.end(), target->id()) !=
                    alreadyHit.end())
                    continue;
                alreadyHit.push_back(target->id());
                if (auto* receiver = target->getComponent<IDamagable>()) {
                    receiver->Hit(*lastAttack);
                    shakeMainCamera(world(), kJumpKickShake);
                }
            }
        }
        co_await engine::nextFrame();
    }
}

bool PlayerCombat::IsGrounded() const {
    auto* capsule = object().getComponent<engine::CapsuleCollider>();
    if (!capsule) return false;
    const glm::vec3 from = transform().position() + capsule->center();
    const float reach = capsule->bounds().extents.y + 0.1f;
    return world()
        .system<engine::PhysicsWorld>()
        .raycast(from, glm::vec3(0, -1, 0), reach, engine::LayerMask::layer(EnvironmentLayer))
        .has_value();
}
