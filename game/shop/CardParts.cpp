/*
 * Builds the shop's price row and arrow button from menu widgets, leaving the caller to wire up
 * the returned label and to name the target of each arrow.
 */
#include "game/shop/CardParts.h"

#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "game/shop/ShopPictures.h"
#include "localization/TextBinding.h"
#include "menus/WidgetKit.h"

using namespace WidgetKit;

namespace shop {

engine::Label& priceRow(engine::World& world, engine::SceneObject* parent, glm::vec2 centre,
                        int price) {
    engine::SceneObject* row = widget(world, "PriceRow", parent, centre, {190.0f, 56.0f});
    picture(*widget(world, "Coin", row, {-62.0f, 0.0f}, {48.0f, 48.0f}), ShopPictures::kCoin);
    // Inside the 190-wide row the coin covers -86 to -38 and this label -39 to 91, so a wider
    // price needs a wider row as well.
    engine::Label& shown = text(world, row, "Price", {26.0f, 0.0f}, {130.0f, 52.0f},
                                std::to_string(price), 36, kGoldText);
    bindNumberText(shown);
    return shown;
}

void arrow(engine::World& world, engine::SceneObject* parent, const char* name, glm::vec2 at,
           bool left, engine::SceneObject* target, engine::Name op) {
    engine::SceneObject* o = widget(world, name, parent, at, {84.0f, 84.0f});
    if (left) {
        // The same arrow turned round: the picture read right to left (a widget's mirrored
        // scale does not turn what it draws).
        auto* image = o->addComponent<engine::RawImage>();
        image->picture = world.system<engine::Resources>().picture(ShopPictures::kArrow);
        // The u coordinate starts at 1 and has width -1, so the widget's left edge samples the
        // picture's right edge; v is unchanged.
        image->uvRect = {1.0f, 0.0f, -1.0f, 1.0f};
        image->raycastTarget = true;
    } else {
        picture(*o, ShopPictures::kArrow).raycastTarget = true;
    }
    // The button goes on the object that carries the picture, whose raycastTarget was set in both
    // branches so that it can be hit.
    o->addComponent<engine::Button>()->onClick.bind(target, op);
}

}  // namespace shop
