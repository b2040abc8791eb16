/*
 * Each update replaces the flare's last share of the world's shared ambient light with its current
 * one, so overlapping flares simply add up.
 */
#include "game/effects/LightFlare.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

float LightFlare::strength() const {
    if (age_ < rise) return rise > 0.0f ? age_ / rise : 1.0f;
    const float fading = age_ - rise - hold;
    if (fading <= 0.0f) return 1.0f;
    // With fade 0.5, a flare 0.125 seconds into fading gives 0.75; a zero fade drops straight to 0
    // without dividing.
    return fade > 0.0f ? std::max(0.0f, 1.0f - fading / fade) : 0.0f;
}

void LightFlare::onEnable() {
    age_ = 0.0f;
}

void LightFlare::update() {
    age_ += world().time().deltaTime;
    give(colour * strength());
}

void LightFlare::onDisable() {
    // Giving zero subtracts whatever was last given, so a flare cut short leaves no light behind.
    give(glm::vec3(0.0f));
}

void LightFlare::give(const glm::vec3& light) {
    engine::RenderSettings& settings = world().system<engine::RenderSettings>();
    settings.ambientColour += light - given_;
    given_ = light;
}

LightFlare* addLightFlare(engine::SceneObject* o, const glm::vec3& colour, float rise, float hold,
                          float fade) {
    auto* f = o->addComponent<LightFlare>();
    f->colour = colour;
    f->rise = rise;
    f->hold = hold;
    f->fade = fade;
    return f;
}
