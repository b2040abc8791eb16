#pragma once
// The fighter selection's 3D stage, off to the side of the menu: a lit turntable with the
// three fighters (only the shown one out, dropping in and landing with dust and a thud each
// time it comes out), the shown weapon turning on a stand beside it, and the camera that
// looks at them while the fighter panel is open.
#include "game/fighters/FighterData.h"
#include "game/rigs/WeaponModels.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

class characer_selection_env;

struct SelectionStage {
    engine::SceneObject* root = nullptr;  // off until the fighter panel opens
    characer_selection_env* env = nullptr;
    engine::SceneObject* turntable = nullptr;             // what dragging turns
    engine::SceneObject* weapons[kWeaponCount + 1] = {};  // by weapon number; 0 unused
};

SelectionStage buildSelectionStage(engine::World& world, const FighterRoster& roster);
