#pragma once
// The breakable props and the item they drop, as template builders.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

engine::SceneObject* buildCrate(engine::World& world);
engine::SceneObject* buildBarrel(engine::World& world);
engine::SceneObject* buildTrashCan(engine::World& world);
engine::SceneObject* buildHealthItem(engine::World& world);
