/*
 * Late in each frame, turns the model towards the facing held by its parent's PlayerCombat, at a
 * limited speed; without a PlayerCombat the model keeps its yaw.
 */
#include "game/fighters/FighterModelFacing.h"

#include <algorithm>
#include <cmath>

#include "combat/PlayerCombat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void FighterModelFacing::start() {
    if (object().parent()) combat_ = object().parent()->getComponent<PlayerCombat>();
    yaw_ = transform().localEulerAngles().y;
}

void FighterModelFacing::lateUpdate() {
    if (!combat_) return;
    const float target = yawFor(static_cast<int>(combat_->currentDirection));
    // Turn the short way; the facing only ever flips between the two sides.
    float delta = std::remainder(target - yaw_, 360.0f);
    // At 900 degrees per second a frame of 0.02 s turns at most 18 degrees, so a half turn takes
    // ten frames.
    const float step = turnSpeed * world().time().deltaTime;
    delta = std::clamp(delta, -step, step);
    yaw_ += delta;
    transform().setLocalEulerAngles({0.0f, yaw_, 0.0f});
}
