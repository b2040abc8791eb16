#pragma once
// The level's heads-up display and screens on the HUD canvas tagged "ingamegui": the fighter's
// bar with portrait and name, the bar of the enemy hit last, the pause button, the item
// buttons with their counters, the hit and combo counter, the boss bar, the power buttons'
// cool-down overlays, the ammunition controls, and the panels (pause, help, fail, success,
// the rate and share prompts and notices), wired to an IngameGui on that canvas. The
// training yard gets the same pause, help and loading panel without the level's results.
//
// Nothing of it sits over the stick (lower left) or the fight buttons (lower right): the bars
// and the pause button keep to the top edge, the items to the left under the fighter's bar,
// the combo counter on the left between the items and the stick, the powers high on the right.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "level/ControlsHelpPanel.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine
class IngameGui;
struct FighterRoster;

struct IngameHudParts {
    engine::SceneObject* canvas = nullptr;  // the HUD canvas, tagged "ingamegui"
    int levelNumber = 1;
    bool isLevel = true;                           // false: the training yard
    engine::SceneObject* fightControls = nullptr;  // the fight buttons and the stick
    engine::SceneObject* vocals = nullptr;         // the crowd, quiet while paused
    const FighterRoster* roster = nullptr;         // portraits and names
    std::string homeStandIn;                       // opens while the menu is not in the game
    engine::SceneObject* store = nullptr;          // the level's store, opened by its button
    std::vector<ControlsHelpRow> helpRows = ControlsHelpPanel::desktopLayout();
};

// Object names a scenario, a test or the built-in player finds them by.
inline constexpr const char* kPauseButtonName = "PauseButton";
inline constexpr const char* kPausePanelName = "PausePanel";
inline constexpr const char* kHelpPanelName = "HelpPanel";
inline constexpr const char* kFailPanelName = "LevelFailPanel";
inline constexpr const char* kSuccessPanelName = "LevelSuccessPanel";
inline constexpr const char* kLoadingPanelName = "LoadingPanel";
inline constexpr const char* kStoreButtonName = "StoreButton";
inline constexpr const char* kPlayerBarName = "PlayerBar";
inline constexpr const char* kEnemyBarName = "EnemyBar";
// The power buttons go under these two overlays (the first power's, the sword's).
inline constexpr const char* kHurricaneSlotName = "HurricaneCoolDown";
inline constexpr const char* kSwordSlotName = "SwordCoolDown";
// Where the two power buttons and their overlays sit: centres from the lower right corner in
// reference units, high on the right under the pause button.
inline constexpr glm::vec2 kHurricaneSlotPosition{-80.0f, 490.0f};
inline constexpr glm::vec2 kSwordSlotPosition{-215.0f, 530.0f};

IngameGui* buildIngameHud(engine::World& world, const IngameHudParts& parts);
