#pragma once
// The places a level is fought in, registered as templates by name. The level scene spawns
// one at the origin from its ordered list (levelSceneryNames()): entries 0 to 3 for levels 0
// to 3, the last entry for level 21, entry 1 for every other level.
//
// What every scenery holds, and what the level scene may rely on:
// - Ground under the whole place (layer "Environment"), its decoration, and its lighting: the
//   world's RenderSettings are set when the scenery is spawned.
// - The fighting floor: the fighter starts at the origin (game_starter's position) facing
//   `Right`, down -x, where the enemies come from. The floor runs along x from its start
//   wall (kStartWallX on the street; a step behind the fighter, kArenaStartWallX, in the
//   short arenas) down to the far end (at least kFarWallX), and in depth over the fight's
//   band (z within 4).
// - A short arena (the rooftop, the warehouse) has its open middle at kArenaMiddleX, where
//   its fights are fought: the fighter meets the first enemies about six steps down from its
//   start, and each fight carries it on a step or two, so a whole level's fights stay
//   between about -6 and -19, clear of the end walls.
// - Walls tagged "areaRestrict" round the floor. The front and back walls stop every body;
//   the two end walls (layer "ArenaEdge") stop the fighter, and enemies walk in from beyond
//   them; once an enemy is on the floor, the scenery's FloorEnds hold it between them. The
//   end wall behind the fighter, at +x, is named "START COLLIDER". Beyond both ends, walls
//   without the tag keep everything else inside the scenery.
// - A child named "EnemySpawnPositionBoxing" that its EnemyEntrance keeps where the next
//   enemy walks in from: out of view on the side the fighter faces, or from the other side
//   when the fighter stands near that end. A fighter at the start has it down the -x side,
//   at the doorway, gate or alley beyond the far end that the enemies walk out of.
// - Nothing visible between the level camera (CameraFollow's defaults: 10 in front of the
//   fighter, 2 above) and the floor: decoration stands behind the back wall, beyond the ends,
//   or lower than the camera's line to the fighters' feet.
// - The street (entry 1) is a long one, walked area by area: its child "WaveAreas" holds one
//   inactive box trigger per area ("WaveArea 1", "WaveArea 2", ...), ordered from the start
//   towards -x, for an area-based wave system to switch on in turn.
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace sceneries {
inline constexpr std::string_view kBoxingGym = "BoxingGym";
inline constexpr std::string_view kStreetAtNight = "StreetAtNight";
inline constexpr std::string_view kRooftopAtDusk = "RooftopAtDusk";
inline constexpr std::string_view kHarbourWarehouse = "HarbourWarehouse";
inline constexpr std::string_view kFinalArena = "FinalArena";

inline constexpr const char* kWallTag = "areaRestrict";
inline constexpr const char* kStartWallName = "START COLLIDER";
inline constexpr const char* kSpawnPointName = "EnemySpawnPositionBoxing";
inline constexpr const char* kWaveAreasName = "WaveAreas";

inline constexpr float kStartWallX = 9.0f;  // the end wall behind the fighter's start
inline constexpr float kFarWallX = -9.0f;   // the far end is here or further down -x
inline constexpr float kBandDepth = 4.0f;   // the fight's band of depth reaches this far
// The rooftop and the warehouse are laid out round their centre, then set down this far
// along the street. Their floors run from a step behind the fighter's start to just inside
// the far doorway the enemies come out of.
inline constexpr float kArenaMiddleX = -11.0f;
inline constexpr float kArenaStartWallX = 1.5f;
inline constexpr float kArenaFarWallX = 2.0f * kArenaMiddleX - kArenaStartWallX;
// The end walls in an arena's own layout, round its centre.
inline constexpr float kArenaHalfLength = kArenaStartWallX - kArenaMiddleX;

// The level scene's `levels` list, in order.
const std::vector<std::string_view>& levelSceneryNames();
}  // namespace sceneries

// Registers every scenery template with the world's resources.
void registerSceneryTemplates(engine::World& world);
