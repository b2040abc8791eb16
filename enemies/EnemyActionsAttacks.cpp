// An enemy's attacks: the next one from its list and the hit box its clip asks for.
#include <algorithm>

#include "enemies/EnemyActions.h"
#include "engine/core/ExposedFields.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {}  // namespace

void EnemyActions::ATTACK() {
    if (AttackList.empty()) return;
    if (!AttackPlayerAirborne && engine::exposedBool(target.get(), "jumpInProgress")) return;
    enemyState = UNITSTATE::ATTACK;
    Move(glm::vec3(0.0f), 0.0f);
    LookAtTarget(target.get());
    TurnToDir(currentDirection);
    const int n = static_cast<int>(AttackList.size());
    if (PickRandomAttack) AttackCounter = engine::Random::range(0, n);
    AttackCounter = std::clamp(AttackCounter, 0, n - 1);

    DamageObject& started = AttackList[static_cast<std::size_t>(AttackCounter)];
    if (target &&
        std::abs(target->transform().position().x - transform().position().x) <
            Min_Distance_For_KnockDown &&
        !started.knockDown) {
        started.knockDown = true;
        Hard_Knockdown = true;
    }
    setTrigger(engine::Name(started.animTrigger));
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % n;

    // Read after the step above: with attacks in order this is the entry after the one whose
    // trigger was set, and the hit box and the wait until Ready come from it.
    lastAttackTime = now();
    lastAttack = &AttackList[static_cast<std::size_t>(AttackCounter)];
    lastAttackWeapon_.reset();
    lastAttack->inflictor = &object();
    invoke(Op::Ready, lastAttack->duration);
}

void EnemyActions::CheckForHit() {
    if (!lastAttack) return;
    const DamageObject& d = *lastAttack;
    const glm::vec3 centre = transform().position() + glm::vec3(0.0f, d.collHeight, 0.0f) +
                             glm::vec3(d.collDistance * facingSign(currentDirection), 0.0f, 0.0f);
    const glm::vec3 half{d.CollSize / 2.0f, d.CollSize / 2.0f, hitZRange / 2.0f};
    // Taken out while in use: a hit that leads to another test of this enemy gets lists of its
    // own instead of these, emptied under it.
    std::vector<engine::Collider*> found = std::move(hitTouches_);
    std::vector<engine::Ref<engine::SceneObject>> touched = std::move(hitTargets_);
    touched.clear();
    physics().overlapBox(centre, half, glm::quat(1, 0, 0, 0), HitLayerMask,
                         engine::QueryTriggers::Collide, found);
    for (engine::Collider* c : found)
        touched.emplace_back(&c->object());
    // Once per collider found, in the order found: a unit with two colliders in the box is hit
    // twice. A receiver may be removed by an earlier hit of this same test.
    for (const auto& o : touched) {
        if (!o || !lastAttack) continue;
        auto* receiver = o->getComponent<IDamagable>();
        if (!receiver || receiver == static_cast<IDamagable*>(this)) continue;
        receiver->Hit(*lastAttack);
    }
    touched.clear();
    hitTouches_ = std::move(found);
    hitTargets_ = std::move(touched);
}
