#include "game/scenes/DesktopControls.h"

#include <glm/glm.hpp>

#include "combat/InputManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "level/IngameGui.h"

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

IngameGui* DesktopControls::hud() const {
    engine::SceneObject* holder = world().findWithTag(IngameGui::kTag);
    return holder ? holder->getComponent<IngameGui>() : nullptr;
}

bool DesktopControls::paused() const {
    const IngameGui* gui = hud();
    return gui && gui->isPaused();
}

void DesktopControls::togglePause() {
    IngameGui* gui = hud();
    if (!gui) return;
    if (gui->isHelpOpen()) {
        gui->resume_help();
        return;
    }
    if (gui->isPaused()) {
        gui->resume_pressed();
        return;
    }
    // Only where a finger could press it: not behind the start panel or the results.
    engine::SceneObject* button = gui->pause_button.get();
    if (!button || !button->activeInHierarchy() || world().time().timeScale == 0.0f) return;
    if (auto* press = button->getComponent<engine::Button>()) press->press();
}

void DesktopControls::toggleHelp() {
    IngameGui* gui = hud();
    if (!gui) return;
    if (gui->isHelpOpen()) {
        gui->resume_help();
    } else if (!gui->game_ended_bool) {
        gui->open_help_panel();
    }
}

void DesktopControls::update() {
    if (world().input().keyDown(kPauseKey)) togglePause();
    if (world().input().keyDown(kHelpKey)) toggleHelp();
    if (world().input().keyDown(kRestartKey)) {
        // A fresh start after a knock-out, or whenever the player wants one.
        if (IngameGui* gui = hud()) {
            gui->restart_btn_pressed();
        } else {
            world().reloadActiveScene();
        }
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
