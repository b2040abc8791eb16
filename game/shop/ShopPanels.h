#pragma once
// The shop's panels, filled into the panels the menu scene makes (an empty full-screen widget
// under the menu canvas each): fighter and weapon selection with the 3D stage, the store,
// level selection and the not-enough-coins notice. The level scene fills its own store with
// fillStorePanel too.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace shop {

struct ShopPanelParts {
    engine::World& world;
    engine::SceneObject* panel;  // the panel to fill
    engine::SceneObject* menu;   // carries main_menu_1 (null in a level)
    engine::SceneObject* mainPanel;
    engine::SceneObject* fighterSelection;
    engine::SceneObject* levelSelection;
    engine::SceneObject* store;
    engine::SceneObject* notEnoughCoins;
    // The menu's backdrop picture and header, put away while the 3D stage shows.
    std::vector<engine::SceneObject*> putAway;
};

// Names of the objects the menus and the built-in player find and press.
inline constexpr const char* kFighterNextButton = "FighterNextButton";  // the shown, owned one
inline constexpr const char* kFighterBuyButton = "FighterBuyButton";    // the shown, locked one
inline constexpr const char* kLevelBackButton = "LevelBackButton";
inline constexpr const char* kPlayLevelButton = "PlayLevelButton";  // replays the last chosen level
inline std::string fighterCardButtonName(int fighter) {
    return "FighterCard_" + std::to_string(fighter);
}
inline std::string levelButtonName(int level) {
    return "LevelButton_" + std::to_string(level);
}

void fillFighterSelection(const ShopPanelParts& parts);
void fillLevelSelection(const ShopPanelParts& parts);
void fillStorePanel(const ShopPanelParts& parts);
void fillNotEnoughCoins(const ShopPanelParts& parts);

}  // namespace shop
