#include "game/scenes/DesktopControls.h"

#include <glm/glm.hpp>

#include "combat/InputManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"
#include "level/CamSlowMotionDelay.h"
#include "localization/TextBinding.h"

namespace {
// A layout brawler players know: face buttons strike, shoulders guard and run.
const std::pair<const char*, const char*> kGamepad[] = {
    {"Punch", "gamepad x"},
    {"Kick", "gamepad y"},
    {"Jump", "gamepad a"},
    {"AllinOne", "gamepad b"},
    {"Defend", "gamepad rightshoulder"},
    {"Run", "gamepad leftshoulder"},
    {"GrabCombo", "gamepad leftstick"},
    {"MAGICKICK", "gamepad rightstick"},
    {"Left", "gamepad dpleft"},
    {"Right", "gamepad dpright"},
    {"Up", "gamepad dpup"},
    {"Down", "gamepad dpdown"},
};
const char* const kDirectionKeys[] = {
    "left",           "right",           "up",           "down",          "a", "d", "w", "s",
    "gamepad dpleft", "gamepad dpright", "gamepad dpup", "gamepad dpdown"};
}  // namespace

void DesktopControls::start() {
    // A phone keeps its touch mode: the widgets push their own events there.
    if (world().input().touchSupported) return;
    InputManager* manager = world().findObjectOfType<InputManager>();
    if (!manager) return;
    manager_.reset(manager);
    manager->inputType = INPUTTYPE::KEYBOARD;
    world().system<DesktopInputModes>().follow(manager);
    for (const auto& [action, button] : kGamepad) {
        manager->keyBoardControls.push_back(InputControl{action, INPUTTYPE::JOYPAD, button});
    }
}

bool DesktopControls::directionKeyHeld() const {
    for (const char* key : kDirectionKeys) {
        if (world().input().key(key)) return true;
    }
    return false;
}

void DesktopControls::togglePause() {
    engine::Time& time = world().time();
    paused_ = !paused_;
    if (paused_) {
        scaleBeforePause_ = time.timeScale;
        time.timeScale = 0.0f;
    } else {
        // What the game would run at now: a slow motion that ran out meanwhile is over.
        time.timeScale = CamSlowMotionDelay::paceAfterPause(world(), scaleBeforePause_);
    }
    if (!pausedBanner_) {
        engine::SceneObject* banner = engine::createWidget(world(), "PausedBanner", &object());
        engine::layOut(*banner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 120});
        banner->addComponent<engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.8f};
        engine::SceneObject* text = engine::createWidget(world(), "PausedText", banner);
        engine::layOut(*text, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* label = text->addComponent<engine::Label>();
        label->text = "PAUSED";
        bindKeyText(*label);
        label->fontSize = 48;
        label->fontStyle = engine::FontStyle::Bold;
        label->alignment = engine::TextAlignment::MiddleCenter;
        pausedBanner_.reset(banner);
    }
    pausedBanner_->setActive(paused_);
}

void DesktopControls::update() {
    if (world().input().keyDown("escape")) togglePause();
    if (world().input().keyDown("r")) {
        // A fresh start after a knock-out, or whenever the player wants one.
        if (paused_) togglePause();
        world().reloadActiveScene();
        return;
    }
    // Runs after the input manager's own pass this frame, so its direction is the last word.
    if (!manager_ || directionKeyHeld()) return;
    const glm::vec2 stick{world().input().axis("Horizontal"), world().input().axis("Vertical")};
    if (glm::length(stick) > 0.0f) InputManager::DirectionEvent(stick, false);
}

void DesktopInputModes::follow(InputManager* manager) {
    manager_.reset(manager);
}

void DesktopInputModes::input() {
    if (!manager_) return;
    const engine::InputState& in = world_.input();
    // A finger or the mouse on a widget (the stick, a button) is touch play.
    const bool pointerOnWidget = world_.system<engine::UiSystem>().anyPointerDown();
    bool pointerComingDown = false;
    for (const engine::PointerEvent& e : in.pointerEvents()) {
        pointerComingDown = pointerComingDown || e.phase == engine::PointerPhase::Down;
    }
    if (pointerOnWidget || pointerComingDown || in.touchSupported) {
        manager_->inputType = INPUTTYPE::TOUCHSCREEN;
    } else if (in.anyKeyDown() || in.anyKeyHeld()) {
        manager_->inputType = INPUTTYPE::KEYBOARD;
    }
}
