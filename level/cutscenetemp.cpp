/*
 * Turns the runner's contacts into the end of the intro: the wall gives it a body, and the floor
 * stops it, triggers the landing clip and asks for the overlay. The overlay can also be requested
 * by name through OnFader.
 */
#include "level/cutscenetemp.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void cutscenetemp::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag(SetTag::LastWall)) return;
    // A runner that already has a body keeps it, so meeting the wall again adds nothing.
    if (object().getComponent<engine::Rigidbody>()) return;
    // With rotation frozen, collisions cannot topple the runner.
    object().addComponent<engine::Rigidbody>()->setFreezeRotation(true);
}

void cutscenetemp::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.object || !collision.object->compareTag(SetTag::lastground)) return;
    if (auto* animator = object().getComponent<engine::Animator>())
        animator->setTrigger(Anim::last);
    // Down is down: the landing stops the runner where it touches.
    if (auto* body = object().getComponent<engine::Rigidbody>()) body->setVelocity(glm::vec3(0.0f));
    startRoutine("ShowFader", showFaderNextFrame());
}

void cutscenetemp::PlayJumpSound() {
    if (auto* source = object().getComponent<engine::AudioSource>(); source && jumpsound)
        source->playOneShot(jumpsound);
}

void cutscenetemp::OnFader() {
    startRoutine("ShowFader", showFaderNextFrame());
}

engine::Routine cutscenetemp::showFaderNextFrame() {
    co_await engine::nextFrame();
    // Tested after the wait, since the overlay may have gone in the meantime.
    if (Fader) Fader->setActive(true);
}

void cutscenetemp::bindOperations(engine::Operations<cutscenetemp>& ops) {
    ops.bind<&cutscenetemp::PlayJumpSound>(Op::PlayJumpSound);
    ops.bind<&cutscenetemp::OnFader>(Op::OnFader);
}
