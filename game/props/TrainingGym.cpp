#include "game/props/TrainingGym.h"

#include <cstdint>
#include <memory>

#include "arena/FloorEnds.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::MeshBuilder;
using engine::SceneObject;

// The crowd's colours come from their seat, not from the game's random generator, so the
// gym looks the same in every run and building it never shifts a seeded fight.
float seatNoise(std::uint32_t seat) {
    seat ^= seat >> 16;
    seat *= 0x7feb352dU;
    seat ^= seat >> 15;
    seat *= 0x846ca68bU;
    seat ^= seat >> 16;
    return static_cast<float>(seat & 0xffffU) / 65535.0f;
}

engine::MeshRenderer* draw(engine::World& world, SceneObject* parent, const char* name,
                           MeshBuilder& mesh) {
    SceneObject* o = world.createObject(name, parent);
    return o->addComponent<engine::MeshRenderer>(mesh.build(name));
}

SceneObject* wall(engine::World& world, SceneObject* root, const char* name, glm::vec3 centre,
                  glm::vec3 size, int layer) {
    SceneObject* w = world.createObject(name, root);
    w->setTag("areaRestrict");
    w->setLayer(layer);
    w->transform().setPosition(centre);
    w->addComponent<engine::BoxCollider>()->setSize(size);
    return w;
}

void ropesAlongX(MeshBuilder& m, float z, float halfLength) {
    const glm::vec4 colours[] = {
        {0.85f, 0.1f, 0.1f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.1f, 0.25f, 0.85f, 1}};
    int i = 0;
    for (float y : {0.55f, 0.95f, 1.35f})
        m.box({0, y, z}, {2 * halfLength, 0.05f, 0.05f}, colours[i++]);
}

void ropesAlongZ(MeshBuilder& m, float x, float halfDepth) {
    for (float y : {0.55f, 0.95f, 1.35f})
        m.box({x, y, 0}, {0.05f, 0.05f, 2 * halfDepth}, {0.92f, 0.92f, 0.92f, 1});
}

// Stepped stands `rows` deep along x behind z0: the steps go to `steps`, the fans to `fans`.
void stands(MeshBuilder& steps, MeshBuilder& fans, float z0, float halfLength, int rows,
            std::uint32_t seed) {
    for (int row = 0; row < rows; ++row) {
        const float z = z0 - 1.2f * static_cast<float>(row);
        const float top = 0.45f * static_cast<float>(row + 1);
        steps.box({0, top * 0.5f, z}, {2 * halfLength, top, 1.2f}, {0.22f, 0.22f, 0.25f, 1});
        for (float x = -halfLength + 0.5f; x < halfLength; x += 0.8f) {
            const std::uint32_t seat = seed + static_cast<std::uint32_t>(row * 997 + (x + 50) * 13);
            if (seatNoise(seat) < 0.15f) continue;  // empty seats
            const glm::vec4 shirt{0.2f + 0.7f * seatNoise(seat + 1),
                                  0.2f + 0.6f * seatNoise(seat + 2),
                                  0.2f + 0.7f * seatNoise(seat + 3), 1};
            const float tall = 0.5f + 0.15f * seatNoise(seat + 4);
            // Two rings to a cap: at the stands' distance they look as round as four; and a
            // head a dozen pixels across looks as round with six sides as with eight.
            fans.capsule({x, top + tall * 0.5f, z}, 0.18f, tall, shirt, 8, 2);
            const float skin = 0.45f + 0.45f * seatNoise(seat + 5);
            fans.sphere({x, top + tall + 0.1f, z}, 0.12f, {skin, skin * 0.78f, skin * 0.62f, 1}, 6);
        }
    }
}

void lightRig(MeshBuilder& metal, MeshBuilder& lamps, glm::vec3 at) {
    metal.cylinder({at.x, at.y * 0.5f, at.z}, 0.07f, at.y, {0.2f, 0.2f, 0.22f, 1});
    lamps.box({at.x, at.y + 0.1f, at.z}, {0.9f, 0.35f, 0.35f}, {1.0f, 0.97f, 0.85f, 1});
}

}  // namespace

TrainingGym buildTrainingGym(engine::World& world, const TrainingGymLayout& layout) {
    TrainingGym gym;
    gym.root = world.createObject("TrainingGym");
    SceneObject* root = gym.root;
    const float w = layout.halfWidth, dz = layout.halfDepth;
    const float rw = w + layout.ropeMargin;  // where the ropes and posts stand at the ends
    MeshBuilder floor, ring, stepsMesh, hall, lamps;

    // Ground: the physics floor spans well past the ring so nothing falls off its edge.
    gym.ground = world.createObject("Ground", root);
    gym.ground->setLayer(engine::Layers::index("Environment"));
    gym.ground->transform().setPosition({0, -0.5f, 0});
    gym.ground->addComponent<engine::BoxCollider>()->setSize({4 * w, 1.0f, 6 * dz});
    floor.box({0, -0.01f, 0}, {4 * w, 0.02f, 6 * dz}, {0.36f, 0.35f, 0.33f, 1});
    floor.box({0, 0.005f, 0}, {2 * rw, 0.02f, 2 * dz}, {0.2f, 0.38f, 0.62f, 1});
    floor.cylinder({0, 0.012f, 0}, 1.2f, 0.012f, {0.28f, 0.46f, 0.72f, 1}, 24);

    // Walls keep the fight in the ring; objects tagged "areaRestrict" are what the fight
    // rules treat as the arena's edge.
    const float thick = 0.4f, hw = layout.wallHeight * 0.5f;
    const int environment = engine::Layers::index("Environment");
    // Enemies come in from beyond the screen's edges and climb through the side ropes, so
    // the ends of the ring stop only the fighter (and what flies out of broken props) ...
    const int edge = engine::Layers::add(kArenaEdgeLayer);
    world.system<engine::PhysicsWorld>().ignoreLayerCollision(edge, engine::Layers::index("Enemy"));
    gym.farWall = wall(world, root, "WallLeft", {-w - thick * 0.5f, hw, 0},
                       {thick, layout.wallHeight, 2 * dz + 2 * thick}, edge);
    gym.startWall = wall(world, root, "WallRight", {w + thick * 0.5f, hw, 0},
                         {thick, layout.wallHeight, 2 * dz + 2 * thick}, edge);
    // ... and once an enemy has climbed in, they hold it too.
    auto* ends = root->addComponent<FloorEnds>();
    ends->startX = w;
    ends->farX = -w;
    gym.backWall = wall(world, root, "WallBack", {0, hw, -dz - thick * 0.5f},
                        {2 * w + 6.0f, layout.wallHeight, thick}, environment);
    gym.frontWall = wall(world, root, "WallFront", {0, hw, dz + thick * 0.5f},
                         {2 * w + 6.0f, layout.wallHeight, thick}, environment);

    // Corner posts with padded tops: red and blue corners, two neutral ones. They stand
    // beyond the ends of the floor: between the camera and a fighter there is only air.
    const glm::vec4 corners[] = {
        {0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.8f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    int c = 0;
    for (float x : {-rw, rw}) {
        for (float z : {-dz, dz}) {
            ring.cylinder({x, 0.78f, z}, 0.09f, 1.55f, {0.7f, 0.7f, 0.72f, 1});
            ring.box({x, 0.95f, z}, {0.22f, 1.0f, 0.22f}, corners[c++]);
        }
    }
    ropesAlongX(ring, -dz, rw);
    ropesAlongZ(ring, -rw, dz);
    ropesAlongZ(ring, rw, dz);

    // The crowd behind the far ropes and at both ends, in three groups.
    MeshBuilder backFans;
    stands(stepsMesh, backFans, -dz - 2.2f, w + 3.0f, 4, 11u);
    gym.crowds.push_back(&draw(world, root, "Crowd", backFans)->object());
    for (float side : {-1.0f, 1.0f}) {
        SceneObject* end = world.createObject("EndStands", root);
        end->transform().setPosition({side * (w + 3.2f), 0, 0});
        end->transform().setLocalEulerAngles({0, -side * 90.0f, 0});  // rows climb away
        MeshBuilder endSteps, endFans;
        stands(endSteps, endFans, -0.2f, dz + 1.0f, 3, side > 0 ? 23u : 37u);
        draw(world, end, "Stands", endSteps);
        gym.crowds.push_back(&draw(world, end, "Crowd", endFans)->object());
    }

    for (float x : {-w - 1.5f, w + 1.5f})
        for (float z : {-dz - 1.0f, dz + 1.5f})
            lightRig(hall, lamps, {x, 5.0f, z});
    // A truss over the ring with spotlights, and a banner over the far stands.
    hall.box({0, 6.2f, 0}, {2 * w + 3.0f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.27f, 1});
    for (float x = -w; x <= w; x += w * 0.5f)
        lamps.cylinder({x, 5.95f, 0}, 0.2f, 0.3f, {1, 1, 0.9f, 1});
    lamps.box({0, 4.6f, -dz - 7.5f}, {8.0f, 1.2f, 0.1f}, {0.75f, 0.1f, 0.1f, 1});
    lamps.box({0, 4.6f, -dz - 7.45f}, {7.4f, 0.18f, 0.12f}, {0.95f, 0.8f, 0.2f, 1});
    // The hall: dark walls beyond the stands, so the gym reads as indoors from any camera.
    const glm::vec4 dark{0.1f, 0.1f, 0.12f, 1};
    hall.box({0, 9.0f, -dz - 12.0f}, {8 * w, 18.0f, 0.5f}, dark);
    for (float side : {-1.0f, 1.0f})
        hall.box({side * (w + 14.0f), 9.0f, 0}, {0.5f, 18.0f, 40.0f}, dark);
    hall.box({0, 14.0f, 0}, {8 * w, 0.5f, 40.0f}, dark);

    draw(world, root, "Floor", floor);
    draw(world, root, "Ring", ring);
    draw(world, root, "Stands", stepsMesh);
    draw(world, root, "Hall", hall);
    draw(world, root, "Lamps", lamps)->glow = 1.0f;
    return gym;
}
