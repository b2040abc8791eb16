#pragma once
// The on-screen fight controls of a level or the training yard: a floating stick on the left
// half (it jumps to the thumb) and round action buttons on the right, all pushing the same
// actions the keyboard and a gamepad press.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

// The two power buttons, by object name.
inline constexpr const char* kFirePowerButtonName = "FirePowerButton";
inline constexpr const char* kMeteorPowerButtonName = "MeteorPowerButton";

// Returns the controls' canvas ("FightControls"). The stick ring is tagged "JoyStick".
engine::SceneObject* buildFightControls(engine::World& world);

// The round pictures the controls are drawn with, made in code ("ui-disc", "ui-ring").
void registerControlPictures(engine::World& world);
