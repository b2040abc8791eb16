#include "game/effects/EffectTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectPool.h"
#include "game/effects/PooledBurst.h"

namespace {

using engine::ParticleEmitter;

using Tune = std::function<void(ParticleEmitter&)>;

ParticleEmitter* burstEmitter(engine::SceneObject& o, const Tune& tune) {
    auto* e = o.addComponent<ParticleEmitter>();
    e->playOnEnable = false;  // the PooledBurst plays it, at every spawn
    e->loop = false;
    e->emissionRate = 0.0f;
    tune(*e);
    return e;
}

// One burst, kept by the world's EffectPool and played again at each spawn; `tune` sets what
// makes the effect its own. Layers (a flash behind the sparks, say) are more emitters on the
// same object, bursting with it.
void registerBurst(engine::World& world, std::string_view name, Tune tune,
                   std::vector<Tune> layers = {}) {
    world.system<EffectPool>().registerPooled(
        world.system<engine::Resources>(), name,
        [name = std::string(name), tune, layers](engine::World& w) {
            engine::SceneObject* root = w.createObject(name);
            root->addComponent<PooledBurst>();
            burstEmitter(*root, tune);
            for (const Tune& layer : layers)
                burstEmitter(*root, layer);
            return root;
        });
}

// A single big soft glow at the point of impact, gone in a blink: what the eye catches
// first from across a room, where sparks alone are a few pixels.
Tune flash(glm::vec4 colour, float size, float lifetime) {
    return [=](ParticleEmitter& e) {
        e.burstCount = 1;
        e.maxParticles = 1;
        e.lifetimeMin = lifetime;
        e.lifetimeMax = lifetime;
        e.speedMin = 0.0f;
        e.speedMax = 0.0f;
        e.startColour = colour;
        e.endColour = glm::vec4(glm::vec3(colour), 0.0f);
        e.startSize = size;
        e.endSize = size * 1.6f;
        e.additive = true;
    };
}

void sparks(ParticleEmitter& e, glm::vec4 from, glm::vec4 to, int count) {
    e.burstCount = count;
    e.maxParticles = count;
    e.lifetimeMin = 0.18f;
    e.lifetimeMax = 0.4f;
    e.speedMin = 4.0f;
    e.speedMax = 9.0f;
    e.spreadAngle = 180.0f;
    e.drag = 6.0f;
    e.gravity = 0.5f;
    e.startColour = from;
    e.endColour = to;
    // About a third of a fighter's head across at the camera's distance, shrinking as
    // they fly: they read on a phone held at arm's length.
    e.startSize = 0.34f;
    e.endSize = 0.06f;
    e.additive = true;
}

void dust(ParticleEmitter& e, int count, float speed, float size) {
    e.burstCount = count;
    e.maxParticles = count;
    e.lifetimeMin = 0.4f;
    e.lifetimeMax = 0.75f;
    e.speedMin = 0.5f * speed;
    e.speedMax = speed;
    e.direction = {0.0f, 1.0f, 0.0f};
    e.spreadAngle = 84.0f;  // out along the ground, a little up
    e.startRadius = 0.2f;
    e.drag = 3.0f;
    e.startColour = {0.68f, 0.62f, 0.54f, 0.7f};
    e.endColour = {0.62f, 0.56f, 0.48f, 0.0f};
    e.startSize = size * 0.4f;
    e.endSize = size;  // clouds spread as they fade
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
    static const std::vector<std::string_view> names = {kHitRed,     kHitWhite,    kDefendFlash,
                                                        kDustLand,   kDustJump,    kKnockDownSlam,
                                                        kDebrisWood, kDebrisMetal, kPickupGlint};
    return names;
}
}  // namespace effects

void registerEffectTemplates(engine::World& world) {
    registerBurst(world, effects::kHitRed,
                  [](ParticleEmitter& e) {
                      sparks(e, {1.0f, 0.45f, 0.15f, 1.0f}, {0.8f, 0.05f, 0.0f, 0.0f}, 22);
                  },
                  {flash({1.0f, 0.75f, 0.45f, 0.95f}, 1.1f, 0.13f), [](ParticleEmitter& e) {
                       // A ring of red streaks thrown wide: the blow's weight.
                       sparks(e, {1.0f, 0.15f, 0.08f, 0.9f}, {0.5f, 0.0f, 0.0f, 0.0f}, 10);
                       e.speedMin = 7.0f;
                       e.speedMax = 11.0f;
                       e.startSize = 0.5f;
                       e.lifetimeMax = 0.22f;
                   }});
    registerBurst(world, effects::kHitWhite,
                  [](ParticleEmitter& e) {
                      sparks(e, {1.0f, 1.0f, 0.95f, 1.0f}, {1.0f, 0.8f, 0.3f, 0.0f}, 18);
                      e.lifetimeMax = 0.3f;
                  },
                  {flash({1.0f, 1.0f, 0.9f, 0.9f}, 1.3f, 0.12f)});
    registerBurst(world, effects::kDefendFlash,
                  [](ParticleEmitter& e) {
                      sparks(e, {0.6f, 0.85f, 1.0f, 1.0f}, {0.2f, 0.45f, 1.0f, 0.0f}, 20);
                      e.speedMin = 2.5f;
                      e.speedMax = 4.0f;  // a tight ring in front of the guard
                      e.gravity = 0.0f;
                      e.startSize = 0.3f;
                  },
                  // The guard itself lights up: a wide blue glow where the blow met the arms.
                  {flash({0.45f, 0.7f, 1.0f, 0.85f}, 1.5f, 0.16f)});
    registerBurst(world, effects::kDustLand, [](ParticleEmitter& e) { dust(e, 18, 2.0f, 0.6f); });
    registerBurst(world, effects::kDustJump, [](ParticleEmitter& e) { dust(e, 12, 1.4f, 0.5f); });
    registerBurst(world, effects::kKnockDownSlam,
                  [](ParticleEmitter& e) {
                      // A body hitting the floor throws a wide ring of dust along it.
                      dust(e, 30, 5.0f, 1.3f);
                      e.spreadAngle = 88.0f;
                      e.lifetimeMin = 0.6f;
                      e.lifetimeMax = 1.0f;
                      e.drag = 3.5f;
                  },
                  {flash({1.0f, 0.95f, 0.85f, 0.55f}, 2.2f, 0.12f), [](ParticleEmitter& e) {
                       dust(e, 10, 1.5f, 0.9f);
                       e.spreadAngle = 30.0f;  // and a puff straight up
                   }});
    registerBurst(world, effects::kDebrisWood, [](ParticleEmitter& e) {
        debris(e, {0.16f, 0.05f, 0.09f}, {0.55f, 0.36f, 0.18f, 1.0f});
    });
    registerBurst(world, effects::kDebrisMetal, [](ParticleEmitter& e) {
        debris(e, {0.1f, 0.03f, 0.1f}, {0.55f, 0.58f, 0.62f, 1.0f});
        e.speedMax = 6.0f;
    });
    registerBurst(world, effects::kPickupGlint, [](ParticleEmitter& e) {
        sparks(e, {1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.7f, 0.1f, 0.0f}, 14);
        e.direction = {0.0f, 1.0f, 0.0f};
        e.spreadAngle = 35.0f;
        e.speedMin = 1.0f;
        e.speedMax = 2.5f;
        e.gravity = -0.1f;  // glints drift up
        e.lifetimeMax = 0.6f;
        e.startSize = 0.22f;
    });
}
