#include "game/menus/ShopPanels.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/menus/MainMenuScene.h"
#include "game/shop/ShopPanels.h"

namespace {

shop::ShopPanelParts shopParts(const MenuPanelParts& p) {
    // The menu canvas's backdrop would hide the fighter selection's 3D stage, and the header
    // would sit under the selection's own title and coins.
    std::vector<engine::SceneObject*> putAway;
    for (const char* name : {"Backdrop", "Header", "Coins", kSettingsButton})
        if (engine::SceneObject* o = p.world.find(name)) putAway.push_back(o);
    return shop::ShopPanelParts{
        p.world,          p.panel, p.menu,           p.mainPanel,       p.fighterSelection,
        p.levelSelection, p.store, p.notEnoughCoins, std::move(putAway)};
}

}  // namespace

void fillFighterSelection(const MenuPanelParts& parts) {
    shop::fillFighterSelection(shopParts(parts));
}

void fillLevelSelection(const MenuPanelParts& parts) {
    shop::fillLevelSelection(shopParts(parts));
}

void fillStore(const MenuPanelParts& parts) {
    shop::fillStorePanel(shopParts(parts));
}

void fillNotEnoughCoins(const MenuPanelParts& parts) {
    shop::fillNotEnoughCoins(shopParts(parts));
}
