#include "game/menus/ShopPanels.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shop/ShopPanels.h"

namespace {

shop::ShopPanelParts shopParts(const MenuPanelParts& p) {
    // The menu canvas's backdrop would hide the fighter selection's 3D stage.
    return shop::ShopPanelParts{p.world,
                                p.panel,
                                p.menu,
                                p.mainPanel,
                                p.fighterSelection,
                                p.levelSelection,
                                p.store,
                                p.notEnoughCoins,
                                p.world.find("Backdrop")};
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
