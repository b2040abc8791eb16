/*
 * Prepares a fighter's default ownership on awake and shows the stored state on each enable, so a
 * purchase appears once the badge is enabled again.
 */
#include "menus/characters_lock_unlock.h"

#include "menus/LockBadge.h"
#include "progression/StoredKeys.h"

void characters_lock_unlock::awake() {
    LockBadge::writeDefault(world(), StoredKeys::characters_unlocked(this_character_no),
                            this_character_no);
}

void characters_lock_unlock::onEnable() {
    LockBadge::showState(world(), StoredKeys::characters_unlocked(this_character_no), locked_obj,
                         unlocked_obj);
}
