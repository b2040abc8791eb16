#pragma once
// The visible parts of the street weapons and of an enemy's body, kept apart from the physics
// side of the templates.
namespace engine {
class SceneObject;
class World;
}  // namespace engine
class EnemyAI;

// A knife or a stone, as a shaded object under `parent`; returns it.
engine::SceneObject* buildKnifeProp(engine::World& world, engine::SceneObject* parent);
engine::SceneObject* buildStoneProp(engine::World& world, engine::SceneObject* parent);

// Gives the decision layer the mesh whose visibility says the enemy is on screen: the largest
// part of its model (the torso).
void takeVisibleMesh(EnemyAI& ai, engine::SceneObject* model);
