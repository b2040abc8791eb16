#pragma once
// What the player's devices did this frame. The platform fills it between frames; tests and
// scenarios fill it directly. Key and button names are lower case ("j", "space", "left",
// "left shift", "joystick button 0"); axes are named ("Horizontal", "Vertical").
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    int id = 0;  // finger number; the mouse is finger 0
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
};

class InputState {
  public:
    void press(std::string_view key);
    void release(std::string_view key);
    void setAxis(std::string_view axis, float value);
    void pushPointer(const PointerEvent& e) { pointers_.push_back(e); }

    bool key(std::string_view key) const;      // held
    bool keyDown(std::string_view key) const;  // went down this frame
    bool keyUp(std::string_view key) const;    // went up this frame
    bool anyKeyDown() const { return !down_.empty(); }
    bool anyKeyHeld() const { return !held_.empty(); }
    float axis(std::string_view axis) const;
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }

    glm::vec2 screenSize{1280.0f, 720.0f};
    bool touchSupported = false;

    // Called by the world at the end of every frame: edges and pointer events are consumed.
    void endFrame();

  private:
    std::set<std::string, std::less<>> held_, down_, up_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<PointerEvent> pointers_;
};

}  // namespace engine
