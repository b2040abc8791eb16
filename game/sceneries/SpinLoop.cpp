/*
 * Works out the yaw each frame from the starting yaw and the summed frame time, and sets pitch and
 * roll to zero.
 */
#include "game/sceneries/SpinLoop.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void SpinLoop::start() {
    restYaw_ = transform().localEulerAngles().y;
}

void SpinLoop::update() {
    clock_ += world().time().deltaTime;
    float yaw = restYaw_ + degreesPerSecond * clock_;
    if (swing > 0.0f) {
        // Makes degreesPerSecond the peak speed, reached mid-sweep: 30 with a swing of 60 gives
        // 0.5, about 12.6 seconds a cycle.
        const float rate = degreesPerSecond / swing;  // radians of the sweep per second
        yaw = restYaw_ + swing * std::sin(rate * clock_);
    }
    transform().setLocalEulerAngles({0.0f, std::fmod(yaw, 360.0f), 0.0f});
}
