#include "combat/InputManager.h"

#include <glm/geometric.hpp>

#include "engine/core/InputState.h"
#include "engine/core/World.h"

namespace {
constexpr float kShortestDirection = 0.00001f;
// Frame times are rounded floats, so a gap equal to the double-tap window may come out a hair
// shorter; within this much it counts as equal, which is not a double tap.
constexpr double kTimeRounding = 1e-5;

glm::vec2 normalisedOrZero(glm::vec2 v) {
    const float length = glm::length(v);
    return length < kShortestDirection ? glm::vec2(0.0f) : v / length;
}
}  // namespace

void InputManager::start() {
    // The phone's widgets are the game's input; keyboard and joypad modes are for builds
    // that set them after start.
    inputType = INPUTTYPE::TOUCHSCREEN;
}

void InputManager::update() {
    if (inputType == INPUTTYPE::KEYBOARD) pollKeyboard();
    if (inputType == INPUTTYPE::JOYPAD) pollJoypad();
}

void InputManager::OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE buttonState) {
    onInputEvent.raise(action, buttonState);
    if (action == "Defend") defendKeyDown = buttonState == BUTTONSTATE::PRESS;
}

void InputManager::OnTouchScreenJoystickEvent(glm::vec2 joystickDir) {
    DirectionEvent(normalisedOrZero(joystickDir), false);
}

void InputManager::DirectionEvent(glm::vec2 dir, bool doubleTapActive) {
    if (!onDirectionInputEvent.empty()) onDirectionInputEvent.raise(dir, doubleTapActive);
}

bool InputManager::DetectDoubleTap(const std::string& action) {
    const double now = world().time().time;
    const bool doubleTap =
        now - lastInputTime < doubleTapSpeed - kTimeRounding && action == lastInputAction;
    lastInputAction = action;
    lastInputTime = now;
    return doubleTap;
}

void InputManager::pollKeyboard() {
    const engine::InputState& input = world().input();
    glm::vec2 dir(0.0f);
    bool doubleTap = false;
    for (const InputControl& control : keyBoardControls) {
        // Nobody listens: the whole pass is skipped, the direction event included.
        if (onInputEvent.empty()) return;
        const bool held = input.key(control.key);
        if (input.keyDown(control.key)) {
            doubleTap = DetectDoubleTap(control.Action);
            onInputEvent.raise(control.Action, BUTTONSTATE::PRESS);
        }
        if (input.keyUp(control.key)) onInputEvent.raise(control.Action, BUTTONSTATE::RELEASE);
        if (held) {
            if (control.Action == "Left") dir.x = -1.0f;
            if (control.Action == "Right") dir.x = 1.0f;
            if (control.Action == "Up") dir.y = 1.0f;
            if (control.Action == "Down") dir.y = -1.0f;
        }
        // Only the key's own edges move the guard, so a touch or a scripted press of Defend
        // stays up while the keyboard is the device in use.
        if (control.Action == "Defend" && (input.keyDown(control.key) || input.keyUp(control.key)))
            defendKeyDown = held;
    }
    DirectionEvent(dir, doubleTap);
}

void InputManager::pollJoypad() {
    if (onInputEvent.empty()) return;
    const engine::InputState& input = world().input();
    for (const InputControl& control : joypadControls) {
        if (input.keyDown(control.key)) onInputEvent.raise(control.Action, BUTTONSTATE::PRESS);
        if (control.Action == "Defend") defendKeyDown = input.key(control.key);
    }
    const glm::vec2 stick(input.axis(kJoypadHorizontalAxis), input.axis(kJoypadVerticalAxis));
    DirectionEvent(normalisedOrZero(stick), false);
}
