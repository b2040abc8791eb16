/*
 * Makes the menu's widgets, from bare rectangles up to buttons, cards and a loading bar. The
 * larger pieces are built from widget(), picture() and plainText(), so a change in one of those
 * reaches them all. Pictures and texts are made to let touches through, and a piece that should
 * catch them turns that on for its own plate. word() and key() then bind a label to the language
 * files, and caption() finds the label of a finished button.
 */
#include "game/menus/MenuWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "game/menus/MenuPictures.h"
#include "localization/TextBinding.h"

namespace MenuWidgets {

// The anchor is the parent's middle, so `centre` is an offset from there and {0, 0} puts the
// widget in the centre.
engine::SceneObject* widget(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 centre, glm::vec2 size) {
    return engine::createAnchoredWidget(world, name, parent, {0.5f, 0.5f}, centre, size);
}

engine::SceneObject* fill(engine::World& world, const std::string& name,
                          engine::SceneObject* parent) {
    return engine::createFillingWidget(world, name, parent);
}

engine::Image& picture(engine::SceneObject& widget, const std::string& sprite, float border) {
    auto* image = widget.addComponent<engine::Image>();
    image->sprite = sprite;
    // Off by default, so decoration does not block what lies beneath; callers use the returned
    // reference to turn it on.
    image->raycastTarget = false;
    // A positive border keeps the corners at their own size and stretches only the parts between,
    // with the same border on all four sides. With 0 the image keeps its default type.
    if (border > 0.0f) {
        image->type = engine::ImageType::Sliced;
        image->sliceBorder = glm::vec4(border);
    }
    return *image;
}

engine::SceneObject* shade(engine::World& world, const std::string& name,
                           engine::SceneObject* parent) {
    engine::SceneObject* o = fill(world, name, parent);
    // No sprite is set; the shade is a plain colour over the whole parent.
    auto* image = o->addComponent<engine::Image>();
    image->color = kShade;
    image->raycastTarget = true;  // nothing behind a prompt takes a touch
    return o;
}

namespace {
// The one place where labels are set up, so texts, captions and titles share alignment and
// fitting.
engine::Label& plainText(engine::World& world, engine::SceneObject* parent, const std::string& name,
                         glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                         glm::vec4 colour, bool bold) {
    engine::SceneObject* o = widget(world, name, parent, centre, size);
    auto* label = o->addComponent<engine::Label>();
    label->text = std::move(words);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    // A press on the words has to reach the plate behind them.
    label->raycastTarget = false;
    label->bestFit = true;  // long translations shrink to their box
    label->maxFontSize = fontSize;
    // Shrinking stops at half the size asked for, rounded down: 38 may go to 19 and 45 to 22.
    label->minFontSize = fontSize / 2;
    return *label;
}
}  // namespace

engine::Label& text(engine::World& world, engine::SceneObject* parent, const std::string& name,
                    glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                    glm::vec4 colour, bool bold) {
    return plainText(world, parent, name, centre, size, std::move(words), fontSize, colour, bold);
}

engine::Button& button(engine::World& world, engine::SceneObject* parent, const std::string& name,
                       glm::vec2 centre, glm::vec2 size, const std::string& plate,
                       std::string caption, int fontSize) {
    engine::SceneObject* o = widget(world, name, parent, centre, size);
    engine::Image& image = picture(*o, plate, MenuPictures::kPlateBorder);
    // The plate is what catches the press, since its caption lets touches through.
    image.raycastTarget = true;
    auto* press = o->addComponent<engine::Button>();
    // `plate` is a std::string, so this compares the characters and not the pointers. Only the
    // gold plate gets the kInk caption.
    const bool gold = plate == MenuPictures::kGold;
    // The caption's box is 28 narrower and 16 lower than the button, so a 280 by 90 button leaves
    // 252 by 74 for its words. The child name "Text" is the one caption() looks for first.
    plainText(world, o, "Text", {0.0f, 2.0f}, {size.x - 28.0f, size.y - 16.0f}, std::move(caption),
              fontSize, gold ? kInk : kWhite, true);
    return *press;
}

engine::Button& roundButton(engine::World& world, engine::SceneObject* parent,
                            const std::string& name, glm::vec2 centre, std::string glyph,
                            std::string captionText) {
    constexpr float kSize = 92.0f;
    engine::SceneObject* o = widget(world, name, parent, centre, {kSize, kSize});
    engine::Image& image = picture(*o, MenuPictures::kRound);
    image.raycastTarget = true;
    auto* press = o->addComponent<engine::Button>();
    // The glyph's child is called "Icon" and not "Text", so that caption() passes over it and
    // finds the words below the plate.
    plainText(world, o, "Icon", {0.0f, 2.0f}, {kSize, kSize}, std::move(glyph), 44, kWhite, true);
    // Narrower than the 150 between two round buttons, so neighbouring captions never touch.
    plainText(world, o, "Caption", {0.0f, -kSize * 0.5f - 18.0f}, {144.0f, 30.0f},
              std::move(captionText), 22, kWhite, true);
    return *press;
}

engine::SceneObject* card(engine::World& world, engine::SceneObject* parent,
                          const std::string& name, glm::vec2 size, std::string title) {
    engine::SceneObject* o = widget(world, name, parent, {0.0f, 0.0f}, size);
    engine::Image& image = picture(*o, MenuPictures::kCard, MenuPictures::kPlateBorder);
    // The card takes touches itself, so a press on its empty parts stops there.
    image.raycastTarget = true;
    // Narrow cards get a ribbon 80 smaller than themselves and wide ones stop at 520; the title's
    // box follows the same pattern with 120 and 480.
    engine::SceneObject* ribbon = widget(world, "Ribbon", o, {0.0f, size.y * 0.5f},
                                         {std::min(size.x - 80.0f, 520.0f), 72.0f});
    picture(*ribbon, MenuPictures::kRed, MenuPictures::kPlateBorder);
    plainText(world, ribbon, "Title", {0.0f, 2.0f}, {std::min(size.x - 120.0f, 480.0f), 56.0f},
              std::move(title), 38, kWhite, true);
    return o;
}

// Returns the same label, so the call can be wrapped around text() or caption().
engine::Label& word(engine::Label& label, Word_is w) {
    bindEnglishWord(label, w);
    return label;
}

// For texts that are looked up by their English wording instead of a Word_is value.
engine::Label& key(engine::Label& label, std::string englishKey) {
    bindEnglishKey(label, std::move(englishKey));
    return label;
}

// The button must come from button(), whose label is "Text", or from roundButton(), whose label is
// "Caption". With neither child there is no label to return, and the result is not checked.
engine::Label& caption(engine::SceneObject& button) {
    engine::SceneObject* t = button.findChild("Text");
    if (!t) t = button.findChild("Caption");
    return *t->getComponent<engine::Label>();
}

engine::Image& loadingBar(engine::World& world, engine::SceneObject* strip, float trackY) {
    engine::SceneObject* track = widget(world, "Track", strip, {0.0f, trackY}, {720.0f, 34.0f});
    picture(*track, MenuPictures::kBarTrack, MenuPictures::kBarBorder);
    // The fill is 8 smaller than the track both ways, which leaves a rim of 4 around it.
    engine::SceneObject* fillObject = widget(world, "Fill", track, {0.0f, 0.0f}, {712.0f, 26.0f});
    engine::Image& bar = picture(*fillObject, MenuPictures::kBarFill);
    // The caller moves the bar by raising fillAmount from 0 towards 1; the widget's own size stays
    // the same.
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    return bar;
}

}  // namespace MenuWidgets
