#pragma once
// The weapon the player chose in the menu, ready in the fighter's off hand: the six models
// hidden until a clip shows the chosen one (the win celebration raises it), with the voice
// notes the fighter calls out as a wave ends.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

// Puts a weapon_equip on the object that runs the fighter's clips, its models under `hand`.
void equipChosenWeapons(engine::World& world, engine::SceneObject& clipReceiver,
                        engine::SceneObject& hand);
