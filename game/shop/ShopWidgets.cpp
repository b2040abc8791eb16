/*
 * Builds small pieces of shop interface as scene objects with their image, label and button
 * components already set. Each piece starts from a bare anchored widget; pictures and labels let
 * touches through, and a button turns touches back on for its own plate. The word and key helpers
 * tie a finished label to the translations and return that same label, so they can wrap the call
 * that made it.
 */
#include "game/shop/ShopWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "game/shop/ShopPictures.h"
#include "localization/TextBinding.h"
#include "progression/show_values.h"

namespace ShopWidgets {

engine::SceneObject* widget(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 centre, glm::vec2 size) {
    return anchored(world, name, parent, {0.5f, 0.5f}, centre, size);
}

engine::SceneObject* anchored(engine::World& world, const std::string& name,
                              engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size) {
    return engine::createAnchoredWidget(world, name, parent, anchor, offset, size);
}

// Touches are off because most pictures lie over something else; a caller that needs them sets
// raycastTarget on the returned image. Slicing uses the one border size for all four sides, so a
// sliced sprite has to be drawn with corners of that size.
engine::Image& picture(engine::SceneObject& widget, const std::string& sprite, bool sliced) {
    auto* image = widget.addComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    if (sliced) {
        image->type = engine::ImageType::Sliced;
        image->sliceBorder = glm::vec4(ShopPictures::kBorder);
    }
    return *image;
}

engine::Label& text(engine::World& world, engine::SceneObject* parent, const std::string& name,
                    glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                    glm::vec4 colour) {
    engine::SceneObject* o = widget(world, name, parent, centre, size);
    auto* label = o->addComponent<engine::Label>();
    label->text = std::move(words);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->fontStyle = engine::FontStyle::Bold;
    label->raycastTarget = false;
    label->bestFit = true;  // long translations shrink to their box
    label->maxFontSize = fontSize;
    // Integer halving: a label of size 38 may shrink to 19, never below.
    label->minFontSize = fontSize / 2;
    return *label;
}

engine::Button& button(engine::World& world, engine::SceneObject* parent, const std::string& name,
                       glm::vec2 centre, glm::vec2 size, const std::string& plate,
                       std::string captionText, int fontSize) {
    engine::SceneObject* o = widget(world, name, parent, centre, size);
    // The plate is what takes the press, so the default of picture() is reversed here.
    picture(*o, plate, true).raycastTarget = true;
    auto* press = o->addComponent<engine::Button>();
    // Compared by text, not by pointer. ShopPictures::kPlates names the same two light plates, so
    // a new light plate belongs in both places.
    const bool light = plate == ShopPictures::kGold || plate == ShopPictures::kTabLit;
    text(world, o, "Text", {0.0f, 2.0f}, {size.x - 24.0f, size.y - 14.0f}, std::move(captionText),
         fontSize, light ? kInk : kWhite);
    return *press;
}

// Finds the label by the child name "Text" that button() gives it, and dereferences without a
// check: pass only buttons that have such a child with a Label.
engine::Label& caption(engine::SceneObject& button) {
    return *button.findChild("Text")->getComponent<engine::Label>();
}

engine::Label& word(engine::Label& label, Word_is w) {
    bindEnglishWord(label, w);
    return label;
}

engine::Label& key(engine::Label& label, std::string englishKey) {
    bindEnglishKey(label, std::move(englishKey));
    return label;
}

engine::SceneObject* coinCounter(engine::World& world, engine::SceneObject* parent,
                                 glm::vec2 anchor, glm::vec2 offset) {
    engine::SceneObject* box = anchored(world, "Coins", parent, anchor, offset, {230.0f, 70.0f});
    picture(*box, ShopPictures::kBlack, true);
    // In the 230 wide box the coin spans -113 to -51 and the number -47 to 103, so neither covers
    // the other.
    engine::SceneObject* coin = widget(world, "Coin", box, {-82.0f, 0.0f}, {62.0f, 62.0f});
    picture(*coin, ShopPictures::kCoin);
    engine::Label& count =
        text(world, box, "Count", {28.0f, 0.0f}, {150.0f, 56.0f}, "0", 38, kGoldText);
    auto* shown = count.object().addComponent<show_values>();
    shown->type = show_values::value_type::coins;
    shown->text.reset(&count);
    return box;
}

}  // namespace ShopWidgets
