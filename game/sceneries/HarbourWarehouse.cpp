// A dockside warehouse at night: a concrete floor with painted lanes, stacked crates and
// containers, lamps hanging from the roof trusses, and through the wide-open loading door the
// harbour beyond, with cranes, a moored ship and a tug crossing the water.
#include "game/sceneries/SceneryBuilders.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/sceneries/BlinkLoop.h"
#include "game/sceneries/BobLoop.h"
#include "game/sceneries/DriveLoop.h"
#include "game/sceneries/FightFloor.h"
#include "game/sceneries/Sceneries.h"
#include "game/sceneries/SceneryKit.h"
#include "game/sceneries/SceneryPieces.h"

namespace {

constexpr float kBackWallZ = -9.0f;
constexpr float kDoorHalf = 6.0f;  // the loading door's half width
constexpr float kRoofY = 8.0f;

void lightTheWarehouse(engine::World& world) {
    auto& light = world.system<engine::RenderSettings>();
    // Lamps overhead, cool and hard; the harbour night comes in as a blue ambient.
    light.lightDirection = {0.1f, -1.0f, -0.4f};
    light.lightColour = {0.85f, 0.95f, 1.0f};
    light.lightIntensity = 1.0f;
    light.ambientColour = {0.24f, 0.29f, 0.34f};
    light.fog = true;
    light.fogColour = {0.05f, 0.08f, 0.12f};
    light.fogStart = 30.0f;
    light.fogEnd = 110.0f;
}

void shell(SceneryKit& kit) {
    DressingBatch& b = kit.section("Shell");
    const glm::vec4 concrete{0.42f, 0.42f, 0.4f, 1}, yellow{0.95f, 0.75f, 0.1f, 1};
    const glm::vec4 metal{0.3f, 0.36f, 0.38f, 1}, rib{0.25f, 0.3f, 0.32f, 1};
    b.lit.box({0.0f, -0.1f, 0.0f}, {40.0f, 0.2f, 26.0f}, concrete);
    // Painted lane edges and hazard hatching by the door.
    for (float z : {-4.3f, 4.3f})
        b.lit.box({0.0f, 0.005f, z}, {40.0f, 0.01f, 0.16f}, yellow);
    for (float x = -kDoorHalf; x < kDoorHalf; x += 1.0f)
        b.lit.box({x, 0.006f, -6.8f}, {0.45f, 0.012f, 1.4f}, x < 0 ? yellow : yellow, 35.0f);
    b.lit.box({0.0f, 0.005f, -6.8f}, {2 * kDoorHalf, 0.01f, 1.5f}, {0.1f, 0.1f, 0.1f, 1});
    for (float x = -kDoorHalf + 0.4f; x < kDoorHalf; x += 1.0f)
        b.lit.box({x, 0.008f, -6.8f}, {0.4f, 0.012f, 1.6f}, yellow, 35.0f);
    // The corrugated back wall, either side of the door, and the lintel over it.
    for (float side : {-1.0f, 1.0f}) {
        const float cx = side * (kDoorHalf + 7.0f);
        b.lit.box({cx, kRoofY * 0.5f, kBackWallZ}, {14.0f, kRoofY, 0.3f}, metal);
        for (float x = cx - 6.8f; x < cx + 7.0f; x += 0.5f)
            b.lit.box({x, kRoofY * 0.5f, kBackWallZ + 0.18f}, {0.12f, kRoofY, 0.08f}, rib);
    }
    b.lit.box({0.0f, kRoofY - 1.0f, kBackWallZ}, {2 * kDoorHalf, 2.0f, 0.3f}, metal);
    b.lit.box({0.0f, kRoofY - 2.05f, kBackWallZ + 0.2f}, {2 * kDoorHalf, 0.25f, 0.25f},
              {0.6f, 0.35f, 0.1f, 1});  // the rolled-up door
    // End walls and the roof trusses.
    for (float side : {-1.0f, 1.0f})
        b.lit.box({side * 20.0f, kRoofY * 0.5f, -2.0f}, {0.3f, kRoofY, 14.0f}, metal);
    for (float x = -16.0f; x <= 16.0f; x += 8.0f) {
        b.lit.box({x, kRoofY, -2.0f}, {0.3f, 0.4f, 14.0f}, {0.2f, 0.22f, 0.24f, 1});
        b.lit.box({x, kRoofY - 0.6f, -2.0f}, {0.12f, 0.12f, 14.0f}, {0.2f, 0.22f, 0.24f, 1});
    }
    b.lit.box({0.0f, kRoofY + 0.3f, -2.0f}, {40.0f, 0.2f, 14.0f}, {0.16f, 0.17f, 0.19f, 1});
}

void crate(engine::MeshBuilder& lit, glm::vec3 at, float size, float shadeBy) {
    const glm::vec4 wood{0.55f * shadeBy, 0.38f * shadeBy, 0.2f * shadeBy, 1};
    lit.box(at + glm::vec3(0.0f, size * 0.5f, 0.0f), glm::vec3(size), wood);
    lit.box(at + glm::vec3(0.0f, size * 0.5f, size * 0.5f + 0.01f), {size * 0.98f, 0.12f, 0.02f},
            wood * 0.7f + glm::vec4(0, 0, 0, 0.3f));
}

void container(engine::MeshBuilder& lit, glm::vec3 at, const glm::vec4& paint) {
    lit.box(at + glm::vec3(0.0f, 1.3f, 0.0f), {6.0f, 2.6f, 2.4f}, paint);
    for (float x = -2.8f; x <= 2.8f; x += 0.4f)
        lit.box(at + glm::vec3(x, 1.3f, 1.21f), {0.12f, 2.4f, 0.04f},
                paint * 0.8f + glm::vec4(0, 0, 0, 0.2f));
}

void stock(SceneryKit& kit) {
    DressingBatch& b = kit.section("Stock");
    // Crates and pallets along the back, either side of the door; all behind the back wall.
    int i = 0;
    for (float x : {-16.0f, -13.5f, -9.5f, 9.0f, 11.5f, 15.5f}) {
        const float s = 1.2f + 0.3f * pieces::noise(60u + i);
        crate(b.lit, {x, 0.0f, -6.0f}, s, 0.85f + 0.3f * pieces::noise(70u + i));
        if (pieces::noise(80u + i) < 0.7f) crate(b.lit, {x + 0.1f, s, -6.1f}, s * 0.85f, 0.9f);
        ++i;
    }
    for (float x : {-7.5f, 7.0f}) {
        b.lit.box({x, 0.08f, -5.6f}, {1.4f, 0.16f, 1.2f}, {0.5f, 0.4f, 0.25f, 1});
        for (float dx : {-0.35f, 0.35f})
            b.lit.cylinder({x + dx, 0.61f, -5.6f}, 0.3f, 0.9f, {0.15f, 0.35f, 0.6f, 1}, 12);
    }
    // Containers stacked beyond both ends.
    container(b.lit, {-17.0f, 0.0f, 2.5f}, {0.7f, 0.2f, 0.12f, 1});
    container(b.lit, {-17.0f, 0.0f, -1.5f}, {0.15f, 0.35f, 0.6f, 1});
    container(b.lit, {-17.0f, 2.6f, 0.5f}, {0.2f, 0.5f, 0.3f, 1});
    container(b.lit, {17.5f, 0.0f, -1.0f}, {0.8f, 0.5f, 0.1f, 1});
    container(b.lit, {17.5f, 2.6f, -1.0f}, {0.6f, 0.15f, 0.2f, 1});
    // A forklift parked by the start end.
    b.lit.box({12.5f, 0.7f, -6.6f}, {2.0f, 1.0f, 1.2f}, {0.95f, 0.7f, 0.1f, 1});
    b.lit.box({12.8f, 1.7f, -6.6f}, {1.2f, 0.08f, 1.2f}, {0.2f, 0.2f, 0.2f, 1});
    for (float dz : {-0.5f, 0.5f})
        b.lit.box({11.4f, 1.2f, -6.6f + dz}, {0.1f, 2.4f, 0.1f}, {0.2f, 0.2f, 0.2f, 1});
    // The side door the enemies come through, open on the dark, with its exit sign.
    b.lit.box({-11.0f, 1.2f, kBackWallZ + 0.2f}, {1.8f, 2.5f, 0.1f}, {0.03f, 0.03f, 0.04f, 1});
    b.glow.box({-11.0f, 2.85f, kBackWallZ + 0.25f}, {0.8f, 0.35f, 0.1f}, {0.1f, 1.0f, 0.35f, 1});
}

void lamps(SceneryKit& kit) {
    // Hanging lamps over the floor: a shade, a hot bulb and a cone of light each. They sway a
    // little on their cables.
    int i = 0;
    for (float x = -12.0f; x <= 12.0f; x += 6.0f, ++i) {
        engine::SceneObject* lamp = kit.world().createObject("HangingLamp", kit.root());
        lamp->transform().setPosition({x, 0.0f, -1.5f});
        DressingBatch b;
        b.lit.cylinder({0.0f, kRoofY - 1.1f, 0.0f}, 0.02f, 2.2f, {0.1f, 0.1f, 0.1f, 1}, 4);
        b.lit.cylinder({0.0f, 5.85f, 0.0f}, 0.55f, 0.3f, {0.25f, 0.35f, 0.3f, 1}, 14);
        b.glow.cylinder({0.0f, 5.68f, 0.0f}, 0.4f, 0.05f, {1.0f, 1.0f, 0.92f, 1}, 14);
        pieces::lightCone(b.haze, {0.0f, 5.65f, 0.0f}, 2.8f, {0.85f, 0.95f, 1.0f, 0.12f});
        b.attach(kit.world(), *lamp, "HangingLamp");
        auto* bob = lamp->addComponent<BobLoop>();
        bob->height = 0.0f;
        bob->sway = 4.0f;
        bob->frequency = 0.25f;
        bob->phase = 0.2f * static_cast<float>(i);
    }
}

void harbour(SceneryKit& kit) {
    DressingBatch& b = kit.section("Harbour");
    pieces::sky(b.glow, -120.0f, 0.0f, 300.0f, -10.0f, 80.0f, {0.1f, 0.14f, 0.24f, 1},
                {0.01f, 0.02f, 0.06f, 1});
    // The quay outside the door, then the water, with moonlight glitter on it.
    b.lit.box({0.0f, -0.1f, -16.0f}, {80.0f, 0.2f, 14.0f}, {0.3f, 0.3f, 0.3f, 1});
    b.glow.box({0.0f, -0.6f, -70.0f}, {300.0f, 0.1f, 94.0f}, {0.02f, 0.05f, 0.1f, 1});
    for (int i = 0; i < 40; ++i) {
        const float x = -40.0f + 80.0f * pieces::noise(1000u + i);
        const float z = -26.0f - 60.0f * pieces::noise(1100u + i);
        b.glow.box({x, -0.52f, z}, {1.0f + 2.0f * pieces::noise(1200u + i), 0.02f, 0.15f},
                   {0.5f, 0.6f, 0.75f, 1});
    }
    // Bollards on the quay edge.
    for (float x = -30.0f; x <= 30.0f; x += 6.0f)
        b.lit.cylinder({x, 0.3f, -22.5f}, 0.25f, 0.6f, {0.1f, 0.1f, 0.12f, 1}, 10);
    // Gantry cranes across the water, with red lights on top.
    const glm::vec4 craneRed{0.55f, 0.15f, 0.1f, 1};
    for (float x : {-28.0f, 6.0f, 34.0f}) {
        for (float dx : {-3.0f, 3.0f})
            b.lit.box({x + dx, 9.0f, -45.0f}, {0.6f, 18.0f, 0.6f}, craneRed);
        b.lit.box({x, 18.5f, -42.0f}, {8.0f, 1.2f, 1.0f}, craneRed);
        b.lit.box({x, 19.5f, -38.0f}, {0.8f, 0.8f, 22.0f}, craneRed);
        b.glow.sphere({x, 20.3f, -45.0f}, 0.3f, {1.0f, 0.15f, 0.1f, 1}, 8);
    }
    // A container ship moored across the harbour, its deck lights on.
    b.lit.box({-5.0f, 2.5f, -60.0f}, {50.0f, 6.0f, 8.0f}, {0.12f, 0.14f, 0.2f, 1});
    b.lit.box({14.0f, 9.0f, -60.0f}, {6.0f, 7.0f, 6.0f}, {0.8f, 0.8f, 0.78f, 1});
    const glm::vec4 boxes[] = {{0.6f, 0.15f, 0.1f, 1},
                               {0.15f, 0.3f, 0.55f, 1},
                               {0.2f, 0.45f, 0.25f, 1},
                               {0.7f, 0.55f, 0.1f, 1}};
    for (int i = 0; i < 14; ++i)
        b.lit.box({-26.0f + 2.8f * static_cast<float>(i), 6.5f + 1.2f * (i % 3 == 0), -60.0f},
                  {2.6f, 2.0f + 2.4f * (i % 3 == 0), 6.0f}, boxes[i % 4]);
    for (int i = 0; i < 6; ++i)
        b.glow.box({11.8f + 1.1f * static_cast<float>(i % 3), 10.0f + 1.5f * (i / 3), -56.95f},
                   {0.7f, 0.6f, 0.05f}, {1.0f, 0.9f, 0.6f, 1});
    // The far shore's lights.
    for (int i = 0; i < 30; ++i)
        b.glow.box({-120.0f + 8.0f * static_cast<float>(i), 1.0f + 3.0f * pieces::noise(1300u + i),
                    -110.0f},
                   {0.6f, 0.6f, 0.1f}, {1.0f, 0.8f, 0.45f, 1});
    // A tug crossing the harbour, its lamps lit.
    engine::SceneObject* tug = kit.world().createObject("Tug", kit.root());
    tug->transform().setPosition({-30.0f, -0.4f, -34.0f});
    DressingBatch t;
    t.lit.box({0.0f, 0.5f, 0.0f}, {5.0f, 1.2f, 2.0f}, {0.15f, 0.2f, 0.25f, 1});
    t.lit.box({-0.5f, 1.6f, 0.0f}, {2.2f, 1.2f, 1.6f}, {0.85f, 0.85f, 0.8f, 1});
    t.glow.box({-0.5f, 1.7f, 0.82f}, {1.8f, 0.4f, 0.04f}, {1.0f, 0.85f, 0.5f, 1});
    t.glow.sphere({2.4f, 1.4f, 0.0f}, 0.15f, {0.2f, 1.0f, 0.3f, 1}, 8);
    t.attach(kit.world(), *tug, "Tug");
    auto* drive = tug->addComponent<DriveLoop>();
    drive->speed = 2.5f;
    drive->fromX = -60.0f;
    drive->toX = 60.0f;
    auto* bob = tug->addComponent<BobLoop>();
    bob->height = 0.12f;
    bob->frequency = 0.3f;
    // A beacon at the end of the pier.
    engine::SceneObject* beacon = kit.world().createObject("Beacon", kit.root());
    DressingBatch l;
    l.glow.sphere({-22.0f, 3.5f, -24.0f}, 0.35f, {1.0f, 0.85f, 0.2f, 1}, 10);
    l.attach(kit.world(), *beacon, "Beacon");
    auto* blink = beacon->addComponent<BlinkLoop>();
    blink->period = 2.5f;
    blink->onFraction = 0.3f;
    b.lit.cylinder({-22.0f, 1.6f, -24.0f}, 0.15f, 3.4f, {0.7f, 0.7f, 0.7f, 1}, 8);
}

}  // namespace

engine::SceneObject* buildHarbourWarehouse(engine::World& world) {
    lightTheWarehouse(world);
    SceneryKit kit(world, std::string(sceneries::kHarbourWarehouse).c_str());
    shell(kit);
    stock(kit);
    lamps(kit);
    harbour(kit);
    // The crates at the back and the containers stop bodies thrown into them.
    kit.solid("ContainersFar", {-17.0f, 1.3f, 0.5f}, {6.0f, 2.6f, 6.5f});
    kit.solid("ContainersStart", {17.5f, 1.3f, -1.0f}, {6.0f, 2.6f, 2.4f});
    kit.finish();
    // The loading door is where the fight is: the fighter comes in by the start end's
    // containers.
    kit.shiftAlong(sceneries::kArenaMiddleX);
    kit.ground({sceneries::kArenaMiddleX, 0.0f, 0.0f}, {40.0f, 26.0f});
    FightFloor floor;
    floor.startX = sceneries::kArenaStartWallX;
    floor.farX = sceneries::kArenaFarWallX;
    buildFightFloor(kit, floor);
    return kit.root();
}
