/*
 * Moves a content rectangle with the finger, then lets it coast or spring back after release.
 * onBeginDrag records the finger and content positions in the units of the content's parent, and
 * onDrag derives each new position from them. lateUpdate measures the speed while the drag lasts
 * and spends it afterwards. Both ask offsetToFit how far the content is out of bounds and move it
 * through moveContent.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Pulling past an end moves the content less and less the further it goes.
float rubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it: with a view of 200, a pull of 200 shows
    // about 71. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, settling in about `smoothTime` seconds.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        // Clearing the speed as well keeps the next frame from carrying on past the target.
        result = target;
        speed = 0.0f;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return object().getComponent<RectTransform>();
}

// The parent's units are used because anchoredPosition is measured in them, and because the
// content's own space would move along with the content during the drag.
bool ScrollRect::contentLocalPoint(glm::vec2 screen, glm::vec2& local) const {
    RectTransform* c = content.get();
    if (!c) return false;
    const SceneObject* parent = c->object().parent();
    if (!parent) return false;
    return placementOf(*parent).screenToLocal(screen, local);
}

// Returns the correction that brings the content back in bounds if it stood at `position`, without
// moving it. Zero means it fits, or that the content, view or parent is missing.
glm::vec2 ScrollRect::offsetToFit(glm::vec2 position) const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    const SceneObject* parent = c ? c->object().parent() : nullptr;
    if (!c || !view || !parent) return glm::vec2(0.0f);
    const UiPlacement parentPlacement = placementOf(*parent);
    auto toParent = [&](glm::vec2 canvasPoint) {
        return (canvasPoint - parentPlacement.origin) / parentPlacement.scale;
    };
    const UiRect contentCanvas = c->canvasRect();
    const UiRect viewCanvas = view->canvasRect();
    // The rectangles are read at the current position, so the bounds are shifted to the proposed
    // one.
    const glm::vec2 shift = position - c->anchoredPosition;
    const UiRect bounds = UiRect::fromMinMax(toParent(contentCanvas.min()) + shift,
                                             toParent(contentCanvas.max()) + shift);
    const UiRect area = UiRect::fromMinMax(toParent(viewCanvas.min()), toParent(viewCanvas.max()));
    glm::vec2 offset(0.0f);
    for (int a = 0; a < 2; ++a) {
        if (!axisAllowed(a)) continue;
        const float lo = bounds.min()[a], hi = bounds.max()[a];
        const float viewLo = area.min()[a], viewHi = area.max()[a];
        if (hi - lo < viewHi - viewLo) {
            // Content shorter than the view rests where its pivot puts it.
            const float rest = viewLo + ((viewHi - viewLo) - (hi - lo)) * c->pivot[a];
            offset[a] = rest - lo;
        } else if (lo > viewLo) {
            // A gap has opened at the low end: content starting at 30 in a view starting at 0
            // gives -30.
            offset[a] = viewLo - lo;
        } else if (hi < viewHi) {
            offset[a] = viewHi - hi;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::viewSizeInContentUnits() const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    const SceneObject* parent = c ? c->object().parent() : nullptr;
    if (!view || !parent) return glm::vec2(0.0f);
    // A mirrored parent has a negative scale, but the size must stay positive for rubberBand.
    return view->canvasRect().size() / glm::abs(placementOf(*parent).scale);
}

void ScrollRect::moveContent(glm::vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    // Listeners are told only of real changes, so a resting list raises nothing each frame.
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    onValueChanged.raise(position);
}

void ScrollRect::onBeginDrag(const PointerData& pointer) {
    RectTransform* c = content.get();
    // A second finger cannot take over a running drag.
    if (!c || dragging_) return;
    // From the press point, so the list does not lag the finger by the drag threshold.
    if (!contentLocalPoint(pointer.pressPosition, pointerStart_)) return;
    dragging_ = true;
    dragPointer_ = pointer.pointerId;
    contentStart_ = c->anchoredPosition;
    // Grabbing a coasting list stops it.
    velocity = glm::vec2(0.0f);
}

void ScrollRect::onDrag(const PointerData& pointer) {
    if (!dragging_ || pointer.pointerId != dragPointer_) return;
    glm::vec2 local;
    if (!contentLocalPoint(pointer.position, local)) return;
    // Always computed from the start of the drag, so clamping or damping in one event does not add
    // up over later ones.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = offsetToFit(position);
    if (movementType == ScrollMovement::Clamped) {
        position += offset;
    } else if (movementType == ScrollMovement::Elastic) {
        const glm::vec2 viewSize = viewSizeInContentUnits();
        for (int a = 0; a < 2; ++a) {
            // Goes back to the edge, then out again by the damped amount: 30 units past the end of
            // a 200 unit view show as about 15.
            if (offset[a] != 0.0f) position[a] += offset[a] - rubberBand(offset[a], viewSize[a]);
        }
    }
    moveContent(position);
}

void ScrollRect::onEndDrag(const PointerData& pointer) {
    // The velocity is left as measured, for lateUpdate to coast on.
    if (pointer.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    hasPrevious_ = false;
    stopMovement();
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    const float dt = world().time().unscaledDeltaTime;
    // Also guards the division by dt below.
    if (!c || dt <= 0.0f) return;
    if (!dragging_) {
        const glm::vec2 offset = offsetToFit(c->anchoredPosition);
        glm::vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (!axisAllowed(a)) {
                velocity[a] = 0.0f;
            } else if (movementType == ScrollMovement::Elastic && offset[a] != 0.0f) {
                // The spring starts from the release speed, so a flick past the end carries on
                // briefly before returning.
                position[a] =
                    smoothDamp(position[a], position[a] + offset[a], velocity[a], elasticity, dt);
                if (std::abs(velocity[a]) < 1.0f && std::abs(offset[a]) < 0.01f) velocity[a] = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half remains after 0.5 s.
                velocity[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::abs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0.0f;
            }
        }
        if (movementType == ScrollMovement::Clamped) position += offsetToFit(position);
        moveContent(position);
    } else if (inertia && hasPrevious_) {
        const glm::vec2 measured = (c->anchoredPosition - previousPosition_) / dt;
        // Blending evens out jittery frames: at 60 frames per second each new measurement counts
        // for a sixth.
        velocity = glm::mix(velocity, measured, std::min(1.0f, dt * 10.0f));
    }
    // Stored after any movement, so the next difference spans exactly one frame.
    previousPosition_ = c->anchoredPosition;
    hasPrevious_ = true;
}

}  // namespace engine
