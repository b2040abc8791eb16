/*
 * Shows exactly one of two pictures, where set, from the switch's muted state. The picture is read
 * afresh on each swap message, so the switch must flip first.
 */
#include "menus/sprite_switch.h"

#include "engine/core/SceneObject.h"
#include "sound/AudioSwitchNames.h"
#include "sound/music_sound_on_off.h"

void sprite_switch::showFor(bool music) {
    const bool muted = isMutedBySwitch(world(), music);
    if (ON) ON->setActive(!muted);
    if (OFF) OFF->setActive(muted);
}

void sprite_switch::bindOperations(engine::Operations<sprite_switch>& ops) {
    ops.bind<&sprite_switch::sprite_swap>(AudioSwitch::Op::sprite_swap);
    ops.bind<&sprite_switch::sprite_swap2>(AudioSwitch::Op::sprite_swap2);
}
