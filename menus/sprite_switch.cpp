#include "menus/sprite_switch.h"

#include "engine/core/SceneObject.h"
#include "sound/music_sound_on_off.h"

void sprite_switch::showFor(bool music) {
    const bool muted = isMutedBySwitch(world(), music);
    if (ON) ON->setActive(!muted);
    if (OFF) OFF->setActive(muted);
}
