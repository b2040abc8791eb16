/*
 * Moves the object along world x each frame and wraps it within the span.
 */
#include "game/sceneries/DriveLoop.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void DriveLoop::update() {
    const float lo = std::min(fromX, toX), hi = std::max(fromX, toX);
    if (hi <= lo) return;
    glm::vec3 p = transform().position();
    p.x += speed * world().time().deltaTime;
    // Keeps the overshoot, so on a span of -60 to 60, 60.5 becomes -59.5.
    if (p.x > hi) p.x = lo + (p.x - hi);
    if (p.x < lo) p.x = hi - (lo - p.x);
    transform().setPosition(p);
}
