#include "game/props/TrainingGym.h"

#include <cstdint>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace {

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

struct Dresser {
    engine::World& world;
    SceneObject* root;

    engine::MeshRenderer* put(const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                              glm::vec4 colour, SceneObject* parent = nullptr) {
        SceneObject* o = world.createObject(name, parent ? parent : root);
        o->transform().setLocalPosition(at);
        return o->addComponent<engine::MeshRenderer>(std::move(mesh), colour);
    }

    SceneObject* wall(const char* name, glm::vec3 centre, glm::vec3 size, int layer) {
        SceneObject* w = world.createObject(name, root);
        w->setTag("areaRestrict");
        w->setLayer(layer);
        w->transform().setPosition(centre);
        w->addComponent<engine::BoxCollider>()->setSize(size);
        return w;
    }
};

void ropesAlongX(Dresser& d, float z, float halfWidth) {
    const glm::vec4 colours[] = {
        {0.85f, 0.1f, 0.1f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.1f, 0.25f, 0.85f, 1}};
    int i = 0;
    for (float y : {0.55f, 0.95f, 1.35f})
        d.put("Rope", engine::makeBox({2 * halfWidth, 0.05f, 0.05f}), {0, y, z}, colours[i++]);
}

void ropesAlongZ(Dresser& d, float x, float halfDepth) {
    for (float y : {0.55f, 0.95f, 1.35f})
        d.put("Rope", engine::makeBox({0.05f, 0.05f, 2 * halfDepth}), {x, y, 0},
              {0.92f, 0.92f, 0.92f, 1});
}

// Stepped stands with a seated crowd, `rows` deep, running along x behind z0.
void stands(Dresser& d, float z0, float halfLength, int rows, std::uint32_t seed) {
    for (int row = 0; row < rows; ++row) {
        const float z = z0 - 1.2f * static_cast<float>(row);
        const float top = 0.45f * static_cast<float>(row + 1);
        d.put("Step", engine::makeBox({2 * halfLength, top, 1.2f}), {0, top * 0.5f, z},
              {0.22f, 0.22f, 0.25f, 1});
        for (float x = -halfLength + 0.5f; x < halfLength; x += 0.8f) {
            const std::uint32_t seat = seed + static_cast<std::uint32_t>(row * 997 + (x + 50) * 13);
            if (seatNoise(seat) < 0.15f) continue;  // empty seats
            const glm::vec4 shirt{0.2f + 0.7f * seatNoise(seat + 1),
                                  0.2f + 0.6f * seatNoise(seat + 2),
                                  0.2f + 0.7f * seatNoise(seat + 3), 1};
            const float tall = 0.5f + 0.15f * seatNoise(seat + 4);
            d.put("Fan", engine::makeCapsule(0.18f, tall), {x, top + tall * 0.5f, z}, shirt);
            const float skin = 0.45f + 0.45f * seatNoise(seat + 5);
            d.put("FanHead", engine::makeSphere(0.12f, 10, 8), {x, top + tall + 0.1f, z},
                  {skin, skin * 0.78f, skin * 0.62f, 1});
        }
    }
}

void lightRig(Dresser& d, glm::vec3 at) {
    d.put("LightPole", engine::makeCylinder(0.07f, at.y), {at.x, at.y * 0.5f, at.z},
          {0.2f, 0.2f, 0.22f, 1});
    auto* lamp = d.put("Lamp", engine::makeBox({0.9f, 0.35f, 0.35f}), {at.x, at.y + 0.1f, at.z},
                       {0.9f, 0.9f, 0.8f, 1});
    lamp->emissive = {1.0f, 0.95f, 0.75f};
}

}  // namespace

TrainingGym buildTrainingGym(engine::World& world, const TrainingGymLayout& layout) {
    TrainingGym gym;
    gym.root = world.createObject("TrainingGym");
    Dresser d{world, gym.root};
    const float w = layout.halfWidth, dz = layout.halfDepth;

    // Ground: the physics floor spans well past the ring so nothing falls off its edge.
    gym.ground = world.createObject("Ground", gym.root);
    gym.ground->setLayer(engine::Layers::index("Environment"));
    gym.ground->transform().setPosition({0, -0.5f, 0});
    gym.ground->addComponent<engine::BoxCollider>()->setSize({4 * w, 1.0f, 6 * dz});
    d.put("Floor", engine::makePlane({4 * w, 6 * dz}, 8), {0, 0, 0}, {0.36f, 0.35f, 0.33f, 1});
    d.put("Canvas", engine::makeBox({2 * w, 0.02f, 2 * dz}), {0, 0.005f, 0},
          {0.2f, 0.38f, 0.62f, 1});
    d.put("CentreMark", engine::makeCylinder(1.2f, 0.012f), {0, 0.012f, 0},
          {0.28f, 0.46f, 0.72f, 1});

    // Walls keep the fight in the ring; objects tagged "areaRestrict" are what the fight
    // rules treat as the arena's edge.
    const float thick = 0.4f, hw = layout.wallHeight * 0.5f;
    const int environment = engine::Layers::index("Environment");
    // Enemies come in from beyond the screen's edges and climb through the side ropes, so
    // the ends of the ring hold only the fighter (and what flies out of broken props).
    const int edge = engine::Layers::add(kArenaEdgeLayer);
    world.system<engine::PhysicsWorld>().ignoreLayerCollision(edge, engine::Layers::index("Enemy"));
    d.wall("WallLeft", {-w - thick * 0.5f, hw, 0}, {thick, layout.wallHeight, 2 * dz + 2 * thick},
           edge);
    d.wall("WallRight", {w + thick * 0.5f, hw, 0}, {thick, layout.wallHeight, 2 * dz + 2 * thick},
           edge);
    gym.backWall = d.wall("WallBack", {0, hw, -dz - thick * 0.5f},
                          {2 * w, layout.wallHeight, thick}, environment);
    gym.frontWall = d.wall("WallFront", {0, hw, dz + thick * 0.5f},
                           {2 * w, layout.wallHeight, thick}, environment);

    // Corner posts with padded tops: red and blue corners, two neutral ones.
    const glm::vec4 corners[] = {
        {0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.8f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    int c = 0;
    for (float x : {-w, w}) {
        for (float z : {-dz, dz}) {
            d.put("Post", engine::makeCylinder(0.09f, 1.55f), {x, 0.78f, z},
                  {0.7f, 0.7f, 0.72f, 1});
            d.put("Pad", engine::makeBox({0.22f, 1.0f, 0.22f}), {x, 0.95f, z}, corners[c++]);
        }
    }
    ropesAlongX(d, -dz, w);
    ropesAlongZ(d, -w, dz);
    ropesAlongZ(d, w, dz);

    // The crowd behind the far ropes and at both ends.
    stands(d, -dz - 2.2f, w + 3.0f, 4, 11u);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject* end = world.createObject("EndStands", gym.root);
        end->transform().setPosition({side * (w + 3.2f), 0, 0});
        end->transform().setLocalEulerAngles(
            {0, -side * 90.0f, 0});  // rows climb away from the ring
        Dresser ends{world, end};
        stands(ends, -0.2f, dz + 1.0f, 3, side > 0 ? 23u : 37u);
    }

    for (float x : {-w - 1.5f, w + 1.5f})
        for (float z : {-dz - 1.0f, dz + 1.5f})
            lightRig(d, {x, 5.0f, z});
    // A truss over the ring with spotlights, and a banner over the far stands.
    d.put("Truss", engine::makeBox({2 * w + 3.0f, 0.25f, 0.25f}), {0, 6.2f, 0},
          {0.25f, 0.25f, 0.27f, 1});
    for (float x = -w; x <= w; x += w * 0.5f)
        d.put("Spot", engine::makeCylinder(0.2f, 0.3f), {x, 5.95f, 0}, {1, 1, 0.9f, 1})
            ->emissive = {1.0f, 0.95f, 0.8f};
    auto* banner = d.put("Banner", engine::makeBox({8.0f, 1.2f, 0.1f}), {0, 4.6f, -dz - 7.5f},
                         {0.75f, 0.08f, 0.08f, 1});
    banner->emissive = {0.25f, 0.02f, 0.02f};
    d.put("BannerStripe", engine::makeBox({7.4f, 0.18f, 0.12f}), {0, 4.6f, -dz - 7.45f},
          {0.95f, 0.8f, 0.2f, 1});
    // The hall: dark walls beyond the stands, so the gym reads as indoors from any camera.
    const glm::vec4 hall{0.1f, 0.1f, 0.12f, 1};
    d.put("HallBack", engine::makeBox({8 * w, 18.0f, 0.5f}), {0, 9.0f, -dz - 12.0f}, hall);
    for (float side : {-1.0f, 1.0f})
        d.put("HallSide", engine::makeBox({0.5f, 18.0f, 40.0f}), {side * (w + 14.0f), 9.0f, 0},
              hall);
    d.put("HallCeiling", engine::makeBox({8 * w, 0.5f, 40.0f}), {0, 14.0f, 0}, hall);
    return gym;
}
