/*
 * Passes from the cut-scene to play in a fixed order, with the bell last.
 */
#include "level/FaderController.h"

#include "level/game_starter.h"

namespace {
void show(const engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void FaderController::DOStarterThings() {
    show(CutSCene, false);
    if (_GameStarter) {
        _GameStarter->DoStarterAwakeThings();
        _GameStarter->DoStarterTabToPlayThings();
    }
    show(JoyStick, true);
    // Comes after the starter calls, because a wave system waking here searches for the spawn
    // point that the level start has just built.
    show(EnemyWaveSystem, true);
    show(ingAMEpANEL, true);
    show(Camera_OBJ, true);
    if (_GameStarter) _GameStarter->PlayBellSound();
}

void FaderController::OFFADER() {
    object().setActive(false);
}

void FaderController::bindOperations(engine::Operations<FaderController>& ops) {
    ops.bind<&FaderController::DOStarterThings>(kStarterThings);
    ops.bind<&FaderController::OFFADER>(kOffFader);
}
