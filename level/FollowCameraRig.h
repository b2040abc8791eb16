#pragma once
// The level's camera in one call: the rig tagged "MC_gb" with its CameraFollow, and inside it
// the main camera tagged "MainCamera" with the shake, the slow motion, the scene's ears and
// the animator that plays the power strike's camera move.
// The rig looks at the street from the side: the fight runs along x, the depth band of the
// street along z, the camera stands in front of it at +z.
//
// Beside the main camera it holds the magic kick's close-up and the win camera (a
// WinCameraMove), both asleep until their moves switch them on.
//
// The rig also carries the points the fight reads from it: where the magic kick puts the
// player (under the middle of the view) and the enemies' spawn points just beyond either
// edge of the screen, which travel with the camera.
//
// The shake reads data/camshake.json; a bad file throws engine::DataError naming the field.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct FollowCameraRigLook {
    float fieldOfView = 40.0f;  // vertical degrees: a fighter fills about a quarter of the height
    float nearClip = 0.3f;
    float farClip = 250.0f;
    // Half the width of the widest phone screens (21:9) seen at the street line, plus a margin,
    // so spawned enemies walk in from off screen.
    float spawnMargin = 2.0f;
};

engine::SceneObject* buildFollowCameraRig(engine::World& world,
                                          const FollowCameraRigLook& look = {});

// The rig as the template "GameCamera", which a level's bootstrap spawns when the scene has
// no camera of its own.
inline constexpr const char* kGameCameraTemplate = "GameCamera";
void registerGameCameraTemplate(engine::World& world);
