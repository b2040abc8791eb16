/*
 * Works out from accumulated game time whether the light is lit, and applies that to the renderers
 * start() collected from the object and its children.
 */
#include "game/sceneries/BlinkLoop.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

bool BlinkLoop::litAt(float t) const {
    if (period <= 0.0f) return true;
    // Position in the loop from 0 up to 1: with period 2.5 and onFraction 0.3, the light shows for
    // the first 0.75 s.
    const float into = std::fmod(t + phase, period) / period;
    if (into >= onFraction) return false;
    if (!stutter) return true;
    // Dark gaps at 4-7 % and 10-12 % of the lit part: the tube catching.
    const float lit = into / onFraction;
    return !((lit > 0.04f && lit < 0.07f) || (lit > 0.10f && lit < 0.12f));
}

void BlinkLoop::start() {
    for (engine::MeshRenderer* r : object().getComponentsInChildren<engine::MeshRenderer>(true))
        renderers_.emplace_back(r);
}

void BlinkLoop::update() {
    clock_ += world().time().deltaTime;
    const bool on = litAt(clock_);
    // Touches a renderer only when its state has to change.
    for (const auto& r : renderers_)
        if (r && r->enabled() != on) r->setEnabled(on);
}
