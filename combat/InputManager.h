#pragma once
// The one input stream of the game: every source (on-screen buttons and stick, keyboard,
// joypad) ends as an action event or a direction event. The events and the defend flag are
// class-wide so listeners reach them whichever object holds the manager.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/script/Event.h"

// The single grab's action. Its button stays on screen while a grab hides the other fight
// buttons, since each further press of it is the grab's next blow.
inline constexpr const char* kSingleGrabAction = "GrabCombo";

enum class INPUTTYPE { KEYBOARD = 0, JOYPAD = 5, TOUCHSCREEN = 10 };

enum class BUTTONSTATE { PRESS = 0, RELEASE = 5, HOLD = 10 };

struct InputControl {
    std::string Action;                         // the action name sent
    INPUTTYPE inputType = INPUTTYPE::KEYBOARD;  // informative only
    std::string key;  // key or joypad button as the input state names it ("j", "joystick button 0")
};

class InputManager : public engine::Component {
    KE_COMPONENT(InputManager, engine::Component)

  public:
    static inline engine::Event<const std::string&, BUTTONSTATE> onInputEvent;
    static inline engine::Event<glm::vec2, bool> onDirectionInputEvent;
    static inline bool defendKeyDown = false;

    static constexpr const char* kJoypadHorizontalAxis = "Joypad Left-Right";
    static constexpr const char* kJoypadVerticalAxis = "Joypad Up-Down";

    void start() override;
    void update() override;

    void OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE buttonState);
    void OnTouchScreenJoystickEvent(glm::vec2 joystickDir);
    static void DirectionEvent(glm::vec2 dir, bool doubleTapActive);
    bool DetectDoubleTap(const std::string& action);

    INPUTTYPE inputType = INPUTTYPE::TOUCHSCREEN;
    std::vector<InputControl> keyBoardControls;
    std::vector<InputControl> joypadControls;
    float doubleTapSpeed = 0.3f;

  private:
    void pollKeyboard();
    void pollJoypad();

    double lastInputTime = 0.0;  // game seconds
    std::string lastInputAction;
};
