/*
 * Registers the knife, stone and bullet as templates that are built anew each time one is asked
 * for. registerProjectile holds the common recipe of body, collider, Projectile component and time
 * limit, while each entry passes in its speed, radius and a small function that adds the visible
 * shapes. The shapes are children of the projectile, so they follow its movement and turning.
 */
#include "game/props/ProjectileTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "arena/Projectile.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/resources/Resources.h"

namespace {

// Adds one coloured mesh as a child at an offset from the projectile's origin. With the default
// emissive of zero it gives off no glow.
void shape(engine::World& world, engine::SceneObject* parent, std::shared_ptr<engine::Mesh> mesh,
           glm::vec3 at, glm::vec4 colour, glm::vec3 emissive = glm::vec3(0.0f)) {
    engine::SceneObject* o = world.createObject("Shape", parent);
    o->transform().setLocalPosition(at);
    auto* r = o->addComponent<engine::MeshRenderer>(std::move(mesh), colour);
    r->emissive = emissive;
}

void registerProjectile(engine::Resources& resources, std::string_view name, float speed,
                        float radius,
                        std::function<void(engine::World&, engine::SceneObject*)> look) {
    // The lambda runs long after this call returns, so it captures its own std::string copy of the
    // name instead of the string_view, whose text it could not rely on.
    resources.registerTemplate(
        std::string(name), [name = std::string(name), speed, radius, look](engine::World& world) {
            engine::SceneObject* p = world.createObject(name);
            look(world, p);
            auto* body = p->addComponent<engine::Rigidbody>();
            // Without gravity the flight does not sag into an arc.
            body->setUseGravity(false);
            body->setFreezeRotation(true);
            body->setMass(0.2f);
            p->addComponent<engine::SphereCollider>()->setRadius(radius);
            auto* projectile = p->addComponent<Projectile>();
            projectile->speed = speed;
            projectile->destroyOnHit = true;
            // Schedules the end of a projectile that never hits anything; destroyOnHit deals with
            // the others.
            world.destroy(p, props::kProjectileLifetime);
            return p;
        });
}

}  // namespace

void registerProjectileTemplates(engine::World& world) {
    engine::Resources& r = world.system<engine::Resources>();
    registerProjectile(r, props::kProjectileKnife, 12.0f, 0.15f,
                       [](engine::World& w, engine::SceneObject* p) {
                           // The blade spans x from -0.03 to 0.23 and the handle from -0.15 to
                           // -0.03, so they meet exactly and the knife points along +x.
                           shape(w, p, engine::makeBox({0.26f, 0.02f, 0.05f}), {0.1f, 0, 0},
                                 {0.85f, 0.87f, 0.9f, 1});
                           shape(w, p, engine::makeBox({0.12f, 0.035f, 0.04f}), {-0.09f, 0, 0},
                                 {0.2f, 0.12f, 0.06f, 1});
                       });
    registerProjectile(
        r, props::kProjectileStone, 10.0f, 0.14f, [](engine::World& w, engine::SceneObject* p) {
            // The visible stone is slightly smaller than its 0.14 collider.
            shape(w, p, engine::makeSphere(0.12f, 10, 8), {0, 0, 0}, {0.45f, 0.42f, 0.38f, 1});
        });
    registerProjectile(r, props::kProjectileBullet, 30.0f, 0.08f,
                       [](engine::World& w, engine::SceneObject* p) {
                           // A tracer streak, glowing so it reads at speed.
                           shape(w, p, engine::makeBox({0.35f, 0.03f, 0.03f}), {-0.1f, 0, 0},
                                 {1.0f, 0.85f, 0.4f, 1}, {1.0f, 0.7f, 0.2f});
                       });
}
