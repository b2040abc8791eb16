/*
 * Builds interface pieces by stacking small helpers: widget and fill create the object, picture
 * and text put a component on it, and button combines them into a plate with a caption. The
 * builders return the new object or component so the caller can adjust it further. Objects come
 * from the engine's builders, and nothing is kept here between calls.
 */
#include "menus/WidgetKit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "localization/TextBinding.h"

namespace WidgetKit {

bool PlateSet::isLight(const std::string& plate) const {
    // Unused slots of `light` are null and skipped; the rest are compared by their characters, not
    // by pointer.
    for (const char* each : light)
        if (each && plate == each) return true;
    return false;
}

engine::SceneObject* widget(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 centre, glm::vec2 size) {
    // Anchor 0.5, 0.5 is the parent's middle, which makes `centre` an offset from there.
    return anchored(world, name, parent, {0.5f, 0.5f}, centre, size);
}

engine::SceneObject* anchored(engine::World& world, const std::string& name,
                              engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size) {
    return engine::createAnchoredWidget(world, name, parent, anchor, offset, size);
}

engine::SceneObject* fill(engine::World& world, const std::string& name,
                          engine::SceneObject* parent) {
    return engine::createFillingWidget(world, name, parent);
}

engine::Image& picture(engine::SceneObject& widget, const std::string& sprite, float border) {
    auto* image = widget.addComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    // Without a border the image keeps its default type; with one, the same width is cut on all
    // four sides.
    if (border > 0.0f) {
        image->type = engine::ImageType::Sliced;
        image->sliceBorder = glm::vec4(border);
    }
    return *image;
}

engine::SceneObject* shade(engine::World& world, const std::string& name,
                           engine::SceneObject* parent) {
    // Covers just its parent, so it dims the whole screen only under a parent that fills it.
    engine::SceneObject* o = fill(world, name, parent);
    auto* image = o->addComponent<engine::Image>();
    image->color = kShade;
    image->raycastTarget = true;  // nothing behind a prompt takes a touch
    return o;
}

engine::Label& text(engine::World& world, engine::SceneObject* parent, const std::string& name,
                    glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                    glm::vec4 colour, bool bold) {
    engine::SceneObject* o = widget(world, name, parent, centre, size);
    auto* label = o->addComponent<engine::Label>();
    label->text = std::move(words);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    label->raycastTarget = false;
    label->bestFit = true;  // long translations shrink to their box
    // The given size is the upper limit and half of it the lower: 40 may shrink to 20, and 25 to
    // 12, since the division is whole.
    label->maxFontSize = fontSize;
    label->minFontSize = fontSize / 2;
    return *label;
}

engine::Button& button(engine::World& world, engine::SceneObject* parent, const std::string& name,
                       glm::vec2 centre, glm::vec2 size, const PlateSet& plates,
                       const std::string& plate, std::string captionText, int fontSize) {
    engine::SceneObject* o = widget(world, name, parent, centre, size);
    // picture turns touches off, so they are turned back on here for the plate to receive the
    // press.
    picture(*o, plate, plates.border).raycastTarget = true;
    auto* press = o->addComponent<engine::Button>();
    // The inset is taken off the whole size: a 300 wide plate with an inset of 40 leaves 260, or
    // 20 on each side. The child must be called "Text", the name caption looks up first.
    text(world, o, "Text", {0.0f, 2.0f}, size - plates.captionInset, std::move(captionText),
         fontSize, plates.isLight(plate) ? kInk : kWhite);
    return *press;
}

engine::Label& caption(engine::SceneObject& button) {
    // The button needs one of these two children, carrying a Label, before this is called.
    engine::SceneObject* t = button.findChild("Text");
    if (!t) t = button.findChild("Caption");
    return *t->getComponent<engine::Label>();
}

engine::Label& word(engine::Label& label, Word_is w) {
    // Handing the same label back lets a call wrap text or caption directly.
    bindEnglishWord(label, w);
    return label;
}

engine::Label& key(engine::Label& label, std::string englishKey) {
    bindEnglishKey(label, std::move(englishKey));
    return label;
}

}  // namespace WidgetKit
