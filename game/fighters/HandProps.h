#pragma once
// What a fighter can hold: a sword, a baseball bat and a pistol, built under the hand joint
// and hidden until the level type shows one; and in the off hand the weapon chosen in the
// menu, hidden until a clip shows it (the win celebration raises it), with the voice notes
// the fighter calls out as a wave ends.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct HandProps {
    engine::SceneObject* sword = nullptr;
    engine::SceneObject* bat = nullptr;
    engine::SceneObject* gun = nullptr;
};

HandProps buildHandProps(engine::World& world, engine::SceneObject* hand);

// Puts a weapon_equip on the object that runs the fighter's clips, its six models under
// `hand`.
void equipChosenWeapons(engine::World& world, engine::SceneObject& clipReceiver,
                        engine::SceneObject& hand);
