/*
 * Launches the projectile once, then settles each trigger contact by the tag of what it touched.
 * One damage object goes by reference to every receiver, so changes a Hit makes to it carry over
 * to the next.
 */
#include "arena/Projectile.h"

#include "arena/IDamagable.h"
#include "arena/IEnemyUnit.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"

void Projectile::start() {
    // Velocity is set just once, so speed and direction must be in place before start runs; later
    // changes do not alter the flight.
    if (auto* body = object().getComponent<engine::Rigidbody>())
        body->setVelocity({speed * facingSign(direction), 0.0f, 0.0f});
    if (auto* collider = object().getComponent<engine::Collider>()) collider->setIsTrigger(true);
    const float yaw = direction == DIRECTION::Right ? 180.0f : 0.0f;
    transform().setEulerAngles({0.0f, yaw, 0.0f});
    if (!EffectOnSpawn.empty())
        world().system<engine::Resources>().spawn(EffectOnSpawn, transform().position(),
                                                  glm::quat(1, 0, 0, 0));
}

void Projectile::onTriggerEnter(engine::Collider& other) {
    engine::Log::info("taqraya houn");
    engine::SceneObject& target = other.object();
    auto* receiver = target.getComponent<IDamagable>();
    if (target.compareTag("Enemy") && receiver) {
        // An enemy without a decision layer has no mesh to hide behind.
        auto* enemy = target.getComponent<IEnemyUnit>();
        // An enemy off screen takes no damage, yet it still uses up a projectile that has
        // destroyOnHit set.
        if (!enemy || enemy->meshVisible()) receiver->Hit(damage);
        if (destroyOnHit) {
            world().destroy(&object());
            return;
        }
    }
    if (target.compareTag("Player")) {
        engine::Log::info("enemy kw lga hai======");
        if (receiver) {
            receiver->Hit(damage);
            if (destroyOnHit) {
                // A projectile spent on the player switches the AI back on for every tagged enemy
                // with a decision layer, not just one.
                for (engine::SceneObject* e : world().findAllWithTag("Enemy")) {
                    if (auto* enemy = e->getComponent<IEnemyUnit>()) enemy->setAIEnabled(true);
                }
                world().destroy(&object());
            }
        }
    }
}
