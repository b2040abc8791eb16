/*
 * Turns pointer presses and releases into named actions for the level's InputManager, found on
 * demand and then kept.
 */
#include "combat/UIButton.h"

#include "engine/core/World.h"

InputManager* UIButton::manager() {
    if (!inputManager) inputManager.reset(world().findObjectOfType<InputManager>());
    return inputManager.get();
}

void UIButton::update() {
    // Retries the lookup each frame until a manager exists, ahead of any touch.
    manager();
}

void UIButton::onPointerDown(const engine::PointerData&) {
    InputManager* m = manager();
    if (m && !actionDown.empty()) m->OnTouchScreenInputEvent(actionDown, BUTTONSTATE::PRESS);
}

void UIButton::onPointerUp(const engine::PointerData&) {
    InputManager* m = manager();
    if (m && !actionUp.empty()) m->OnTouchScreenInputEvent(actionUp, BUTTONSTATE::RELEASE);
}
