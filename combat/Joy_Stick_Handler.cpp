/*
 * Once per update, moves the on-screen stick's ring to the pointer and sets its opacity. With
 * touch, the id of one finger is remembered across frames until it lifts; otherwise pointer 0 is
 * followed through a drag flag. Both paths end in the same two helpers, which do nothing while the
 * ring is unset. Hiding the knob belongs to the touch path alone and finishes in a routine on a
 * later frame.
 */
#include "combat/Joy_Stick_Handler.h"

#include <glm/common.hpp>

#include "combat/UIJoystick.h"
#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void Joy_Stick_Handler::update() {
    if (!Can_Use_Joystick) return;
    if (world().input().touchSupported) {
        followFirstTouch();
    } else {
        followMouse();
    }
}

void Joy_Stick_Handler::followMouse() {
    bool wentDown = false, wentUp = false;
    for (const engine::PointerEvent& e : world().input().pointerEvents()) {
        if (e.id != 0) continue;
        // Taken in every phase, so the last event of the frame wins, and frames without events
        // keep gliding towards the stored point.
        mousePosition_ = e.position;
        if (e.phase == engine::PointerPhase::Down) wentDown = true;
        if (e.phase == engine::PointerPhase::Up) wentUp = true;
    }
    // The flags are read after the whole queue, so a press and release within one frame still
    // start the drag, glide one step and end it.
    if (wentDown && !dragging) {
        dragging = true;
        setAlpha(kHeldAlpha);
    }
    if (dragging) {
        engine::Log::info("its moved");
        if (Joy_Stick_Outer) {
            if (auto* ring = Joy_Stick_Outer->getComponent<engine::RectTransform>()) {
                const engine::UiRect r = ring->screenRect();
                const glm::vec2 at = r.min() + ring->pivot * r.size();
                // At speed 10 a 0.02 s frame gives t = 0.2, a fifth of the remaining way. The
                // clamp stops an overshoot on frames longer than 0.1 s.
                const float t = glm::clamp(speed * world().time().deltaTime, 0.0f, 1.0f);
                moveRingTo(glm::mix(at, mousePosition_, t));
            }
        }
    }
    if (wentUp && dragging) {
        dragging = false;
        engine::Log::info("touch ended");
        setAlpha(kIdleAlpha);
    }
}

void Joy_Stick_Handler::followFirstTouch() {
    for (const engine::PointerEvent& e : world().input().pointerEvents()) {
        // A finger going down again without having come up is a new touch: its lift was lost.
        if (e.phase == engine::PointerPhase::Down && (firstTouch_ == -1 || e.id == firstTouch_)) {
            firstTouch_ = e.id;
            engine::Log::info("touch phase started");
            moveRingTo(e.position);
            if (Joy_Stick_Inner) {
                Joy_Stick_Inner->setActive(false);
                startRoutine("showKnobNextFrame", showKnobNextFrame());
            }
            setAlpha(kHeldAlpha);
            if (Joy_Stick_Outer) {
                if (auto* stick = Joy_Stick_Outer->getComponent<UIJoystick>()) {
                    stick->returnToStartPos = false;
                }
            }
            continue;
        }
        if (e.id != firstTouch_) continue;
        // A move is only logged: the ring stays where the touch began.
        if (e.phase == engine::PointerPhase::Move) engine::Log::info("its moved");
        if (e.phase == engine::PointerPhase::Up) {
            // Back to -1, so the next finger to go down is followed, even one later in this loop.
            firstTouch_ = -1;
            engine::Log::info("touch ended");
            setAlpha(kIdleAlpha);
        }
    }
}

engine::Routine Joy_Stick_Handler::showKnobNextFrame() {
    // Counted in frames of the world, so the knob stays hidden for the whole frame the ring
    // jumps in, whichever phase of that frame this started from.
    const std::uint64_t hiddenIn = world().time().frameCount;
    engine::World& w = world();
    co_await engine::waitUntil([&w, hiddenIn] { return w.time().frameCount > hiddenIn; });
    // Tested again, as a frame has passed since the caller's check.
    if (Joy_Stick_Inner) Joy_Stick_Inner->setActive(true);
}

// Reaches the ring and its first child only; either is skipped if it has no Graphic.
void Joy_Stick_Handler::setAlpha(float alpha) {
    if (!Joy_Stick_Outer) return;
    if (auto* g = Joy_Stick_Outer->getComponent<engine::Graphic>()) g->setAlpha(alpha);
    if (engine::Transform* child = Joy_Stick_Outer->transform().child(0)) {
        if (auto* g = child->object().getComponent<engine::Graphic>()) g->setAlpha(alpha);
    }
}

void Joy_Stick_Handler::moveRingTo(glm::vec2 screenPoint) {
    if (!Joy_Stick_Outer) return;
    if (auto* ring = Joy_Stick_Outer->getComponent<engine::RectTransform>()) {
        ring->moveToScreenPoint(screenPoint);
    }
}
