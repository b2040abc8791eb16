#pragma once
// What a pointer handler is told about the finger (or mouse) that reached it. The object
// pointers are valid for the duration of the call.
#include <glm/glm.hpp>

namespace engine {

class SceneObject;

struct PointerData {
    int pointerId = 0;                     // finger number; the mouse is finger 0
    glm::vec2 position{0.0f};              // screen pixels, origin lower left
    glm::vec2 delta{0.0f};                 // movement since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};         // where the pointer went down
    SceneObject* pressedObject = nullptr;  // the object that took the press, if any
    SceneObject* hitObject = nullptr;      // the topmost widget under the pointer now
    SceneObject* dragObject = nullptr;     // the object that receives the drag, if any
    bool dragging = false;
};

}  // namespace engine
