/*
 * Puts widget kit parts and menu pictures together into three larger pieces. Each function returns
 * the part its caller goes on working with: the button to bind a press to, the card to hang
 * content on, or the fill whose amount shows progress. The child names given here are looked up
 * elsewhere by path, so they are part of the contract.
 */
#include "game/menus/MenuPieces.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuPictures.h"
#include "menus/WidgetKit.h"

namespace MenuPieces {

using WidgetKit::kWhite;
using WidgetKit::picture;
using WidgetKit::text;
using WidgetKit::widget;

engine::Button& roundButton(engine::World& world, engine::SceneObject* parent,
                            const std::string& name, glm::vec2 centre, std::string glyph,
                            std::string captionText) {
    // The caption hangs below the plate: its centre is at -46 - 18 = -64, so its 30 high box
    // starts 3 under the plate's edge.
    constexpr float kSize = 92.0f;
    engine::SceneObject* o = widget(world, name, parent, centre, {kSize, kSize});
    engine::Image& image = picture(*o, MenuPictures::kRound);
    image.raycastTarget = true;
    auto* press = o->addComponent<engine::Button>();
    text(world, o, "Icon", {0.0f, 2.0f}, {kSize, kSize}, std::move(glyph), 44, kWhite);
    // Well narrower than the 176 between two round buttons, so neighbouring captions never
    // touch.
    text(world, o, "Caption", {0.0f, -kSize * 0.5f - 18.0f}, {144.0f, 30.0f},
         std::move(captionText), 22, kWhite);
    return *press;
}

engine::SceneObject* card(engine::World& world, engine::SceneObject* parent,
                          const std::string& name, glm::vec2 size, std::string title) {
    engine::SceneObject* o = widget(world, name, parent, {0.0f, 0.0f}, size);
    engine::Image& image = picture(*o, MenuPictures::kCard, MenuPictures::kPlateBorder);
    image.raycastTarget = true;
    // The ribbon is centred on the card's top edge, so half of it stands above the card. A card
    // 760 wide gets the full 520; one 500 wide gets 420.
    engine::SceneObject* ribbon = widget(world, "Ribbon", o, {0.0f, size.y * 0.5f},
                                         {std::min(size.x - 80.0f, 520.0f), 72.0f});
    picture(*ribbon, MenuPictures::kRed, MenuPictures::kPlateBorder);
    text(world, ribbon, "Title", {0.0f, 2.0f}, {std::min(size.x - 120.0f, 480.0f), 56.0f},
         std::move(title), 38, kWhite);
    return o;
}

engine::Image& loadingBar(engine::World& world, engine::SceneObject* strip, float trackY) {
    engine::SceneObject* track = widget(world, "Track", strip, {0.0f, trackY}, {720.0f, 34.0f});
    picture(*track, MenuPictures::kBarTrack, MenuPictures::kBarBorder);
    // Leaves 4 of the track showing on each side.
    engine::SceneObject* fillObject = widget(world, "Fill", track, {0.0f, 0.0f}, {712.0f, 26.0f});
    engine::Image& bar = picture(*fillObject, MenuPictures::kBarFill);
    // A filled image shows only the fillAmount part of itself, so 0 starts the bar empty and 1
    // would show it whole.
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    return bar;
}

}  // namespace MenuPieces
