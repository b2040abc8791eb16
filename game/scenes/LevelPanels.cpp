/*
 * Builds the level's UI from widgets made in code: two small helpers produce a centred rectangle
 * or label, and the public builders stack these into panels under a canvas the caller supplies.
 * Positions inside a panel are offsets from the parent's middle with y upwards, while the info
 * panel, HUD strip and hand pointer are pinned to a screen edge. The visible pieces give up their
 * raycasts, so within these panels only the start panel's full-screen button takes a tap. The
 * builders wire what they can; buildLevelScene passes the returned objects on to the components
 * that use them.
 */
#include "game/scenes/LevelPanels.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/scenes/StartPanelKeys.h"
#include "level/HandPointer.h"
#include "level/game_starter.h"
#include "localization/TextBinding.h"

namespace {

const glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kShade{0.02f, 0.02f, 0.05f, 0.62f};
const glm::vec4 kCard{0.07f, 0.07f, 0.11f, 0.92f};
const glm::vec4 kRed{0.86f, 0.16f, 0.14f, 1.0f};

// Anchors and pivot all sit at the middle, so a centre of {0, 40} with size {1280, 300} spans y
// from -110 to 190. A box is no raycast target, so one laid over a button does not take the tap
// away from it.
engine::SceneObject* box(engine::World& world, const char* name, engine::SceneObject* parent,
                         glm::vec2 centre, glm::vec2 size, glm::vec4 colour) {
    engine::SceneObject* o = engine::createWidget(world, name, parent);
    engine::layOut(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    auto* image = o->addComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;
    return o;
}

// Places its widget as box does, but returns the label instead of the object, because the callers
// pass it straight on to a text binding.
engine::Label& text(engine::World& world, const char* name, engine::SceneObject* parent,
                    glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                    glm::vec4 colour, bool bold = true) {
    engine::SceneObject* o = engine::createWidget(world, name, parent);
    engine::layOut(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    auto* label = o->addComponent<engine::Label>();
    label->text = std::move(words);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    label->raycastTarget = false;
    // A long translation shrinks to its box instead of running over its plate.
    label->bestFit = true;
    // The requested size is the ceiling and half of it the floor: 96 can shrink to 48 and no
    // further.
    label->maxFontSize = fontSize;
    label->minFontSize = fontSize / 2;
    return *label;
}

engine::SceneObject* fullScreen(engine::World& world, const char* name,
                                engine::SceneObject* parent) {
    engine::SceneObject* o = engine::createWidget(world, name, parent);
    o->getComponent<engine::RectTransform>()->stretchToParent();
    return o;
}

}  // namespace

engine::SceneObject* buildLevelStartPanel(engine::World& world, engine::SceneObject* canvas,
                                          int levelNumber, engine::SceneObject* starter) {
    engine::SceneObject* panel = fullScreen(world, kStartPanelName, canvas);
    auto* shade = panel->addComponent<engine::Image>();
    shade->color = kShade;
    shade->raycastTarget = false;
    box(world, "Band", panel, {0.0f, 40.0f}, {1280.0f, 300.0f}, {0.0f, 0.0f, 0.0f, 0.55f});
    // Straddles the band's upper edge, which lies at 40 + 300 / 2 = 190. Moving or resizing the
    // band means moving this rule too.
    box(world, "TopRule", panel, {0.0f, 190.0f}, {760.0f, 6.0f}, kGold);
    bindNumberedWord(text(world, "Level", panel, {0.0f, 120.0f}, {900.0f, 110.0f},
                          "LEVEL " + std::to_string(levelNumber), 96, kWhite),
                     Word_is::Level, levelNumber);
    bindKeyText(text(world, "Goal", panel, {0.0f, 30.0f}, {1000.0f, 60.0f},
                     "Knock out every wave to win the fight", 36, {0.85f, 0.87f, 0.92f, 1.0f},
                     false));

    // The whole screen takes the tap; the gold plate shows where a thumb expects it.
    engine::SceneObject* button = fullScreen(world, kPlayButtonName, panel);
    // Fully transparent, yet the one image in this panel whose raycastTarget is not switched off.
    // Without it a tap would find nothing to hit.
    auto* catcher = button->addComponent<engine::Image>();
    catcher->color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto* press = button->addComponent<engine::Button>();
    // The binding takes an object and a method name, not a component: buildLevelScene calls this
    // while the starter object still has no game_starter on it.
    press->onClick.bind(starter, game_starter::kStartTheGame);
    // Reaches from y -215 to -85, so it overlaps the band's lower edge at -110 by 25.
    engine::SceneObject* plate =
        box(world, "Plate", button, {0.0f, -150.0f}, {560.0f, 130.0f}, kGold);
    bindWord(text(world, "Text", plate, {0.0f, 0.0f}, {560.0f, 130.0f}, "TAP TO START", 64,
                  {0.12f, 0.08f, 0.02f, 1.0f}),
             Word_is::taptostart);
    panel->addComponent<StartPanelKeys>()->playButton = button;
    return panel;
}

engine::SceneObject* buildInfoPanel(engine::World& world, engine::SceneObject* canvas) {
    engine::SceneObject* panel = engine::createWidget(world, kInfoPanelName, canvas);
    engine::layOut(*panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f},
                   {1080.0f, 210.0f});
    auto* card = panel->addComponent<engine::Image>();
    card->color = kCard;
    card->raycastTarget = false;
    bindKeyText(
        text(world, "Title", panel, {0.0f, 66.0f}, {1000.0f, 56.0f}, "HOW TO FIGHT", 44, kGold));
    // Two columns side by side: this one covers x from -510 to -10 and the next from 10 to 510,
    // which leaves a gap of 20 between them and 30 to each edge of the 1080 wide card.
    bindKeyText(text(world, "Move", panel, {-260.0f, -6.0f}, {500.0f, 50.0f},
                     "Left thumb: move and run", 32, kWhite, false));
    bindKeyText(text(world, "Hit", panel, {260.0f, -6.0f}, {500.0f, 50.0f},
                     "Right thumb: punch, kick, jump", 32, kWhite, false));
    // The guard button reads GUARD, so the instruction names it so.
    bindKeyText(text(world, "Guard", panel, {0.0f, -64.0f}, {1000.0f, 50.0f},
                     "Hold GUARD to block - chain your hits for combos", 32, kWhite, false));
    panel->setActive(false);
    return panel;
}

engine::SceneObject* buildLevelHudStrip(engine::World& world, engine::SceneObject* canvas,
                                        int levelNumber) {
    engine::SceneObject* strip = engine::createWidget(world, "LevelStrip", canvas);
    engine::layOut(*strip, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f},
                   {520.0f, 84.0f});
    bindNumberedWord(text(world, "Level", strip, {0.0f, 18.0f}, {520.0f, 44.0f},
                          "LEVEL " + std::to_string(levelNumber), 36, kWhite),
                     Word_is::Level, levelNumber);
    box(world, "BarBack", strip, {0.0f, -24.0f}, {440.0f, 22.0f}, {0.0f, 0.0f, 0.0f, 0.6f});
    // Smaller than its backing by 8 both ways, so a dark border of 4 shows all round. Keep both
    // centres equal when moving either.
    engine::SceneObject* bar = box(world, "LevelBar", strip, {0.0f, -24.0f}, {432.0f, 14.0f}, kRed);
    bar->setTag("level_bar");
    auto* fill = bar->getComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    // The bar starts empty; at 0.5 it would show 216 of its 432 units.
    fill->fillAmount = 0.0f;
    return strip;
}

engine::SceneObject* buildHandPointer(engine::World& world, engine::SceneObject* canvas) {
    engine::SceneObject* holder = engine::createWidget(world, "HandPointer", canvas);
    engine::layOut(*holder, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {60.0f, 80.0f},
                   {300.0f, 120.0f});
    engine::SceneObject* hand =
        box(world, "Hand", holder, {0.0f, 0.0f}, {300.0f, 120.0f}, {0.0f, 0.0f, 0.0f, 0.45f});
    bindKeyText(text(world, "Text", hand, {0.0f, 0.0f}, {300.0f, 120.0f}, "<<  GO", 64, kGold));
    // Only the hand is switched off. HandPointer sits on the holder, which stays active, so it can
    // still run while the hand is hidden.
    hand->setActive(false);
    auto* pointer = holder->addComponent<HandPointer>();
    pointer->sprite = hand->getComponent<engine::Image>();
    pointer->sfx = "HandBlink";
    return holder;
}

engine::SceneObject* buildFadeImage(engine::World& world, engine::SceneObject* canvas,
                                    const std::string& name) {
    engine::SceneObject* fade = fullScreen(world, name.c_str(), canvas);
    auto* image = fade->addComponent<engine::Image>();
    // Starts with zero alpha, so switching the object on shows nothing until something raises the
    // alpha.
    image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    image->raycastTarget = false;
    fade->setActive(false);
    return fade;
}
