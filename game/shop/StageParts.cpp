/*
 * Moves the displayed items of the selection stage and switches them with the panels. The drop and
 * the spin work frame by frame, while the link and the view act only on being enabled or disabled,
 * so showing or hiding a panel object is what drives the stage.
 */
#include "game/shop/StageParts.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "menus/characer_selection_env.h"

namespace {
constexpr float kGravity = 14.0f;  // a little more than real: the drop reads quick and heavy
}

void StageDrop::onEnable() {
    // A full reset, so that each enabling replays the fall and its landing effects.
    speed_ = 0.0f;
    landed_ = false;
    transform().setLocalPosition({0.0f, height, 0.0f});
    if (animator) animator->setBool(Param::land, false);
}

void StageDrop::update() {
    if (landed_) return;
    const float dt = world().time().deltaTime;
    // Speed grows first, then moves the fighter: a first frame of 0.1 s gives speed 1.4 and lowers
    // 2.4 to 2.26.
    speed_ += kGravity * dt;
    glm::vec3 p = transform().localPosition();
    p.y -= speed_ * dt;
    if (p.y > 0.0f) {
        transform().setLocalPosition(p);
        return;
    }
    p.y = 0.0f;
    transform().setLocalPosition(p);
    landed_ = true;
    if (animator) animator->setBool(Param::land, true);
    if (!dustEffect.empty())
        world().system<engine::Resources>().spawn(dustEffect, transform().position(),
                                                  glm::quat(1, 0, 0, 0));
    if (auto* source = object().getComponent<engine::AudioSource>()) {
        if (landSound) source->playOneShot(landSound, 1.0f);
    }
}

void StageSpin::update() {
    engine::Transform& t = transform();
    // Unscaled time keeps the stand turning when game time is slowed or stopped.
    const float turn = glm::radians(degreesPerSecond) * world().time().unscaledDeltaTime;
    t.setLocalRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * t.localRotation());
}

void StageLink::onEnable() {
    // Fighter 0 means none, which is how a weapon display leaves the shown fighter alone.
    if (fighter > 0 && env) {
        if (auto* e = env->getComponent<characer_selection_env>()) e->make_charater_on(fighter);
    }
    if (weapon) weapon->setActive(true);
}

void StageLink::onDisable() {
    if (weapon) weapon->setActive(false);
}

void StageView::onEnable() {
    if (stage) stage->setActive(true);
    for (const engine::ObjectRef& o : putAway)
        if (o) o->setActive(false);
}

void StageView::onDisable() {
    if (stage) stage->setActive(false);
    for (const engine::ObjectRef& o : putAway)
        if (o) o->setActive(true);
}
