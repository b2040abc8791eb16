#pragma once
// How a level is fought; the level table carries one per level and the level start selects
// the matching control panel.
enum class Level_Type : int { Fighting = 0, Shooting = 1, Sword = 2, BaseBallBat = 3 };
