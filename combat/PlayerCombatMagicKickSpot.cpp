// Where the magic kick holds its victim. The kick point rides on the model, which turns
// to a new facing over a few frames, while the kick is made facing `Right` from its first
// frame (doAttack): read off the model as it turns, the point could stand behind the fighter
// or off to its side. The kick is a leap too, and a wall can stop it short: the victim is
// then held as much nearer as the leap falls short, so the kick still reaches it.
#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

float PlayerCombat::magicKickLeap() const {
    if (!animator || !animator->animator || !animator->animator->controller()) return 0.0f;
    const engine::AnimatorController& c = *animator->animator->controller();
    const int state = c.findState(engine::Name(MAGICKICK.animTrigger));
    if (state < 0 || !c.states()[state].clip) return 0.0f;
    const glm::vec3 pass = c.states()[state].clip->rootMotionPerPass();
    return glm::length(glm::vec2(pass.x, pass.z));
}

glm::vec3 PlayerCombat::magicKickSpot() const {
    const glm::vec3 at = transform().position();
    const glm::vec3 point = playerState->Pos_For_Enemy_Magic_Kick->transform().position();
    const float ahead = glm::length(glm::vec2(point.x - at.x, point.z - at.z));
    const glm::vec3 forward(facingSign(currentDirection), 0.0f, 0.0f);

    // How far the leap can carry the fighter before its body meets a wall.
    const float leap = magicKickLeap();
    float room = leap;
    const auto* movement = object().getComponent<PlayerMovement>();
    const auto* body = object().getComponent<engine::CapsuleCollider>();
    if (leap > 0.0f && movement && body) {
        const float r = body->radius();
        const glm::vec3 from = at + glm::vec3(0.0f, r + 0.1f, 0.0f);
        if (auto wall = world().system<engine::PhysicsWorld>().raycast(
                from, forward, leap + r, movement->CollisionLayer, engine::QueryTriggers::Ignore))
            room = std::max(0.0f, wall->distance - r);
    }
    const float held = std::max(0.0f, ahead - (leap - room));
    return {at.x + forward.x * held, point.y, at.z};
}
