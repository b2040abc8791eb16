/*
 * Builds a bordered box holding a coin picture and a number, and hands the number to a show_values
 * component, so the caller only places the box.
 */
#include "game/shop/CoinCounter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/shop/ShopPictures.h"
#include "menus/WidgetKit.h"
#include "progression/show_values.h"

namespace shop {

engine::SceneObject* coinCounter(engine::World& world, engine::SceneObject* parent,
                                 glm::vec2 anchor, glm::vec2 offset) {
    using namespace WidgetKit;
    engine::SceneObject* box = anchored(world, "Coins", parent, anchor, offset, {230.0f, 70.0f});
    picture(*box, ShopPictures::kBlack, ShopPictures::kBorder);
    engine::SceneObject* coin = widget(world, "Coin", box, {-82.0f, 0.0f}, {62.0f, 62.0f});
    picture(*coin, ShopPictures::kCoin);
    engine::Label& count =
        text(world, box, "Count", {28.0f, 0.0f}, {150.0f, 56.0f}, "0", 38, kGoldText);
    // The "0" is just the label's starting text; this component is given the coins type and that
    // label, which is why no count is passed in.
    auto* shown = count.object().addComponent<show_values>();
    shown->type = show_values::value_type::coins;
    shown->text.reset(&count);
    return box;
}

}  // namespace shop
