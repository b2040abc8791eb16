#pragma once
// The room test of the two power buttons: a power is only offered where it has space to
// play, away from the level's start wall and from the edge of the current wave area.
//
// A level run by EnemyWave_System never sets CameraFollow.CurrentAreaCollider: there is no
// wave area edge then, and only the start wall counts.
#include "engine/core/SceneObject.h"

namespace powerroom {

inline constexpr float kFromStartWall = 6.0f;
inline constexpr float kFromAreaEdge = 5.0f;
inline constexpr const char* kWallTag = "areaRestrict";
inline constexpr const char* kStartWallName = "START COLLIDER";

// `cam` carries the CameraFollow; either reference may be missing (the test then skips it).
bool hasRoom(const engine::SceneObject* player, const engine::SceneObject* cam,
             const engine::SceneObject* startCollider);

}  // namespace powerroom
