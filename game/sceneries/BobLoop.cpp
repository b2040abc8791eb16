#include "game/sceneries/BobLoop.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void BobLoop::start() {
    rest_ = transform().localPosition();
}

void BobLoop::update() {
    clock_ += world().time().deltaTime;
    const float a = glm::two_pi<float>() * (clock_ * frequency + phase);
    // Up on the beat, quickly, and a slow fall: |sin| reads as jumping rather than floating.
    transform().setLocalPosition(rest_ + glm::vec3(0.0f, height * std::abs(std::sin(a)), 0.0f));
    if (sway != 0.0f) transform().setLocalEulerAngles({0.0f, sway * std::sin(a * 0.5f), 0.0f});
}
