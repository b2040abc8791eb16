/*
 * Spawns particles up to a set limit, moves and ages them at each update, and removes those whose
 * lifetime is over. play() releases a burst and starts the steady flow, which simulate() turns
 * into whole particles; colour and size are blended from a particle's life when asked for. stop()
 * ends only the flow and lets the particles already out live on, while clear() removes them but
 * leaves the flow running.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Scaled by the emitter's gravity field: 0 lets particles float and a negative value makes them
// rise.
constexpr float kGravity = 9.81f;

// A unit vector within `angle` radians of `axis`, spread evenly over the cap of the sphere.
glm::vec3 randomInCone(const glm::vec3& axis, float angle) {
    float cosMax = std::cos(std::clamp(angle, 0.0f, glm::pi<float>()));
    // Equal slices of a sphere's height have equal areas, so an even draw of z spreads directions
    // evenly, where an even draw of the angle would crowd the axis. An angle of pi gives z from -1
    // to 1, the whole sphere.
    float z = Random::range(cosMax, 1.0f);
    float phi = Random::range(0.0f, glm::two_pi<float>());
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    glm::vec3 local(r * std::cos(phi), r * std::sin(phi), z);
    glm::vec3 w = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    // The helper must not run nearly parallel to w, or the cross product would shrink to almost
    // nothing and could not be normalised.
    glm::vec3 helper = std::abs(w.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 u = glm::normalize(glm::cross(helper, w));
    glm::vec3 v = glm::cross(w, u);
    return u * local.x + v * local.y + w * local.z;
}

}  // namespace

void ParticleEmitter::bindOperations(Operations<ParticleEmitter>& ops) {
    ops.bind<&ParticleEmitter::play>(Op::Play);
    ops.bind<&ParticleEmitter::stop>(Op::Stop);
    ops.bind<&ParticleEmitter::clear>(Op::Clear);
}

void ParticleEmitter::awake() {
    // A negative limit is raised to 0 first, since casting it to an unsigned size would ask for a
    // huge pool.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
}

void ParticleEmitter::onEnable() {
    world().system<RenderSystem>().add(this);
    // The first play waits for start(): a template sets its fields after adding the emitter.
    if (started_ && playOnEnable) play();
}

void ParticleEmitter::onDisable() {
    if (RenderSystem* rs = world().service<RenderSystem>()) rs->remove(this);
}

void ParticleEmitter::start() {
    started_ = true;
    if (playOnEnable) play();
}

void ParticleEmitter::play() {
    played_ = true;
    // Templates set maxParticles after adding the emitter; the pool follows at the first play.
    const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (particles_.capacity() < capacity) particles_.reserve(capacity);
    emitting_ = emissionRate > 0.0f;
    // The clock and the carried fraction restart, but live particles stay, so playing again adds
    // to them.
    emitTime_ = 0.0f;
    emitCarry_ = 0.0f;
    emit(burstCount);
}

void ParticleEmitter::stop() {
    emitting_ = false;
}

void ParticleEmitter::clear() {
    particles_.clear();
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i)
        spawnOne();
}

void ParticleEmitter::spawnOne() {
    // A full pool drops the newcomer: the effect thins out instead of growing without end.
    if (particles_.size() >= static_cast<std::size_t>(std::max(maxParticles, 0))) return;
    const Transform& t = transform();
    Particle p;
    // The direction turns with the object, and the spread is measured from it to the cone's edge,
    // in degrees.
    glm::vec3 dir = randomInCone(t.transformDirection(direction), glm::radians(spreadAngle));
    p.position = t.position();
    if (startRadius > 0.0f)
        p.position += randomInCone(dir, glm::pi<float>()) * Random::range(0.0f, startRadius);
    p.velocity = dir * Random::range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
    // The floor keeps a lifetime above zero even when both limits are 0.
    p.lifetime = std::max(
        Random::range(std::min(lifetimeMin, lifetimeMax), std::max(lifetimeMin, lifetimeMax)),
        1e-3f);
    if (spinMax != 0.0f) {
        p.axis = randomInCone(glm::vec3(0, 1, 0), glm::pi<float>());
        p.spin = glm::radians(Random::range(-spinMax, spinMax));
        p.angle = Random::range(0.0f, glm::two_pi<float>());
    }
    particles_.push_back(p);
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0.0f) return;
    if (emitting_) {
        emitTime_ += dt;
        // The fraction of a particle left over is carried to the next step. At a rate of 30 and
        // steps of 0.016 the carry goes 0.48, 0.96, 1.44; the third step emits one and keeps 0.44.
        emitCarry_ += emissionRate * dt;
        int due = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(due);
        emit(due);
        if (!loop && emitTime_ >= duration) emitting_ = false;
    }
    const glm::vec3 fall(0.0f, -kGravity * gravity, 0.0f);
    // A drag of 2 over a step of 0.1 keeps 0.8 of the velocity. The floor at 0 makes a long step
    // stop the particle, not throw it backwards.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Order does not matter to the look, so remove by swapping with the last.
            p = particles_.back();
            particles_.pop_back();
            // The index stays put, because this slot now holds the former last particle, which has
            // not been moved yet.
            continue;
        }
        p.velocity = (p.velocity + fall * dt) * keep;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        ++i;
    }
    // Until the first play() an emitter without particles is merely waiting, so played_ holds off
    // its removal.
    if (destroyWhenFinished && played_ && !isAlive()) world().destroy(&object());
}

void ParticleEmitter::update() {
    simulate(world().time().deltaTime);
}

glm::vec4 ParticleEmitter::colourOf(const Particle& p) const {
    return glm::mix(startColour, endColour, std::clamp(p.life(), 0.0f, 1.0f));
}

float ParticleEmitter::sizeOf(const Particle& p) const {
    // With life() at 0.25, a start size of 1 and an end size of 0 give 0.75.
    return glm::mix(startSize, endSize, std::clamp(p.life(), 0.0f, 1.0f));
}

}  // namespace engine
