/*
 * Shows either the unlocked or the locked object of each mission, according to how many whole
 * missions the stored level count fills.
 */
#include "menus/mission_sel_locking.h"

#include "engine/storage/Settings.h"
#include "progression/LevelMission.h"
#include "progression/StoredKeys.h"

void mission_sel_locking::onEnable() {
    // Integer division: with 21 levels per mission, 20 gives 0 and opens only mission 0, while 21
    // gives 1 and opens mission 1 too.
    const int k = engine::settings(world()).getInt(StoredKeys::levels_unlocked) /
                  LevelMission::levels_in_mission;
    for (int i = 0; i < kMissions; ++i) {
        const bool locked = k < i;
        if (mission_unlocked[static_cast<std::size_t>(i)])
            mission_unlocked[static_cast<std::size_t>(i)]->setActive(!locked);
        if (mission_locked[static_cast<std::size_t>(i)])
            mission_locked[static_cast<std::size_t>(i)]->setActive(locked);
    }
}
