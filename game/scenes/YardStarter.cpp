/*
 * Runs the yard's game without waiting for a panel: waking marks play as begun and restores normal
 * time, and the bell and the flag are bound by name for callers that know only the tag.
 */
#include "game/scenes/YardStarter.h"

#include "engine/core/World.h"
#include "sound/GlobalAudioPlayer.h"

void YardStarter::awake() {
    IsGameStarted = true;
    world().time().timeScale = 1.0f;
}

void YardStarter::PlayBellSound() {
    GlobalAudioPlayer::PlaySFX(kBellSound);
}

YardStarter* addYardStarter(engine::World& world) {
    engine::SceneObject* starter = world.createObject("YardStarter");
    starter->setTag(YardStarter::kTag);
    return starter->addComponent<YardStarter>();
}

void YardStarter::bindOperations(engine::Operations<YardStarter>& ops) {
    ops.bind<&YardStarter::PlayBellSound>(kPlayBellSound);
    ops.field<&YardStarter::IsGameStarted>("IsGameStarted");
}
