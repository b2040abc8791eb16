/*
 * Shows or hides a pointing hand and, while it is active, plays a sound at a steady beat.
 * Activation sets a start time in game time; from then on update() runs a timer down to 0, plays
 * the sound and sets the timer back to 1.
 */
#include "level/HandPointer.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "sound/GlobalAudioPlayer.h"

void HandPointer::awake() {
    if (sprite) sprite->setEnabled(false);
}

void HandPointer::ActivateHandPointer() {
    switchAnimatorAndChildren(true);
    HandActive = true;
    startTime = world().time().time + delayBeforeStart;
}

void HandPointer::DeActivateHandPointer() {
    switchAnimatorAndChildren(false);
    HandActive = false;
}

void HandPointer::switchAnimatorAndChildren(bool on) {
    if (auto* animator = object().getComponent<engine::Animator>()) animator->setEnabled(on);
    for (engine::Transform* child : transform().children())
        child->object().setActive(on);
}

void HandPointer::update() {
    const double now = world().time().time;
    // The run-down does not depend on HandActive, only the restart below does. At speed 0.8 a full
    // timer lasts 1 / 0.8 = 1.25 seconds.
    if (t > 0.0f && now > startTime) t -= world().time().deltaTime * speed;
    if (HandActive && t <= 0.0f && now > startTime) {
        t = 1.0f;
        if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(sfx);
    }
}

void HandPointer::bindOperations(engine::Operations<HandPointer>& ops) {
    ops.bind<&HandPointer::ActivateHandPointer>(Op::ActivateHandPointer);
    ops.bind<&HandPointer::DeActivateHandPointer>(Op::DeActivateHandPointer);
    ops.field<&HandPointer::HandActive>("HandActive");
}
