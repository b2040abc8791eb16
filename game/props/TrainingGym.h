#pragma once
// The training gym: a concrete floor, a boxing ring whose walls keep the fight inside, and the
// dressing around it (ropes and corner posts, stepped stands with a crowd, light rigs and a
// banner). The fight runs along x, the depth band along z; the camera stands at +z, so the
// ring has no ropes on that side.
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// The layer of the ring's end walls: the fighter meets them, enemies pass.
inline constexpr const char* kArenaEdgeLayer = "ArenaEdge";

struct TrainingGymLayout {
    float halfWidth = 7.0f;  // ring along x
    float halfDepth = 4.5f;  // ring along z; the fight's band reaches 4
    float wallHeight = 3.0f;
};

struct TrainingGym {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* ground = nullptr;
    engine::SceneObject* frontWall = nullptr;  // toward the camera
    engine::SceneObject* backWall = nullptr;
};

TrainingGym buildTrainingGym(engine::World& world, const TrainingGymLayout& layout = {});
