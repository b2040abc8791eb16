#include "game/effects/PowerEffects.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "level/PowerEffect.h"

namespace {

using engine::ParticleEmitter;

ParticleEmitter* flames(engine::SceneObject* o, float radius, glm::vec4 from, glm::vec4 to,
                        float rate, float size) {
    auto* e = o->addComponent<ParticleEmitter>();
    e->loop = true;
    e->burstCount = static_cast<int>(rate * 0.2f);
    e->emissionRate = rate;
    e->maxParticles = static_cast<int>(rate * 1.2f) + 8;
    e->lifetimeMin = 0.45f;
    e->lifetimeMax = 0.9f;
    e->speedMin = 1.5f;
    e->speedMax = 4.0f;
    e->direction = {0.0f, 1.0f, 0.0f};
    e->spreadAngle = 25.0f;
    e->startRadius = radius;
    e->drag = 1.2f;
    e->gravity = -0.25f;  // heat rises
    e->startColour = from;
    e->endColour = to;
    e->startSize = size;
    e->endSize = size * 0.25f;
    e->additive = true;
    return e;
}

// A burning piece: an enemy it reaches goes up in flames.
void burning(engine::World& world, engine::SceneObject* piece, float radius) {
    auto* sphere = piece->addComponent<engine::SphereCollider>();
    sphere->setRadius(radius);
    sphere->setIsTrigger(true);
    piece->addComponent<PowerBurn>();
    (void)world;
}

engine::SceneObject* buildFire(engine::World& world) {
    engine::SceneObject* root = world.createObject(std::string(effects::kPowerFire));
    auto* power = root->addComponent<PowerEffect>();
    power->lifetime = 2.6f;
    power->stopTime = 0.9f;
    power->startSound = "FireBurst";
    power->stopSound = "Explosion";
    // A glow over the whole street front, then columns of flame with their burning cores.
    engine::SceneObject* glow = world.createObject("FireGlow", root);
    glow->transform().setLocalPosition({0.0f, 1.2f, 0.0f});
    ParticleEmitter* g =
        flames(glow, 0.2f, {1.0f, 0.55f, 0.15f, 0.35f}, {1.0f, 0.2f, 0.05f, 0.0f}, 6.0f, 6.0f);
    g->speedMin = g->speedMax = 0.2f;
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* column = world.createObject("FireColumn", root);
        column->transform().setLocalPosition({-4.0f + 2.0f * i, 0.2f, 0.0f});
        flames(column, 0.7f, {1.0f, 0.85f, 0.3f, 0.95f}, {0.9f, 0.15f, 0.05f, 0.0f}, 70.0f, 0.9f);
        engine::SceneObject* smoke = world.createObject("FireSmoke", column);
        smoke->transform().setLocalPosition({0.0f, 1.8f, 0.0f});
        ParticleEmitter* s =
            flames(smoke, 0.6f, {0.25f, 0.2f, 0.18f, 0.45f}, {0.1f, 0.1f, 0.1f, 0.0f}, 12.0f, 1.4f);
        s->additive = false;
        burning(world, column, 1.2f);
    }
    return root;
}

engine::SceneObject* buildMeteor(engine::World& world) {
    engine::SceneObject* root = world.createObject(std::string(effects::kPowerMeteor));
    auto* power = root->addComponent<PowerEffect>();
    power->lifetime = 2.4f;
    power->stopTime = 1.0f;
    power->startSound = "MeteorFall";
    power->stopSound = "MeteorImpact";
    // Rocks out of the sky at a slant, each a white-hot core with a trail of fire.
    const float xs[] = {-3.5f, -1.2f, 1.0f, 3.2f, -0.2f};
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* rock = world.createObject("Meteor", root);
        rock->transform().setLocalPosition({xs[i] + 4.0f, 9.0f + 1.5f * i, 0.3f * (i % 3) - 0.3f});
        auto* body = rock->addComponent<engine::Rigidbody>();
        body->setUseGravity(true);
        body->setVelocity({-5.0f, -6.0f, 0.0f});
        burning(world, rock, 0.9f);
        auto* core = rock->addComponent<ParticleEmitter>();
        core->loop = true;
        core->emissionRate = 25.0f;
        core->burstCount = 3;
        core->maxParticles = 30;
        core->lifetimeMin = core->lifetimeMax = 0.25f;
        core->speedMin = core->speedMax = 0.0f;
        core->startColour = {1.0f, 1.0f, 0.85f, 1.0f};
        core->endColour = {1.0f, 0.6f, 0.2f, 0.0f};
        core->startSize = 1.1f;
        core->endSize = 0.6f;
        engine::SceneObject* trail = world.createObject("MeteorTrail", rock);
        ParticleEmitter* t =
            flames(trail, 0.3f, {1.0f, 0.6f, 0.15f, 0.9f}, {0.5f, 0.1f, 0.05f, 0.0f}, 60.0f, 0.7f);
        t->direction = {0.6f, 0.7f, 0.0f};
        t->gravity = 0.0f;
    }
    return root;
}

}  // namespace

void registerPowerEffectTemplates(engine::World& world) {
    engine::Resources& resources = world.system<engine::Resources>();
    resources.registerTemplate(std::string(effects::kPowerFire), buildFire);
    resources.registerTemplate(std::string(effects::kPowerMeteor), buildMeteor);
}
