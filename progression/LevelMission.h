#pragma once
// Which mission the level list shows, and how many levels a mission holds. The main menu's
// controller reaches the choice as main_menu_1::mission_no, the same value; nothing in the
// game changes it yet, so the list always shows the first mission and the game's levels are
// 1 to levels_in_mission: the last of them is the final one.
namespace LevelMission {
inline int mission_no = 0;
inline constexpr int levels_in_mission = 21;
}  // namespace LevelMission
