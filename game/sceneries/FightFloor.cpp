#include "game/sceneries/FightFloor.h"

#include "arena/FloorEnds.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/props/TrainingGym.h"
#include "game/sceneries/EnemyEntrance.h"
#include "game/sceneries/Sceneries.h"
#include "game/sceneries/SceneryKit.h"
#include "level/KillBox.h"

namespace {
constexpr const char* kPitName = "FallenOut";
constexpr float kPitDepth = 20.0f;
constexpr float kPitMargin = 60.0f;  // past the ends and sides of the ground, well beyond
}  // namespace

void buildFightFloor(SceneryKit& kit, const FightFloor& f) {
    engine::World& world = kit.world();
    const int environment = engine::Layers::index("Environment");
    const int edge = engine::Layers::add(kArenaEdgeLayer);
    world.system<engine::PhysicsWorld>().ignoreLayerCollision(edge, engine::Layers::index("Enemy"));

    const float thick = 0.4f, h = f.wallHeight;
    const float length = f.startX - f.farX;
    const float midX = (f.startX + f.farX) * 0.5f;
    const float outerLength = length + 2.0f * f.outerMargin;
    kit.wall(sceneries::kStartWallName, {f.startX + thick * 0.5f, h * 0.5f, 0.0f},
             {thick, h, 2.0f * f.halfDepth + 2.0f * thick}, edge);
    kit.wall("WallFar", {f.farX - thick * 0.5f, h * 0.5f, 0.0f},
             {thick, h, 2.0f * f.halfDepth + 2.0f * thick}, edge);
    auto* ends = kit.root()->addComponent<FloorEnds>();
    ends->startX = f.startX;
    ends->farX = f.farX;
    // Front and back run past the ends, so the ground beyond them is walled in too.
    kit.wall("WallFront", {midX, h * 0.5f, f.halfDepth + thick * 0.5f}, {outerLength, h, thick},
             environment);
    kit.wall("WallBack", {midX, h * 0.5f, -f.halfDepth - thick * 0.5f}, {outerLength, h, thick},
             environment);
    kit.solid("OuterStart", {f.startX + f.outerMargin + thick * 0.5f, h * 0.5f, 0.0f},
              {thick, h, 2.0f * f.halfDepth});
    kit.solid("OuterFar", {f.farX - f.outerMargin - thick * 0.5f, h * 0.5f, 0.0f},
              {thick, h, 2.0f * f.halfDepth});
    // Far below the ground, everything the walls failed to hold: a body falling out of the
    // scenery is gone, an enemy counted down, so that no level waits for one for good.
    engine::SceneObject* pit = kit.world().createObject(kPitName, kit.root());
    pit->transform().setPosition({midX, -kPitDepth, 0.0f});
    auto* pitBox = pit->addComponent<engine::BoxCollider>();
    pitBox->setSize({outerLength + 2.0f * kPitMargin, 2.0f, 2.0f * (f.halfDepth + kPitMargin)});
    pitBox->setIsTrigger(true);
    pit->addComponent<KillBox>();
    engine::SceneObject* spawn =
        kit.marker(sceneries::kSpawnPointName, {f.farX - f.entryDepth, 0.0f, f.spawnZ});
    auto* entrance = spawn->addComponent<EnemyEntrance>();
    entrance->startX = f.startX;
    entrance->farX = f.farX;
    entrance->entryDepth = f.entryDepth;
    entrance->z = f.spawnZ;
}
