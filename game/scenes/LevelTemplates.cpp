/*
 * Supplies two builders that the resource system runs when a level's bootstrap spawns their names:
 * one makes the input manager, the other a canvas with the end screens and a fade overlay.
 * Registering only stores the functions, so nothing appears in the world until a spawn. Inside the
 * canvas the order of creation matters, since later siblings are drawn above earlier ones.
 */
#include "game/scenes/LevelTemplates.h"

#include <string>

#include "combat/InputManager.h"
#include "engine/core/InputState.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/scenes/KeyboardControls.h"
#include "level/LevelInit.h"
#include "level/UIFader.h"
#include "level/UIManager.h"
#include "localization/TextBinding.h"

namespace {

constexpr int kScreensSortOrder = 80;  // over the fight controls and the HUD

engine::SceneObject* buildInputManager(engine::World& world) {
    engine::SceneObject* o = world.createObject(LevelInit::kInputManager);
    auto* manager = o->addComponent<InputManager>();
    // Keys and the on-screen controls feed the same events; a touch screen says so.
    manager->inputType =
        world.input().touchSupported ? INPUTTYPE::TOUCHSCREEN : INPUTTYPE::KEYBOARD;
    // Set on touch devices as well, so the key bindings are there whichever input type was picked.
    manager->keyBoardControls = desktopKeyboardControls();
    return o;
}

// Makes one full-screen page: a dark translucent shade with a large centred title. The page is
// left active; UIManager closes it on waking.
engine::SceneObject* screen(engine::World& world, engine::SceneObject* canvas, const char* name,
                            const char* title, glm::vec4 titleColour) {
    engine::SceneObject* panel = engine::createWidget(world, name, canvas);
    panel->getComponent<engine::RectTransform>()->stretchToParent();
    auto* shade = panel->addComponent<engine::Image>();
    shade->color = {0.02f, 0.02f, 0.05f, 0.7f};
    shade->raycastTarget = false;
    engine::SceneObject* words = engine::createWidget(world, "Title", panel);
    words->getComponent<engine::RectTransform>()->stretchToParent();
    auto* label = words->addComponent<engine::Label>();
    label->text = title;
    label->fontSize = 110;
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = titleColour;
    label->raycastTarget = false;
    // The binding receives nothing but the label, so the English text must already be in it.
    bindKeyText(*label);
    return panel;
}

engine::SceneObject* buildScreens(engine::World& world) {
    engine::SceneObject* canvas = engine::createCanvas(world, LevelInit::kUI, kScreensSortOrder);
    engine::SceneObject* gameOver =
        screen(world, canvas, UIManager::kGameOver, "GAME OVER", {0.9f, 0.2f, 0.16f, 1.0f});
    engine::SceneObject* complete = screen(world, canvas, UIManager::kLevelComplete,
                                           "LEVEL COMPLETE", {1.0f, 0.78f, 0.2f, 1.0f});

    // The fader stays on; the overlay it fades is its child, above the screens.
    engine::SceneObject* faderHolder = engine::createWidget(world, "UIFader", canvas);
    faderHolder->getComponent<engine::RectTransform>()->stretchToParent();
    engine::SceneObject* overlay = engine::createWidget(world, "Overlay", faderHolder);
    overlay->getComponent<engine::RectTransform>()->stretchToParent();
    auto* image = overlay->addComponent<engine::Image>();
    image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    image->raycastTarget = false;
    // Only the overlay is switched off. UIFader sits on the parent, so it keeps running while its
    // image is hidden.
    overlay->setActive(false);
    auto* fader = faderHolder->addComponent<UIFader>();
    fader->img = image;

    // Woken after its screens are listed, so it closes them all at once.
    engine::SceneObject* holder = world.createObject("UIManager", canvas);
    holder->setActive(false);
    auto* manager = holder->addComponent<UIManager>();
    manager->UI_fader = fader;
    // Each entry pairs the name a screen is asked for with its object. A new screen needs an entry
    // here, before the holder is switched on, or it would not be closed with the others.
    manager->UIMenus = {{UIManager::kGameOver, gameOver, false},
                        {UIManager::kLevelComplete, complete, false}};
    holder->setActive(true);  // it keeps the whole canvas across scene loads
    return canvas;
}

}  // namespace

// Call this before LevelInit wakes; the names are LevelInit's own constants, so both sides stay in
// step.
void registerLevelTemplates(engine::World& world) {
    auto& resources = world.system<engine::Resources>();
    resources.registerTemplate(LevelInit::kInputManager, buildInputManager);
    resources.registerTemplate(LevelInit::kUI, buildScreens);
}
