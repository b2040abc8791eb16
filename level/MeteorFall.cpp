#include "level/MeteorFall.h"

#include "arena/LevelMessages.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"

namespace {
constexpr const char* kFloorLayer = "Environment";
constexpr const char* kMainCameraTag = "MainCamera";
}  // namespace

float MeteorFall::floorUnder(const glm::vec3& p) const {
    auto& physics = world().system<engine::PhysicsWorld>();
    const glm::vec3 above = p + glm::vec3(0.0f, kFloorSearch, 0.0f);
    if (auto hit =
            physics.raycast(above, {0.0f, -1.0f, 0.0f}, 2.0f * kFloorSearch,
                            engine::LayerMask::of({kFloorLayer}), engine::QueryTriggers::Ignore)) {
        return hit->point.y;
    }
    // A place without a floor collider: the plane the scene's shadows lie on.
    return world().system<engine::RenderSettings>().groundHeight;
}

void MeteorFall::start() {
    landing_ = transform().position();
    landing_.y = floorUnder(landing_);
    // Run the fall backwards from the landing: where it must start to meet the floor on time.
    const float t = arrivalTime > 0.0f ? arrivalTime : 0.0f;
    sky_ = landing_ - entryVelocity * t + glm::vec3(0.0f, 0.5f * fallAcceleration * t * t, 0.0f);
    transform().setPosition(positionAt(0.0f));
    launched_ = launchDelay <= 0.0f;
    showLooks(launched_);
}

void MeteorFall::showLooks(bool on) {
    for (engine::Transform* child : transform().children())
        child->object().setActive(on);
    if (on) return;
    // A hidden piece shows nothing of what its looks threw out before it was hidden.
    for (engine::ParticleEmitter* e :
         object().getComponentsInChildren<engine::ParticleEmitter>(true)) {
        e->clear();
    }
}

glm::vec3 MeteorFall::positionAt(float t) const {
    return sky_ + entryVelocity * t - glm::vec3(0.0f, 0.5f * fallAcceleration * t * t, 0.0f);
}

void MeteorFall::update() {
    if (landed_) return;
    age_ += world().time().deltaTime;
    const float flight = age_ - launchDelay;
    if (flight < 0.0f) return;
    if (!launched_) {
        launched_ = true;
        showLooks(true);
    }
    if (flight >= arrivalTime) {
        land();
        return;
    }
    transform().setPosition(positionAt(flight));
}

void MeteorFall::land() {
    landed_ = true;
    transform().setPosition(landing_);
    // Its trail and glow die away where it lies; the burst takes over.
    for (engine::ParticleEmitter* e :
         object().getComponentsInChildren<engine::ParticleEmitter>(true)) {
        e->stop();
    }
    auto& resources = world().system<engine::Resources>();
    if (!impactEffect.empty() && resources.hasTemplate(impactEffect))
        resources.spawn(impactEffect, landing_, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (shake > 0.0f) {
        if (engine::SceneObject* camera = world().findWithTag(kMainCameraTag))
            camera->sendMessage(LevelMessages::Shake, shake);
    }
}
