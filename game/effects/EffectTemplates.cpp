#include "game/effects/EffectTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"

namespace {

using engine::ParticleEmitter;

// One burst that cleans up after itself; `tune` sets what makes the effect its own.
void registerBurst(engine::Resources& resources, std::string_view name,
                   std::function<void(ParticleEmitter&)> tune) {
    resources.registerTemplate(std::string(name),
                               [name = std::string(name), tune](engine::World& world) {
                                   engine::SceneObject* root = world.createObject(name);
                                   auto* e = root->addComponent<ParticleEmitter>();
                                   e->playOnEnable = true;
                                   e->loop = false;
                                   e->emissionRate = 0.0f;
                                   e->destroyWhenFinished = true;
                                   tune(*e);
                                   return root;
                               });
}

void sparks(ParticleEmitter& e, glm::vec4 from, glm::vec4 to, int count) {
    e.burstCount = count;
    e.maxParticles = count;
    e.lifetimeMin = 0.12f;
    e.lifetimeMax = 0.3f;
    e.speedMin = 2.5f;
    e.speedMax = 5.5f;
    e.spreadAngle = 180.0f;
    e.drag = 4.0f;
    e.gravity = 0.4f;
    e.startColour = from;
    e.endColour = to;
    e.startSize = 0.16f;
    e.endSize = 0.02f;
    e.additive = true;
}

void dust(ParticleEmitter& e, int count, float speed) {
    e.burstCount = count;
    e.maxParticles = count;
    e.lifetimeMin = 0.35f;
    e.lifetimeMax = 0.65f;
    e.speedMin = 0.5f * speed;
    e.speedMax = speed;
    e.direction = {0.0f, 1.0f, 0.0f};
    e.spreadAngle = 82.0f;  // out along the ground, a little up
    e.startRadius = 0.15f;
    e.drag = 3.0f;
    e.startColour = {0.62f, 0.56f, 0.48f, 0.55f};
    e.endColour = {0.62f, 0.56f, 0.48f, 0.0f};
    e.startSize = 0.12f;
    e.endSize = 0.4f;  // clouds spread as they fade
    e.additive = false;
}

void debris(ParticleEmitter& e, glm::vec3 chunk, glm::vec4 colour) {
    e.mesh = engine::makeBox(chunk);
    e.burstCount = 10;
    e.maxParticles = 10;
    e.lifetimeMin = 0.8f;
    e.lifetimeMax = 1.3f;
    e.speedMin = 2.0f;
    e.speedMax = 5.0f;
    e.direction = {0.0f, 1.0f, 0.0f};
    e.spreadAngle = 65.0f;
    e.startRadius = 0.2f;
    e.gravity = 1.3f;
    e.spinMax = 540.0f;
    e.startColour = colour;
    e.endColour = glm::vec4(glm::vec3(colour) * 0.7f, 0.0f);
    e.startSize = 1.0f;
    e.endSize = 0.7f;
    e.additive = false;
}

}  // namespace

namespace effects {
const std::vector<std::string_view>& allEffects() {
    static const std::vector<std::string_view> names = {kHitRed,      kHitWhite,   kDefendFlash,
                                                        kDustLand,    kDustJump,   kDebrisWood,
                                                        kDebrisMetal, kPickupGlint};
    return names;
}
}  // namespace effects

void registerEffectTemplates(engine::World& world) {
    engine::Resources& r = world.system<engine::Resources>();
    registerBurst(r, effects::kHitRed, [](ParticleEmitter& e) {
        sparks(e, {1.0f, 0.25f, 0.12f, 1.0f}, {0.6f, 0.0f, 0.0f, 0.0f}, 16);
    });
    registerBurst(r, effects::kHitWhite, [](ParticleEmitter& e) {
        sparks(e, {1.0f, 1.0f, 0.95f, 1.0f}, {1.0f, 0.8f, 0.3f, 0.0f}, 12);
        e.lifetimeMax = 0.22f;
    });
    registerBurst(r, effects::kDefendFlash, [](ParticleEmitter& e) {
        sparks(e, {0.55f, 0.8f, 1.0f, 1.0f}, {0.2f, 0.4f, 1.0f, 0.0f}, 18);
        e.speedMin = 1.5f;
        e.speedMax = 2.5f;  // a tight ring in front of the guard
        e.gravity = 0.0f;
        e.startSize = 0.2f;
    });
    registerBurst(r, effects::kDustLand, [](ParticleEmitter& e) { dust(e, 16, 1.6f); });
    registerBurst(r, effects::kDustJump, [](ParticleEmitter& e) { dust(e, 10, 1.1f); });
    registerBurst(r, effects::kDebrisWood, [](ParticleEmitter& e) {
        debris(e, {0.16f, 0.05f, 0.09f}, {0.55f, 0.36f, 0.18f, 1.0f});
    });
    registerBurst(r, effects::kDebrisMetal, [](ParticleEmitter& e) {
        debris(e, {0.1f, 0.03f, 0.1f}, {0.55f, 0.58f, 0.62f, 1.0f});
        e.speedMax = 6.0f;
    });
    registerBurst(r, effects::kPickupGlint, [](ParticleEmitter& e) {
        sparks(e, {1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.7f, 0.1f, 0.0f}, 14);
        e.direction = {0.0f, 1.0f, 0.0f};
        e.spreadAngle = 35.0f;
        e.speedMin = 1.0f;
        e.speedMax = 2.5f;
        e.gravity = -0.1f;  // glints drift up
        e.lifetimeMax = 0.6f;
    });
}
