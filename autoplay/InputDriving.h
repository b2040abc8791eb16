#pragma once
// Plays the player's part from code: scenarios, autoplay and tests drive the game through the
// same widgets and events a finger would. Each returns false (and logs why) when the scene has
// nothing to drive.
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace InputDriving {

// Pointer ids kept apart from real fingers and from each other.
inline constexpr int kStickPointer = 90;
inline constexpr int kButtonPointer = 91;

// An action straight into the input manager, as an on-screen button would send it.
bool pressAction(engine::World& world, std::string_view action);
bool releaseAction(engine::World& world, std::string_view action);

// Puts a finger on the stick and pushes it; `direction` (x right, y up) is scaled by the
// stick's radius, so length 1 reaches the rim. Calling it again moves the same finger.
bool pushStick(engine::World& world, glm::vec2 direction);
bool releaseStick(engine::World& world);

// Presses and holds the widget named `objectName` at its centre (a UIButton sends its press
// action), then lets go; `tapButton` does both, which also clicks an ordinary button.
bool holdButton(engine::World& world, std::string_view objectName);
bool releaseButton(engine::World& world, std::string_view objectName);
bool tapButton(engine::World& world, std::string_view objectName);
// The same at the centre of that widget, for one whose name others share (the packs of a store
// page, say); whatever is drawn on top there takes the touch, as under a finger.
bool tapWidget(engine::World& world, const engine::SceneObject& widget);

// Sets the slider on the object named `objectName`, as a drag would (change event included).
bool setSlider(engine::World& world, std::string_view objectName, float value);

// Whether a clip of that name started playing since the audio history was last cleared.
bool soundPlayed(engine::World& world, std::string_view clipName);

}  // namespace InputDriving
