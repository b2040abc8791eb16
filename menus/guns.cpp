/*
 * Sets a weapon's default ownership on awake and picks its locked or owned look on every enable.
 */
#include "menus/guns.h"

#include "menus/LockBadge.h"
#include "progression/StoredKeys.h"

void guns::awake() {
    LockBadge::writeDefault(world(), StoredKeys::weapons_unlocked(this_weapon_no), this_weapon_no);
}

void guns::onEnable() {
    LockBadge::showState(world(), StoredKeys::weapons_unlocked(this_weapon_no), locked_obj,
                         unlocked_obj);
}
