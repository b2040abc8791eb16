#include "game/scenes/LevelStore.h"

#include "engine/core/World.h"
#include "engine/ui/UiBuilders.h"
#include "game/shop/ShopPanels.h"
#include "menus/WidgetKit.h"

namespace {
constexpr int kStoreSortOrder = 70;  // over the HUD and the level's start panel
}  // namespace

engine::SceneObject* buildLevelStore(engine::World& world) {
    engine::SceneObject* canvas =
        engine::createCanvas(world, kLevelStoreCanvasName, kStoreSortOrder);
    engine::SceneObject* store = WidgetKit::fill(world, kLevelStorePanelName, canvas);
    store->setActive(false);
    engine::SceneObject* notice = WidgetKit::fill(world, kLevelStoreNoticeName, canvas);
    notice->setActive(false);
    // No menu behind it: the notice only closes itself, the store stays open under it.
    shop::ShopPanelParts parts{world,   store,   nullptr, nullptr, nullptr,
                               nullptr, nullptr, notice,  {}};
    shop::fillStorePanel(parts);
    parts.panel = notice;
    shop::fillNotEnoughCoins(parts);
    return store;
}
