#pragma once
// Turns SDL's events into the engine's InputState: keys by their lower-case names, the mouse
// as finger 0, touches as fingers 1 and up, a game controller's buttons and sticks.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/InputState.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace platform {

class InputMapper {
  public:
    static constexpr float kStickDeadZone = 0.2f;

    InputMapper() = default;
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;
    ~InputMapper();

    // Window size in SDL's units and the drawable's in pixels; positions are scaled from
    // one to the other and flipped so y grows upwards.
    void setSizes(glm::ivec2 window, glm::ivec2 drawable);
    void handle(const SDL_Event& e, engine::InputState& input);
    // Once per frame after the events: axes from the sticks, the pad and the keys.
    void updateAxes(engine::InputState& input);
    // The window lost the keyboard and mouse: whatever was held is let go, so no key or
    // finger stays pressed while the player is away.
    void releaseEverything(engine::InputState& input);
    // Before SDL's controller support stops.
    void closeController() { closeController(controllerInstance_); }

    // "Left Shift" -> "left shift", "A" -> "a"; empty for keys without a name.
    static std::string keyName(int scancode);
    // "joystick button N" in the usual numbering of the face, shoulder and menu buttons.
    static int joystickButtonNumber(int sdlButton);

  private:
    glm::vec2 toScreen(float x, float y) const;  // window units -> pixels, bottom-left origin
    int fingerFor(std::int64_t sdlFinger, bool create);
    void openController(int deviceIndex);
    void closeController(std::int32_t instance);
    void releaseControllerButtons(engine::InputState& input);

    glm::ivec2 window_{1280, 720};
    glm::ivec2 drawable_{1280, 720};
    bool mouseDown_ = false;
    glm::vec2 mousePosition_{0.0f};
    std::set<std::string, std::less<>> held_;  // keys and buttons this mapper pressed
    std::map<std::int64_t, int> fingers_;      // SDL finger id -> our finger number (from 1)
    SDL_GameController* controller_ = nullptr;
    std::int32_t controllerInstance_ = -1;
    float stick_[2] = {0.0f, 0.0f};
};

}  // namespace platform
