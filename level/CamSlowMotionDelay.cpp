/*
 * Slows the game's time scale, waits in unscaled time, then sets the pace from the game settings.
 * The slowed_ flag is true from the start of the routine until restoreTimeScale(), which runs when
 * the wait ends or when the component is disabled, and the pause logic reads it through
 * paceAfterPause().
 */
#include "level/CamSlowMotionDelay.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "progression/GameSettings.h"

CamSlowMotionDelay* CamSlowMotionDelay::ofMainCamera(engine::World& world) {
    engine::Camera* camera = engine::Camera::main(world);
    return camera ? camera->object().getComponent<CamSlowMotionDelay>() : nullptr;
}

void CamSlowMotionDelay::StartSlowMotionDelay(float duration) {
    engine::Log::info("here in slow motion");
    // The earlier wait must go first, or it would end the new slow motion at its own, earlier
    // time.
    stopRoutine(kRoutineName);
    startRoutine(kRoutineName, slowMotion(duration));
}

engine::Routine CamSlowMotionDelay::slowMotion(float duration) {
    engine::World& w = world();
    // Later checks compare the clock with this field exactly, so the field must not change while a
    // slow motion runs.
    w.time().timeScale = slowMotionTimeScale;
    slowed_ = true;
    const double since = w.time().unscaledTime;
    co_await engine::waitUntil([&w, since, duration] {
        return w.time().unscaledTime - since >= static_cast<double>(duration);
    });
    restoreTimeScale();
}

void CamSlowMotionDelay::restoreTimeScale() {
    slowed_ = false;
    engine::Time& clock = world().time();
    // Whoever changed the pace meanwhile (the pause panel stops the game at 0) keeps it:
    // ending the slow motion must not run the game on behind a pause.
    if (clock.timeScale != slowMotionTimeScale) return;
    clock.timeScale = gamePace(world());
}

float CamSlowMotionDelay::gamePace(engine::World& world) {
    const std::optional<GameSettings> settings = GameSettings::load(world);
    return settings ? settings->timeScale : 1.0f;
}

float CamSlowMotionDelay::paceAfterPause(engine::World& world, float scaleAtPause) {
    const CamSlowMotionDelay* slow = ofMainCamera(world);
    // Say a pause found 0.2 and set 0. If the slow motion ran out meanwhile, it left the 0 alone
    // and cleared its flag, so handing back 0.2 would leave the game slow with nothing to end it.
    if (slow && !slow->inSlowMotion() && scaleAtPause == slow->slowMotionTimeScale)
        return gamePace(world);
    return scaleAtPause;
}

void CamSlowMotionDelay::onDisable() {
    if (slowed_) restoreTimeScale();
}

void CamSlowMotionDelay::End_Anim() {
    if (auto* animator = object().getComponent<engine::Animator>()) animator->setEnabled(false);
}

void CamSlowMotionDelay::bindOperations(engine::Operations<CamSlowMotionDelay>& ops) {
    ops.bind<&CamSlowMotionDelay::StartSlowMotionDelay>(Op::StartSlowMotionDelay);
    ops.bind<&CamSlowMotionDelay::End_Anim>(Op::End_Anim);
    ops.field<&CamSlowMotionDelay::slowMotionTimeScale>("slowMotionTimeScale");
}
