#pragma once
// The training gym: a concrete floor, a boxing ring whose walls keep the fight inside, and the
// dressing around it (ropes and corner posts, stepped stands with a crowd, light rigs and a
// banner). The fight runs along x, the depth band along z; the camera stands at +z, so the
// ring has no ropes on that side, and its corner posts stand beyond the ends of the floor,
// where they never come between the camera and a fighter. The dressing is poured into a few
// large meshes: the whole gym draws in about a dozen calls.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// The layer of the ring's end walls: the fighter meets them, enemies pass through them into
// the ring, where the ring's FloorEnds hold them.
inline constexpr const char* kArenaEdgeLayer = "ArenaEdge";

struct TrainingGymLayout {
    float halfWidth = 7.0f;  // ring along x
    float halfDepth = 4.5f;  // ring along z; the fight's band reaches 4
    float wallHeight = 3.0f;
    float ropeMargin = 0.7f;  // the ropes and posts at the ends stand this far beyond the walls
};

struct TrainingGym {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* ground = nullptr;
    engine::SceneObject* frontWall = nullptr;  // toward the camera
    engine::SceneObject* backWall = nullptr;
    engine::SceneObject* startWall = nullptr;  // the end wall at +x
    engine::SceneObject* farWall = nullptr;    // the end wall at -x
    std::vector<engine::SceneObject*> crowds;  // the fans, in groups that can move apart
};

TrainingGym buildTrainingGym(engine::World& world, const TrainingGymLayout& layout = {});
