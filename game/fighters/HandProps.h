#pragma once
// What a fighter can hold: a sword, a baseball bat and a pistol, built under the hand joint
// and hidden until the level type shows one.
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
