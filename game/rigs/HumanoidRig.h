#pragma once
// Builds the procedural humanoid: a tree of joint objects (named as in RigJoints.h) posed by
// the animator, each carrying the shaded shapes of its body part. The feet stand at the
// model's origin; the model faces +z.
#include "game/rigs/RigLook.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// Returns the model object, made a child of `parent` at its origin.
engine::SceneObject* buildHumanoid(engine::World& world, const RigLook& look,
                                   engine::SceneObject* parent);
