/*
 * Supplies the HUD's shared pictures and the building blocks of its panels. registerHudPictures
 * draws the shapes and icons in code and registers them by name, and the builders refer to them
 * through those names. panelBox is the base: button adds touch, a press binding and a label to it,
 * and modal stacks a card, a rule and a title over a full-size shade. The rounded picture and the
 * slicing in panelBox share one corner size and have to agree.
 */
#include "game/hud/HudKit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/World.h"
#include "engine/picture/PicturePainter.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "localization/TextBinding.h"
#include "menus/KitPictures.h"
#include "menus/WidgetKit.h"

namespace hud {

namespace {

constexpr int kRoundCorner = 24;  // pixels of the rounded rectangle's corner

// A picture whose every pixel comes from `shade` (x, y in 0..1, returns RGBA 0..1).
engine::RgbaPicture drawn(int w, int h, const std::function<glm::vec4(float, float)>& shade) {
    engine::PicturePainter painter(w, h);
    painter.fill(shade);
    return painter.picture();
}

// Coverage of a disc of radius r (in pixels of a picture `size` wide) at a point, soft edge.
float disc(float x, float y, float cx, float cy, float r, int size) {
    // The radius is a fraction of the width, as the centre is, and becomes pixels here: 0.48 in a
    // picture 96 wide is about 46. The added half puts coverage 0.5 right on the rim.
    const float d = std::hypot(x - cx, y - cy) * static_cast<float>(size);
    return std::clamp(r * static_cast<float>(size) - d + 0.5f, 0.0f, 1.0f);
}

float box(float x, float y, float x0, float y0, float x1, float y1) {
    return (x >= x0 && x <= x1 && y >= y0 && y <= y1) ? 1.0f : 0.0f;
}

void put(engine::Resources& resources, const char* name, engine::RgbaPicture picture) {
    // The first picture under a name stays. The caller has already drawn the new one by then, so a
    // repeated call still costs the painting.
    if (!resources.picture(name)) resources.registerPicture(name, std::move(picture));
}

}  // namespace

void registerHudPictures(engine::World& world) {
    KitPictures::registerAll(world);
    engine::Resources& resources = world.system<engine::Resources>();
    put(resources, kDisc, drawn(128, 128, [](float x, float y) {
            return glm::vec4(1.0f, 1.0f, 1.0f, disc(x, y, 0.5f, 0.5f, 0.5f, 128));
        }));
    // Two corners of 24 pixels and a middle of 8 make 56, which leaves a plain strip to stretch
    // between the corners.
    const int size = 2 * kRoundCorner + 8;
    put(resources, kRound, drawn(size, size, [size](float x, float y) {
            // Distance outside the inner rectangle, in pixels.
            const float px = x * size, py = y * size;
            // Zero between the corners, growing towards the edge: pixel 10 gives 14, 28 gives 0
            // and 50 gives 18. Only where both distances are above zero does the outline curve.
            const float dx = std::max({kRoundCorner - px, 0.0f, px - (size - kRoundCorner)});
            const float dy = std::max({kRoundCorner - py, 0.0f, py - (size - kRoundCorner)});
            const float a = std::clamp(kRoundCorner - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            // A soft light along the top edge gives the buttons some body.
            const float light = 1.0f - 0.18f * y;
            return glm::vec4(light, light, light, a);
        }));
    put(resources, kHealthFill, drawn(256, 32, [](float x, float y) {
            const glm::vec3 low{0.98f, 0.78f, 0.16f};
            const glm::vec3 high{0.36f, 0.92f, 0.34f};
            // The colour is fully green from about x 0.71 onwards, so only the left part shows the
            // blend from yellow.
            glm::vec3 c = glm::mix(low, high, std::clamp(x * 1.4f, 0.0f, 1.0f));
            c *= y > 0.6f ? 0.82f : (y < 0.28f ? 1.12f : 1.0f);  // a shine above, a shade below
            return glm::vec4(c, 1.0f);
        }));
    put(resources, kMedicIcon, drawn(96, 96, [](float x, float y) {
            const float plate = disc(x, y, 0.5f, 0.5f, 0.48f, 96);
            const float cross =
                std::max(box(x, y, 0.4f, 0.2f, 0.6f, 0.8f), box(x, y, 0.2f, 0.4f, 0.8f, 0.6f));
            const glm::vec3 c =
                glm::mix(glm::vec3(0.96f, 0.96f, 0.96f), glm::vec3(0.86f, 0.12f, 0.12f), cross);
            return glm::vec4(c, plate);
        }));
    put(resources, kBootIcon, drawn(96, 96, [](float x, float y) {
            const float plate = disc(x, y, 0.5f, 0.5f, 0.48f, 96);
            // A boot seen from the side, toe forward, with a speed streak behind it.
            const float leg = box(x, y, 0.42f, 0.18f, 0.62f, 0.62f);
            const float foot = box(x, y, 0.24f, 0.54f, 0.66f, 0.74f);
            const float streak =
                box(x, y, 0.7f, 0.3f, 0.84f, 0.36f) + box(x, y, 0.72f, 0.46f, 0.86f, 0.52f);
            // Leg and foot overlap between y 0.54 and 0.62, where the sum is 2; without the cap
            // the mix would run past the dark colour.
            const float mark = std::min(1.0f, leg + foot + streak);
            const glm::vec3 c =
                glm::mix(glm::vec3(0.96f, 0.52f, 0.1f), glm::vec3(0.1f, 0.07f, 0.05f), mark);
            return glm::vec4(c, plate);
        }));
    put(resources, kPowerIcon, drawn(96, 96, [](float x, float y) {
            const float plate = disc(x, y, 0.5f, 0.5f, 0.48f, 96);
            // A lightning bolt: two slanted strokes meeting in the middle.
            const float upper =
                (y > 0.16f && y < 0.54f && std::abs(x - (0.62f - (y - 0.16f) * 0.5f)) < 0.09f)
                    ? 1.0f
                    : 0.0f;
            const float lower =
                (y > 0.46f && y < 0.86f && std::abs(x - (0.56f - (y - 0.46f) * 0.5f)) < 0.09f)
                    ? 1.0f
                    : 0.0f;
            // At y 0.5 the upper stroke is centred on x 0.45 and the lower on 0.54, so the bar
            // bridges the step between them.
            const float bar = box(x, y, 0.34f, 0.46f, 0.66f, 0.54f);
            const float bolt = std::min(1.0f, upper + lower + bar);
            const glm::vec3 c =
                glm::mix(glm::vec3(0.78f, 0.12f, 0.16f), glm::vec3(1.0f, 0.88f, 0.2f), bolt);
            return glm::vec4(c, plate);
        }));
    put(resources, kPauseIcon, drawn(64, 64, [](float x, float y) {
            const float bars = std::max(box(x, y, 0.26f, 0.22f, 0.42f, 0.78f),
                                        box(x, y, 0.58f, 0.22f, 0.74f, 0.78f));
            return glm::vec4(1.0f, 1.0f, 1.0f, bars);
        }));
}

engine::SceneObject* panelBox(engine::World& world, const std::string& name,
                              engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size, glm::vec4 colour, const char* sprite) {
    engine::SceneObject* o = WidgetKit::anchored(world, name, parent, anchor, offset, size);
    auto* image = o->addComponent<engine::Image>();
    image->color = colour;
    // Plain panels let touches through; button switches this back on for itself.
    image->raycastTarget = false;
    if (sprite) {
        image->sprite = sprite;
        // Making a string compares the characters and not the pointers. Only the rounded picture
        // is sliced, so its corners keep their shape at any panel size.
        if (std::string(sprite) == kRound) {
            image->type = engine::ImageType::Sliced;
            image->sliceBorder = glm::vec4(static_cast<float>(kRoundCorner));
        }
    }
    return o;
}

engine::Label& label(engine::World& world, const std::string& name, engine::SceneObject* parent,
                     glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize,
                     glm::vec4 colour, bool key, bool bold) {
    engine::SceneObject* o = WidgetKit::widget(world, name, parent, offset, size);
    auto* l = o->addComponent<engine::Label>();
    l->text = text;
    l->fontSize = fontSize;
    l->color = colour;
    l->alignment = engine::TextAlignment::MiddleCenter;
    l->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    l->raycastTarget = false;
    l->horizontalOverflow = engine::HorizontalOverflow::Overflow;
    // Bound after the text is set, because for such a label the text passed in is the key.
    if (key) bindKeyText(*l);
    return *l;
}

engine::Label& shrinkToBox(engine::Label& label) {
    label.horizontalOverflow = engine::HorizontalOverflow::Wrap;
    label.bestFit = true;
    // The limits are taken from the current size, so set the font size before calling this: 28 may
    // shrink to 14. A later change of size does not move them.
    label.maxFontSize = label.fontSize;
    label.minFontSize = label.fontSize / 2;
    return label;
}

engine::SceneObject* button(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                            glm::vec2 size, const std::string& text, glm::vec4 colour,
                            engine::SceneObject* target, engine::Name operation,
                            engine::Arg argument) {
    engine::SceneObject* b = panelBox(world, name, parent, anchor, offset, size, colour, kRound);
    b->getComponent<engine::Image>()->raycastTarget = true;
    auto* press = b->addComponent<engine::Button>();
    // Without a target the button is still built, with nothing bound to its press.
    if (target) press->onClick.bind(target, operation, std::move(argument));
    // The sum of the channels stands for brightness: a yellow of 1.0, 0.88, 0.2 gives 2.08 and
    // gets dark text, a red of 0.78, 0.12, 0.16 gives 1.06 and gets white.
    const bool light = colour.r + colour.g + colour.b > 1.9f;  // gold and white carry dark text
    // Height decides first, then width: 100 high gets 40, 80 by 300 gets 32, and 80 by 200 drops
    // to 28.
    const int fontSize = size.y >= 90.0f ? 40 : (size.y >= 70.0f && size.x >= 260.0f ? 32 : 28);
    if (!text.empty())
        label(world, "Text", b, {0.0f, 0.0f}, size, text, fontSize, light ? kDarkText : kWhite);
    return b;
}

engine::SceneObject* modal(engine::World& world, const std::string& name,
                           engine::SceneObject* parent, glm::vec2 cardSize,
                           const std::string& title, glm::vec4 titleColour,
                           engine::SceneObject** card) {
    engine::SceneObject* panel = WidgetKit::fill(world, name, parent);
    auto* shade = panel->addComponent<engine::Image>();
    shade->color = kShade;  // takes the touches meant for the fight below
    engine::SceneObject* c =
        panelBox(world, "Card", panel, {0.5f, 0.5f}, {0.0f, 0.0f}, cardSize, kCard, kRound);
    // The rule hangs 92 below the card's top edge and is 80 narrower than the card, so a card 600
    // wide gets a rule of 520.
    panelBox(world, "Rule", c, {0.5f, 1.0f}, {0.0f, -92.0f}, {cardSize.x - 80.0f, 4.0f},
             titleColour);
    // Half the height minus 50 keeps the title at the same distance from the top on any card: 150
    // above the middle when the card is 400 high.
    label(world, "Title", c, {0.0f, cardSize.y / 2.0f - 50.0f}, {cardSize.x - 40.0f, 70.0f}, title,
          50, titleColour);
    // The dialog starts hidden, and the caller activates it when it is wanted. The card is handed
    // out separately so that content can be added to it and not to the shade.
    panel->setActive(false);
    if (card) *card = c;
    return panel;
}

}  // namespace hud
