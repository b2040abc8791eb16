#include "game/effects/PowerEffects.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/effects/LightFlare.h"
#include "game/effects/SoundCue.h"
#include "level/MeteorFall.h"
#include "level/PowerEffect.h"
#include "level/air_strike_movement.h"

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

// A one-off throw of particles: a blast's flash, its fire ball, its sparks.
ParticleEmitter* burst(engine::SceneObject* o, int count, glm::vec4 from, glm::vec4 to, float size,
                       float endSize, float lifetime) {
    auto* e = o->addComponent<ParticleEmitter>();
    e->loop = false;
    e->emissionRate = 0.0f;
    e->burstCount = count;
    e->maxParticles = count;
    e->lifetimeMin = 0.6f * lifetime;
    e->lifetimeMax = lifetime;
    e->startColour = from;
    e->endColour = to;
    e->startSize = size;
    e->endSize = endSize;
    e->additive = true;
    return e;
}

// Embers drifting up out of a fire: small bright points that read as heat from far off.
ParticleEmitter* embers(engine::SceneObject* o, float radius, float rate) {
    ParticleEmitter* e =
        flames(o, radius, {1.0f, 0.85f, 0.4f, 1.0f}, {1.0f, 0.3f, 0.05f, 0.0f}, rate, 0.14f);
    e->lifetimeMin = 0.9f;
    e->lifetimeMax = 1.6f;
    e->speedMin = 1.0f;
    e->speedMax = 3.5f;
    e->spreadAngle = 40.0f;
    e->drag = 0.4f;
    e->gravity = -0.12f;
    e->endSize = 0.05f;
    return e;
}

// Light pooled on the floor under flames: wide soft glows lying low, so the ground itself
// seems to burn (particles face the camera; kept low and wide they read as a lit patch).
ParticleEmitter* floorGlow(engine::SceneObject* o, float radius, glm::vec4 colour, float size) {
    ParticleEmitter* e = flames(o, radius, colour, glm::vec4(glm::vec3(colour), 0.0f), 5.0f, size);
    e->speedMin = e->speedMax = 0.05f;
    e->gravity = 0.0f;
    e->lifetimeMin = 0.8f;
    e->lifetimeMax = 1.2f;
    e->endSize = size * 1.2f;
    return e;
}

// A piece of a power that burns what it touches: an enemy it reaches goes up in flames.
void burning(engine::SceneObject* piece, float radius) {
    auto* sphere = piece->addComponent<engine::SphereCollider>();
    sphere->setRadius(radius);
    sphere->setIsTrigger(true);
    piece->addComponent<PowerBurn>();
}

// A burning piece that falls out of the sky onto the floor; its looks go on `looks`.
engine::SceneObject* fallingPiece(engine::World& world, engine::SceneObject* parent,
                                  const char* name, glm::vec3 landing, float delay, float flight,
                                  glm::vec3 velocity, std::string_view blast, float shake) {
    engine::SceneObject* piece = world.createObject(name, parent);
    piece->transform().setLocalPosition(landing);
    auto* body = piece->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);  // its fall is scripted: it lands where and when it should
    body->setUseGravity(false);
    burning(piece, 0.9f);
    auto* fall = piece->addComponent<MeteorFall>();
    fall->launchDelay = delay;
    fall->arrivalTime = flight;
    fall->entryVelocity = velocity;
    fall->fallAcceleration = 14.0f;
    fall->impactEffect = std::string(blast);
    fall->shake = shake;
    return piece;
}

// A rock out of the sky: a dark glowing stone in a white-hot core with a trail of fire.
void meteorLooks(engine::World& world, engine::SceneObject* rock, glm::vec3 velocity) {
    engine::SceneObject* looks = world.createObject("MeteorLooks", rock);
    auto* stone = looks->addComponent<engine::MeshRenderer>(engine::makeSphere(0.42f, 12, 8),
                                                            glm::vec4(0.25f, 0.12f, 0.08f, 1.0f));
    stone->emissive = {0.9f, 0.35f, 0.08f};
    ParticleEmitter* core =
        flames(looks, 0.1f, {1.0f, 1.0f, 0.85f, 1.0f}, {1.0f, 0.6f, 0.2f, 0.0f}, 30.0f, 1.3f);
    core->lifetimeMin = core->lifetimeMax = 0.2f;
    core->speedMin = core->speedMax = 0.0f;
    core->gravity = 0.0f;
    core->endSize = 0.7f;
    engine::SceneObject* trail = world.createObject("MeteorTrail", looks);
    ParticleEmitter* t =
        flames(trail, 0.3f, {1.0f, 0.6f, 0.15f, 0.9f}, {0.5f, 0.1f, 0.05f, 0.0f}, 70.0f, 0.8f);
    t->direction = -velocity;  // streams out behind it
    t->spreadAngle = 12.0f;
    t->speedMin = 2.0f;
    t->speedMax = 5.0f;
    t->gravity = 0.0f;
    engine::SceneObject* smoke = world.createObject("MeteorSmoke", looks);
    ParticleEmitter* s =
        flames(smoke, 0.3f, {0.3f, 0.25f, 0.22f, 0.5f}, {0.15f, 0.13f, 0.12f, 0.0f}, 20.0f, 1.0f);
    s->additive = false;
    s->lifetimeMin = 0.6f;
    s->lifetimeMax = 1.0f;
    s->speedMin = s->speedMax = 0.3f;
    s->gravity = -0.05f;
    s->endSize = 1.8f;
}

// A fire bomb: a small burning canister with a short hot trail.
void fireBombLooks(engine::World& world, engine::SceneObject* bomb) {
    engine::SceneObject* looks = world.createObject("FireBombLooks", bomb);
    auto* shell = looks->addComponent<engine::MeshRenderer>(engine::makeCapsule(0.18f, 0.7f, 10, 6),
                                                            glm::vec4(0.2f, 0.22f, 0.2f, 1.0f));
    shell->emissive = {0.5f, 0.2f, 0.05f};
    ParticleEmitter* t =
        flames(looks, 0.15f, {1.0f, 0.75f, 0.3f, 0.95f}, {0.8f, 0.2f, 0.05f, 0.0f}, 50.0f, 0.6f);
    t->direction = {1.0f, 0.6f, 0.0f};
    t->gravity = 0.0f;
}

// Where a falling piece hits: a flash, a ball of fire rolling up, sparks and stones thrown
// out, a ring of dust along the floor, the light of it on everything round, and its crash.
engine::SceneObject* buildBlast(engine::World& world, std::string_view name, float scale,
                                std::string_view sound) {
    engine::SceneObject* root = world.createObject(std::string(name));
    ParticleEmitter* fireball = burst(root, 20, {1.0f, 0.7f, 0.3f, 0.9f},
                                      {0.6f, 0.12f, 0.04f, 0.0f}, 1.1f * scale, 0.4f, 0.7f);
    fireball->destroyWhenFinished = true;  // the longest-lived part takes the blast away
    fireball->speedMin = 1.0f;
    fireball->speedMax = 4.0f * scale;
    fireball->direction = {0.0f, 1.0f, 0.0f};
    fireball->spreadAngle = 70.0f;
    fireball->startRadius = 0.3f;
    fireball->drag = 2.5f;
    fireball->gravity = -0.3f;
    fireball->lifetimeMin = 0.5f;
    fireball->lifetimeMax = 1.1f;

    engine::SceneObject* flash = world.createObject("BlastFlash", root);
    flash->transform().setLocalPosition({0.0f, 0.6f, 0.0f});
    ParticleEmitter* f = burst(flash, 1, {1.0f, 0.95f, 0.8f, 1.0f}, {1.0f, 0.55f, 0.2f, 0.0f},
                               2.4f * scale, 3.6f * scale, 0.16f);
    f->lifetimeMin = f->lifetimeMax = 0.16f;
    f->speedMin = f->speedMax = 0.0f;

    engine::SceneObject* sparks = world.createObject("BlastSparks", root);
    sparks->transform().setLocalPosition({0.0f, 0.3f, 0.0f});
    ParticleEmitter* s =
        burst(sparks, 30, {1.0f, 0.9f, 0.5f, 1.0f}, {1.0f, 0.35f, 0.05f, 0.0f}, 0.3f, 0.06f, 0.7f);
    s->speedMin = 5.0f;
    s->speedMax = 11.0f * scale;
    s->direction = {0.0f, 1.0f, 0.0f};
    s->spreadAngle = 80.0f;
    s->gravity = 1.2f;
    s->drag = 1.0f;

    engine::SceneObject* stones = world.createObject("BlastStones", root);
    stones->transform().setLocalPosition({0.0f, 0.2f, 0.0f});
    ParticleEmitter* st =
        burst(stones, 10, {0.3f, 0.22f, 0.18f, 1.0f}, {0.25f, 0.2f, 0.16f, 0.0f}, 1.0f, 0.8f, 1.1f);
    st->mesh = engine::makeBox({0.16f, 0.12f, 0.14f});
    st->additive = false;
    st->speedMin = 3.0f;
    st->speedMax = 7.0f;
    st->direction = {0.0f, 1.0f, 0.0f};
    st->spreadAngle = 55.0f;
    st->gravity = 1.4f;
    st->spinMax = 600.0f;

    engine::SceneObject* dust = world.createObject("BlastDust", root);
    ParticleEmitter* d = burst(dust, 24, {0.55f, 0.48f, 0.42f, 0.75f}, {0.45f, 0.4f, 0.36f, 0.0f},
                               0.8f, 2.6f * scale, 1.2f);
    d->additive = false;
    d->speedMin = 3.0f;
    d->speedMax = 6.0f * scale;
    d->direction = {0.0f, 1.0f, 0.0f};
    d->spreadAngle = 86.0f;  // out along the floor
    d->drag = 3.0f;
    d->startRadius = 0.3f;

    engine::SceneObject* glow = world.createObject("BlastGlow", root);
    glow->transform().setLocalPosition({0.0f, 0.1f, 0.0f});
    ParticleEmitter* g = burst(glow, 1, {1.0f, 0.45f, 0.1f, 0.35f}, {0.8f, 0.2f, 0.05f, 0.0f},
                               2.2f * scale, 2.8f * scale, 0.9f);
    g->lifetimeMin = g->lifetimeMax = 0.9f;
    g->speedMin = g->speedMax = 0.0f;

    addLightFlare(root, glm::vec3(0.22f, 0.11f, 0.03f) * scale, 0.03f, 0.05f, 0.4f);
    auto* crash = root->addComponent<SoundCue>();
    crash->sound = std::string(sound);
    return root;
}

// The jet of the air strike, nose along +z, flying high over the street; its afterburner
// glows and it draws a long trail of smoke across the sky.
engine::SceneObject* buildPlane(engine::World& world) {
    engine::SceneObject* plane = world.createObject(std::string(effects::kAirStrikePlane));
    plane->addComponent<air_strike_movement>();
    engine::SceneObject* body = world.createObject("PlaneBody", plane);
    // High over the rooftops behind the street (its own x is the street's depth once it has
    // turned to fly along the street), where the whole pass fits on the screen.
    body->transform().setLocalPosition({-15.0f, 5.5f, 0.0f});
    const glm::vec4 hull{0.42f, 0.46f, 0.5f, 1.0f};
    const glm::vec4 dark{0.22f, 0.25f, 0.28f, 1.0f};
    auto part = [&](const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
        engine::SceneObject* p = world.createObject(name, body);
        p->transform().setLocalPosition(at);
        p->addComponent<engine::MeshRenderer>(engine::makeBox(size), colour);
        return p;
    };
    part("Fuselage", {0.0f, 0.0f, 0.0f}, {0.7f, 0.65f, 5.2f}, hull);
    part("Nose", {0.0f, -0.05f, 2.9f}, {0.45f, 0.4f, 0.8f}, dark);
    part("Cockpit", {0.0f, 0.4f, 1.4f}, {0.45f, 0.3f, 1.1f}, {0.15f, 0.35f, 0.55f, 1.0f});
    part("Wings", {0.0f, -0.05f, -0.2f}, {6.4f, 0.12f, 1.6f}, hull);
    part("TailWings", {0.0f, 0.05f, -2.3f}, {2.6f, 0.1f, 0.8f}, dark);
    part("Fin", {0.0f, 0.75f, -2.2f}, {0.12f, 1.2f, 0.9f}, dark);
    engine::SceneObject* jet = world.createObject("Afterburner", body);
    jet->transform().setLocalPosition({0.0f, 0.0f, -2.9f});
    ParticleEmitter* fire =
        flames(jet, 0.05f, {1.0f, 0.9f, 0.6f, 1.0f}, {1.0f, 0.35f, 0.1f, 0.0f}, 60.0f, 0.9f);
    fire->direction = {0.0f, 0.0f, -1.0f};
    fire->spreadAngle = 6.0f;
    fire->lifetimeMin = fire->lifetimeMax = 0.08f;
    fire->gravity = 0.0f;
    engine::SceneObject* trail = world.createObject("Contrail", body);
    trail->transform().setLocalPosition({0.0f, 0.0f, -3.2f});
    ParticleEmitter* smoke =
        flames(trail, 0.15f, {0.9f, 0.9f, 0.92f, 0.55f}, {0.7f, 0.72f, 0.75f, 0.0f}, 160.0f, 0.6f);
    smoke->additive = false;
    smoke->speedMin = smoke->speedMax = 0.2f;
    smoke->lifetimeMin = 1.2f;
    smoke->lifetimeMax = 1.8f;
    smoke->gravity = 0.0f;
    smoke->endSize = 2.2f;
    smoke->maxParticles = 300;
    return plane;
}

// The root of a power: it burns for `lifetime` seconds and dies down over the last
// `stopTime` of them, with a sound as it breaks out and another as it dies down.
engine::SceneObject* powerRoot(engine::World& world, std::string_view name, float lifetime,
                               float stopTime, const char* startSound, const char* stopSound) {
    engine::SceneObject* root = world.createObject(std::string(name));
    auto* power = root->addComponent<PowerEffect>();
    power->lifetime = lifetime;
    power->stopTime = stopTime;
    power->startSound = startSound;
    power->stopSound = stopSound;
    return root;
}

engine::SceneObject* buildFire(engine::World& world) {
    engine::SceneObject* root =
        powerRoot(world, effects::kPowerFire, 3.0f, 0.9f, "FireBurst", "Explosion");
    addLightFlare(root, {0.45f, 0.2f, 0.04f}, 0.3f, 2.7f, 0.9f);
    // It breaks out with a blast of flame the length of the street.
    engine::SceneObject* outbreak = world.createObject("FireOutbreak", root);
    outbreak->transform().setLocalPosition({0.0f, 0.8f, 0.0f});
    ParticleEmitter* o = burst(outbreak, 40, {1.0f, 0.85f, 0.45f, 1.0f}, {0.9f, 0.2f, 0.05f, 0.0f},
                               1.6f, 0.6f, 0.6f);
    o->startRadius = 4.5f;
    o->speedMin = 2.0f;
    o->speedMax = 6.0f;
    o->direction = {0.0f, 1.0f, 0.0f};
    o->spreadAngle = 60.0f;
    o->drag = 2.0f;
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
        engine::SceneObject* lit = world.createObject("FireFloorGlow", column);
        lit->transform().setLocalPosition({0.0f, -0.1f, 0.0f});
        floorGlow(lit, 0.4f, {1.0f, 0.45f, 0.1f, 0.45f}, 2.6f);
        embers(column, 0.8f, 8.0f);
        engine::SceneObject* smoke = world.createObject("FireSmoke", column);
        smoke->transform().setLocalPosition({0.0f, 1.8f, 0.0f});
        ParticleEmitter* s =
            flames(smoke, 0.6f, {0.25f, 0.2f, 0.18f, 0.45f}, {0.1f, 0.1f, 0.1f, 0.0f}, 12.0f, 1.4f);
        s->additive = false;
        burning(column, 1.2f);
    }
    // The jet called in behind the fighter: it flies the street from the fighter's back to
    // the far end (turned so, its forward line runs along the street), and the bombs it lets
    // go as it passes come down into the fire.
    engine::SceneObject* plane =
        world.system<engine::Resources>().spawn(effects::kAirStrikePlane, root);
    if (plane) {
        plane->transform().setLocalRotation(
            glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        auto* roar = plane->addComponent<SoundCue>();
        roar->sound = "JetFlyBy";
        roar->delay = 1.5f;
    }
    const float bombs[] = {2.5f, 0.8f, -0.9f, -2.6f};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* bomb = fallingPiece(
            world, root, "FireBomb", {bombs[i], 0.0f, 0.4f * (i % 2) - 0.2f}, 1.84f + 0.015f * i,
            0.8f, {-14.0f, -1.0f, 18.0f}, effects::kFireBombBlast, i == 0 ? 0.25f : 0.0f);
        fireBombLooks(world, bomb);
    }
    return root;
}

engine::SceneObject* buildMeteor(engine::World& world) {
    engine::SceneObject* root =
        powerRoot(world, effects::kPowerMeteor, 2.4f, 1.0f, "MeteorFall", "MeteorImpact");
    // The sky reddens as the rocks come.
    addLightFlare(root, {0.1f, 0.03f, 0.0f}, 0.4f, 1.8f, 1.0f);
    // Rocks out of the sky at a slant over the fighter's head, one after another, each
    // bursting where it hits the floor round the enemy.
    const glm::vec3 landings[] = {{3.0f, 0.0f, -0.4f},
                                  {1.2f, 0.0f, 0.5f},
                                  {2.2f, 0.0f, 0.1f},
                                  {0.3f, 0.0f, -0.5f},
                                  {1.6f, 0.0f, 0.3f}};
    const glm::vec3 velocity{-6.0f, -10.0f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* rock = fallingPiece(world, root, "Meteor", landings[i], 0.28f * i,
                                                 0.8f, velocity, effects::kMeteorImpact, 0.35f);
        meteorLooks(world, rock, velocity);
    }
    return root;
}

}  // namespace

void registerPowerEffectTemplates(engine::World& world) {
    engine::Resources& resources = world.system<engine::Resources>();
    resources.registerTemplate(std::string(effects::kPowerFire), buildFire);
    resources.registerTemplate(std::string(effects::kPowerMeteor), buildMeteor);
    resources.registerTemplate(std::string(effects::kAirStrikePlane), buildPlane);
    resources.registerTemplate(std::string(effects::kMeteorImpact), [](engine::World& w) {
        return buildBlast(w, effects::kMeteorImpact, 1.0f, "MeteorImpact");
    });
    resources.registerTemplate(std::string(effects::kFireBombBlast), [](engine::World& w) {
        return buildBlast(w, effects::kFireBombBlast, 0.8f, "Explosion");
    });
}
