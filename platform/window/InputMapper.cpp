/*
 * Turns SDL events into named button presses, pointer events and two axes on an
 * engine::InputState. handle takes the events one by one, while updateAxes reads back the keys
 * they pressed, so it belongs after a frame's events. Names that are down are also kept in held_,
 * which lets releaseEverything let go of them without further events. Pointer positions leave here
 * in drawable pixels with y growing upwards, whether they came from the mouse or a finger.
 */
#include "platform/window/InputMapper.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"

namespace platform {
namespace {

// Returns exactly 0 inside the dead zone, which updateAxes tests for before falling back to keys.
// If the zone were 0.2, a reading of -0.6 would give (0.6 - 0.2) / 0.8 = 0.5, and copysign makes
// it -0.5.
float deadZoned(float v) {
    float a = std::abs(v);
    if (a < InputMapper::kStickDeadZone) return 0.0f;
    // Rescaled so the stick still reaches 1 and starts from 0 at the dead zone's edge.
    return std::copysign((a - InputMapper::kStickDeadZone) / (1.0f - InputMapper::kStickDeadZone),
                         v);
}

// The prefix keeps the pad's "a" apart from the keyboard's "a". Empty when SDL has no name for the
// button, and callers then skip it.
std::string controllerButtonName(int button) {
    const char* n =
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return n ? std::string("gamepad ") + n : std::string();
}

// Button changes from events go through here so that held_ stays in step with `input`. Since held_
// is a set, pressing a name twice keeps one entry, and releasing a name that is not there leaves
// it unchanged.
void press(engine::InputState& input, std::set<std::string, std::less<>>& held,
           const std::string& name, bool down) {
    if (down) {
        input.press(name);
        held.insert(name);
    } else {
        input.release(name);
        held.erase(name);
    }
}

}  // namespace

InputMapper::~InputMapper() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void InputMapper::setSizes(glm::ivec2 window, glm::ivec2 drawable) {
    // At least 1 each way, because toScreen divides by the window's size.
    window_ = glm::max(window, glm::ivec2(1));
    drawable_ = glm::max(drawable, glm::ivec2(1));
}

// Mouse events come in window units from the top left, and the drawable may have more pixels. With
// a window of 800x600 and a drawable of 1600x1200, (100, 50) becomes (200, 1200 - 100) = (200,
// 1100).
glm::vec2 InputMapper::toScreen(float x, float y) const {
    glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
    return {x * scale.x, static_cast<float>(drawable_.y) - y * scale.y};
}

std::string InputMapper::keyName(int scancode) {
    // Scancodes name the key by its place, so w/a/s/d stay put on any keyboard layout.
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    std::string out = name ? name : "";
    // Lower case matches the names updateAxes asks for, such as "left" and "a". The lambda takes
    // an unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Buttons without a number here, the d-pad among them, give -1 and are known only by their
// "gamepad" name.
int InputMapper::joystickButtonNumber(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        default:
            return -1;
    }
}

// Numbers start at 1 because the mouse is pointer 0. An unknown finger gets a number only when
// `create` is set, otherwise -1.
int InputMapper::fingerFor(std::int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest free number from 1, so a lifted finger's number is used again.
    int n = 1;
    // The break comes before ++n, so n stays on the free number: with 1 and 3 in use, it stops at
    // 2.
    for (bool taken = true; taken; ++n) {
        taken =
            std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == n; });
        if (!taken) break;
    }
    fingers_[sdlFinger] = n;
    return n;
}

void InputMapper::openController(int deviceIndex) {
    // One controller at a time: while one is open, others that are plugged in are ignored.
    if (controller_ || !SDL_IsGameController(deviceIndex)) return;
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (!controller_) return;
    // SDL announces a new controller by device index but a removed one by instance id, so the id
    // is kept to recognise the removal.
    controllerInstance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
    const char* name = SDL_GameControllerName(controller_);
    engine::Log::info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void InputMapper::closeController(std::int32_t instance) {
    if (!controller_ || instance != controllerInstance_) return;
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    controllerInstance_ = -1;
    // A controller that is gone sends no more axis events, so a tilted stick would otherwise keep
    // steering.
    stick_[0] = stick_[1] = 0.0f;
}

// Releases every button under both of its names, held or not, since a button that was down when
// the controller was pulled out may never report its release. Going through press clears the names
// from held_ as well.
void InputMapper::releaseControllerButtons(engine::InputState& input) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        int n = joystickButtonNumber(b);
        if (n >= 0) press(input, held_, "joystick button " + std::to_string(n), false);
        std::string named = controllerButtonName(b);
        if (!named.empty()) press(input, held_, named, false);
    }
}

void InputMapper::handle(const SDL_Event& e, engine::InputState& input) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key held down sends repeated key-down events; only the first counts as a press.
            if (e.key.repeat) break;
            std::string name = keyName(e.key.keysym.scancode);
            if (name.empty()) break;
            press(input, held_, name, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as mouse events; they are handled as fingers below.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            int index = e.button.button == SDL_BUTTON_LEFT     ? 0
                        : e.button.button == SDL_BUTTON_RIGHT  ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                               : -1;
            if (index < 0) break;
            press(input, held_, "mouse " + std::to_string(index), down);
            // Only the left button drives pointer 0. Comparing with mouseDown_ drops a second Up,
            // such as the real one arriving after releaseEverything has already sent its own.
            if (index != 0 || mouseDown_ == down) break;
            mouseDown_ = down;
            mousePosition_ =
                toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            input.pushPointer(
                {0, down ? engine::PointerPhase::Down : engine::PointerPhase::Up, mousePosition_});
            break;
        }
        case SDL_MOUSEMOTION:
            // The mouse moves the pointer only while the left button is down, so hovering sends
            // nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mousePosition_ =
                toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input.pushPointer({0, engine::PointerPhase::Move, mousePosition_});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Mouse clicks made up into touches would press twice; the mouse is finger 0.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            bool down = e.type == SDL_FINGERDOWN;
            // Only a touch going down may claim a number; a motion or lift from an unknown finger
            // gives -1 and is dropped.
            int finger = fingerFor(static_cast<std::int64_t>(e.tfinger.fingerId), down);
            if (finger < 0) break;
            // Finger positions are shares of the window from its top left, so they scale straight
            // to the drawable: (0.25, 0.25) on 1600x1200 gives (400, 900).
            glm::vec2 p{e.tfinger.x * static_cast<float>(drawable_.x),
                        (1.0f - e.tfinger.y) * static_cast<float>(drawable_.y)};
            engine::PointerPhase phase = down                     ? engine::PointerPhase::Down
                                         : e.type == SDL_FINGERUP ? engine::PointerPhase::Up
                                                                  : engine::PointerPhase::Move;
            input.pushPointer({finger, phase, p});
            input.touchSupported = true;
            // The number is freed only after the Up has gone out under it.
            if (e.type == SDL_FINGERUP)
                fingers_.erase(static_cast<std::int64_t>(e.tfinger.fingerId));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (e.cdevice.which == controllerInstance_) {
                releaseControllerButtons(input);
                closeController(e.cdevice.which);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            int n = joystickButtonNumber(e.cbutton.button);
            std::string named = controllerButtonName(e.cbutton.button);
            // One button is pressed under up to two names, the numbered and the "gamepad" one; a
            // missing name is empty and skipped.
            for (const std::string& name :
                 {n >= 0 ? "joystick button " + std::to_string(n) : std::string(), named}) {
                if (!name.empty()) press(input, held_, name, down);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's axis runs from -32768 to 32767, so full negative comes out just beyond -1 and
            // is clamped below.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_[0] = std::clamp(v, -1.0f, 1.0f);
            // SDL's stick y grows downwards; ours grows up.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_[1] = std::clamp(-v, -1.0f, 1.0f);
            break;
        }
        default:
            break;
    }
}

void InputMapper::releaseEverything(engine::InputState& input) {
    // Calls release directly, as press would erase from held_ while this loop walks over it.
    for (const std::string& name : held_)
        input.release(name);
    held_.clear();
    // No event brings a position here, so the Up goes out where the pointer was last seen.
    if (mouseDown_) input.pushPointer({0, engine::PointerPhase::Up, mousePosition_});
    mouseDown_ = false;
    stick_[0] = stick_[1] = 0.0f;
}

// The stick wins on each axis by itself; keys and the d-pad count only where it rests in its dead
// zone. Pushing the stick sideways therefore still leaves "w" working for the vertical axis.
void InputMapper::updateAxes(engine::InputState& input) {
    auto keys = [&](const char* negA, const char* negB, const char* posA, const char* posB,
                    const char* padNeg, const char* padPos) {
        float v = 0.0f;
        // Keys for the same direction count once, and opposite ones cancel: "left" with "a" gives
        // -1, "left" with "d" gives 0.
        if (input.key(negA) || input.key(negB) || input.key(padNeg)) v -= 1.0f;
        if (input.key(posA) || input.key(posB) || input.key(padPos)) v += 1.0f;
        return v;
    };
    float x = deadZoned(stick_[0]);
    float y = deadZoned(stick_[1]);
    if (x == 0.0f) x = keys("left", "a", "right", "d", "gamepad dpleft", "gamepad dpright");
    if (y == 0.0f) y = keys("down", "s", "up", "w", "gamepad dpdown", "gamepad dpup");
    input.setAxis("Horizontal", x);
    input.setAxis("Vertical", y);
}

}  // namespace platform
