#include "menus/level_selection_locking.h"

#include "engine/animation/Animator.h"
#include "engine/core/SingleInstance.h"
#include "menus/MenuClick.h"
#include "progression/LevelMission.h"
#include "progression/game_data.h"

int level_selection_locking::playableInMission(int unlocked, int mission) {
    const int holding = unlocked / LevelMission::levels_in_mission;
    if (mission == holding) return unlocked % LevelMission::levels_in_mission;
    if (holding < mission) return 0;
    return unlocked;  // a mission behind the newest level is open all through
}

void level_selection_locking::onEnable() {
    // Through the selection record, which writes 1 when the key is missing: a fresh install
    // opens with level 1 playable, never with every button locked.
    const int stored = engine::SingleInstance<game_data>::instance(world()).get_level_no();
    levels_unlocked = stored;
    mission_selected = LevelMission::mission_no;
    const int playable = playableInMission(stored, mission_selected);
    for (int i = 1; i <= LevelMission::levels_in_mission; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool open = i <= playable;
        if (at < unlocked_levels.size() && unlocked_levels[at]) {
            engine::SceneObject& button = *unlocked_levels[at];
            button.setActive(open);
            // Only the newest level glows, also after a new one opened during the visit.
            if (auto* animator = button.getComponent<engine::Animator>())
                animator->setBool(Param::unlocked, open && i == stored);
        }
        if (at < locked_levels.size() && locked_levels[at]) locked_levels[at]->setActive(!open);
    }
    playMenuClick(world());
}
