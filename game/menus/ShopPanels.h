#pragma once
// The menu panels whose contents belong to the shop: fighter and weapon selection, the store,
// level selection and the not-enough-coins notice. The main menu scene makes each panel (an
// empty full-screen widget under the menu canvas, off) and the panel's builder here fills it.
// The shop's own builders (game/shop/ShopPanels.h) fill them; the names below are theirs.
#include <string>

#include "game/shop/ShopPanels.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct MenuPanelParts {
    engine::World& world;
    engine::SceneObject* panel;  // the panel to fill
    engine::SceneObject* menu;   // carries main_menu_1, the target of the menu's buttons
    engine::SceneObject* mainPanel;
    engine::SceneObject* fighterSelection;
    engine::SceneObject* levelSelection;
    engine::SceneObject* store;
    engine::SceneObject* notEnoughCoins;
};

// Names of the objects the menus and the built-in player find.
using shop::fighterCardButtonName;
using shop::kFighterBuyButton;
using shop::kFighterNextButton;
using shop::kLevelBackButton;
using shop::kPlayLevelButton;
using shop::levelButtonName;

void fillFighterSelection(const MenuPanelParts& parts);
void fillLevelSelection(const MenuPanelParts& parts);
void fillStore(const MenuPanelParts& parts);
void fillNotEnoughCoins(const MenuPanelParts& parts);
