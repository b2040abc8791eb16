#pragma once
// One builder per scenery; each makes the whole place at the origin and sets its lighting.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

engine::SceneObject* buildBoxingGym(engine::World& world);
engine::SceneObject* buildStreetAtNight(engine::World& world);
engine::SceneObject* buildRooftopAtDusk(engine::World& world);
engine::SceneObject* buildHarbourWarehouse(engine::World& world);
engine::SceneObject* buildFinalArena(engine::World& world);
