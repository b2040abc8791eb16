#include "game/effects/MagicKickEffects.h"

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "game/effects/LightFlare.h"
#include "game/effects/SoundCue.h"

namespace {

using engine::ParticleEmitter;

const glm::vec4 kViolet{0.75f, 0.45f, 1.0f, 1.0f};
const glm::vec4 kDeepViolet{0.35f, 0.15f, 1.0f, 0.0f};

ParticleEmitter* sparksOf(engine::SceneObject* o, int count, float size, float speed) {
    auto* e = o->addComponent<ParticleEmitter>();
    e->loop = false;
    e->emissionRate = 0.0f;
    e->burstCount = count;
    e->maxParticles = count;
    e->lifetimeMin = 0.25f;
    e->lifetimeMax = 0.55f;
    e->speedMin = 0.4f * speed;
    e->speedMax = speed;
    e->spreadAngle = 180.0f;
    e->drag = 4.0f;
    e->startColour = kViolet;
    e->endColour = kDeepViolet;
    e->startSize = size;
    e->endSize = 0.05f;
    e->additive = true;
    return e;
}

ParticleEmitter* glowOf(engine::SceneObject* o, glm::vec4 colour, float size, float lifetime) {
    ParticleEmitter* e = sparksOf(o, 1, size, 0.0f);
    e->speedMin = e->speedMax = 0.0f;
    e->lifetimeMin = e->lifetimeMax = lifetime;
    e->startColour = colour;
    e->endColour = glm::vec4(glm::vec3(colour), 0.0f);
    e->endSize = size * 1.7f;
    return e;
}

}  // namespace

MagicKickEffects buildMagicKickEffects(engine::World& world, engine::SceneObject* fighter,
                                       float height) {
    MagicKickEffects fx;

    // The press: a ring of violet sparks bursting out of the fighter's middle, a glow behind.
    fx.afterButton = world.createObject("MagicKickPress", fighter);
    engine::SceneObject* pressBody = world.createObject("PressBurst", fx.afterButton);
    pressBody->transform().setLocalPosition({0.0f, 0.55f * height, 0.0f});
    sparksOf(pressBody, 28, 0.32f, 7.0f);
    glowOf(pressBody, {0.7f, 0.4f, 1.0f, 0.8f}, 1.8f, 0.22f);
    auto* chime = fx.afterButton->addComponent<SoundCue>();
    chime->sound = "MagicBurst";

    // The gathering: energy rising round the fighter until the kick goes off.
    fx.afterReached = world.createObject("MagicKickAura", fighter);
    fx.afterReached->transform().setLocalPosition({0.0f, 0.1f, 0.0f});
    ParticleEmitter* aura = sparksOf(fx.afterReached, 8, 0.3f, 2.5f);
    aura->loop = true;
    aura->emissionRate = 55.0f;
    aura->maxParticles = 60;
    aura->direction = {0.0f, 1.0f, 0.0f};
    aura->spreadAngle = 20.0f;
    aura->startRadius = 0.55f;
    aura->drag = 0.5f;
    aura->gravity = -0.1f;
    aura->lifetimeMin = 0.4f;
    aura->lifetimeMax = 0.8f;

    // The pull: a flash and a puff of sparks where the victim lands at the kick point.
    fx.atEnemy = world.createObject("MagicKickPull", fighter);
    engine::SceneObject* pullBody = world.createObject("PullBurst", fx.atEnemy);
    pullBody->transform().setLocalPosition({0.0f, 0.5f * height, 0.0f});
    glowOf(pullBody, {0.85f, 0.6f, 1.0f, 0.6f}, 1.4f, 0.2f);
    ParticleEmitter* pull = sparksOf(pullBody, 22, 0.28f, 5.0f);
    pull->startRadius = 0.3f;

    // The kick: a shock ring along the floor from the fighter's feet, a flash of violet light
    // over the scene and a column of sparks.
    fx.atPlayer = world.createObject("MagicKickShock", fighter);
    ParticleEmitter* ring = sparksOf(fx.atPlayer, 36, 0.4f, 9.0f);
    ring->direction = {0.0f, 1.0f, 0.0f};
    ring->spreadAngle = 88.0f;  // out along the floor
    ring->drag = 3.0f;
    ring->startColour = {0.9f, 0.75f, 1.0f, 1.0f};
    engine::SceneObject* column = world.createObject("ShockColumn", fx.atPlayer);
    ParticleEmitter* rise = sparksOf(column, 20, 0.26f, 6.0f);
    rise->direction = {0.0f, 1.0f, 0.0f};
    rise->spreadAngle = 15.0f;
    rise->drag = 1.5f;
    engine::SceneObject* floorFlash = world.createObject("ShockGlow", fx.atPlayer);
    floorFlash->transform().setLocalPosition({0.0f, 0.2f, 0.0f});
    glowOf(floorFlash, {0.6f, 0.35f, 1.0f, 0.7f}, 2.6f, 0.3f);
    addLightFlare(fx.atPlayer, {0.16f, 0.06f, 0.26f}, 0.03f, 0.0f, 0.35f);

    for (engine::SceneObject* o : {fx.afterButton, fx.atPlayer, fx.atEnemy, fx.afterReached})
        o->setActive(false);
    return fx;
}
