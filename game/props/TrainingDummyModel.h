#pragma once
// The training dummy: a padded post on a weighted base that sways when struck, sparks, sounds
// and slides back from the blow. It sits on the "Enemy" layer so the fighter's hit box finds
// it, but is not tagged "Enemy": no wave, finishing blow or enemy count ever sees it.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

engine::SceneObject* buildTrainingDummy(engine::World& world);
