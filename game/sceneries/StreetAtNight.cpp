// A shopping street at night, walked from the roadworks at the start down three blocks: the
// fight holds the closed near lane, traffic streams past behind a concrete barrier, and the
// far pavement is a row of lit shop fronts and flats under a night sky.
#include "game/sceneries/SceneryBuilders.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "game/sceneries/BlinkLoop.h"
#include "game/sceneries/DriveLoop.h"
#include "game/sceneries/FightFloor.h"
#include "game/sceneries/Sceneries.h"
#include "game/sceneries/SceneryKit.h"
#include "game/sceneries/SceneryPieces.h"

namespace {

// The far end of the walk: long enough that a level's fights, each a step or two further
// down the street than the last, never reach it.
constexpr float kEndX = -95.0f;
constexpr float kAreaLength = 18.67f;        // a wave area to each block down the street
constexpr float kDressedTo = kEndX - 20.0f;  // the shops and lamps run on past the end
constexpr float kBarrierZ = -4.85f;
constexpr float kShopsZ = -11.0f;

void lightTheStreet(engine::World& world) {
    auto& light = world.system<engine::RenderSettings>();
    // Sodium lamps overhead and a little in front: faces towards the camera catch the light.
    light.lightDirection = {-0.15f, -1.0f, -0.55f};
    light.lightColour = {1.0f, 0.78f, 0.52f};
    light.lightIntensity = 0.95f;
    light.ambientColour = {0.2f, 0.23f, 0.36f};
    light.fog = true;
    light.fogColour = {0.06f, 0.07f, 0.14f};
    light.fogStart = 28.0f;
    light.fogEnd = 95.0f;
}

void road(SceneryKit& kit) {
    kit.section("Road");
    auto& lit = kit.lit();
    const float len = 30.0f - (kDressedTo - 5.0f), cx = (30.0f + kDressedTo - 5.0f) * 0.5f;
    lit.box({cx, -0.05f, -2.0f}, {len, 0.1f, 22.0f}, {0.17f, 0.18f, 0.22f, 1});
    // The closed lane is a shade lighter, with a dashed edge line and arrows of paint.
    lit.box({cx, 0.002f, 0.0f}, {len, 0.01f, 8.6f}, {0.21f, 0.22f, 0.26f, 1});
    for (float x = cx - len * 0.5f; x < cx + len * 0.5f; x += 4.0f) {
        lit.box({x, 0.01f, -4.3f}, {2.2f, 0.01f, 0.14f}, {0.85f, 0.75f, 0.3f, 1});
        lit.box({x + 2.0f, 0.01f, -8.0f}, {2.2f, 0.01f, 0.14f}, {0.8f, 0.8f, 0.8f, 1});
    }
    for (float x = 4.0f; x > kEndX; x -= 18.5f) {
        lit.box({x, 0.01f, 0.0f}, {2.4f, 0.01f, 0.3f}, {0.75f, 0.75f, 0.72f, 1});
        lit.box({x - 1.5f, 0.01f, 0.0f}, {0.9f, 0.01f, 0.9f}, {0.75f, 0.75f, 0.72f, 1}, 45.0f);
    }
    // A manhole and drains: small dark marks that sell the tarmac.
    for (float x = -6.0f; x > kEndX; x -= 17.5f)
        lit.cylinder({x, 0.01f, 1.8f}, 0.5f, 0.02f, {0.1f, 0.1f, 0.11f, 1}, 16);
    // The near kerb and pavement, low enough to stay under the camera's line to the fight.
    lit.box({cx, 0.07f, 5.3f}, {len, 0.14f, 0.3f}, {0.5f, 0.5f, 0.5f, 1});
    lit.box({cx, 0.06f, 7.5f}, {len, 0.12f, 4.2f}, {0.33f, 0.33f, 0.35f, 1});
    // The far pavement and its kerb.
    lit.box({cx, 0.07f, -9.0f}, {len, 0.14f, 0.3f}, {0.5f, 0.5f, 0.5f, 1});
    lit.box({cx, 0.06f, -10.1f}, {len, 0.12f, 2.0f}, {0.33f, 0.33f, 0.35f, 1});
}

void barrier(SceneryKit& kit) {
    kit.section("Barrier");
    auto& lit = kit.lit();
    // Concrete blocks along the back of the closed lane, striped red and white.
    for (float x = 10.0f; x > kEndX - 6.0f; x -= 2.05f) {
        lit.box({x, 0.3f, kBarrierZ}, {2.0f, 0.6f, 0.6f}, {0.62f, 0.62f, 0.6f, 1});
        lit.box({x, 0.75f, kBarrierZ}, {2.0f, 0.3f, 0.34f}, {0.62f, 0.62f, 0.6f, 1});
        lit.box({x - 0.5f, 0.45f, kBarrierZ + 0.31f}, {0.5f, 0.3f, 0.02f}, {0.85f, 0.12f, 0.1f, 1});
        lit.box({x + 0.5f, 0.45f, kBarrierZ + 0.31f}, {0.5f, 0.3f, 0.02f}, {0.9f, 0.9f, 0.9f, 1});
    }
    // Roadworks across both ends: the fight came in past the one at the start.
    for (float x : {sceneries::kStartWallX + 1.2f, kEndX - 1.2f}) {
        for (float z = -4.0f; z <= 4.5f; z += 1.7f) {
            lit.box({x, 0.55f, z}, {0.2f, 0.3f, 1.5f}, {0.95f, 0.45f, 0.08f, 1});
            lit.box({x, 0.55f, z}, {0.22f, 0.1f, 1.52f}, {0.95f, 0.95f, 0.95f, 1});
            lit.box({x, 0.25f, z - 0.6f}, {0.12f, 0.5f, 0.12f}, {0.3f, 0.3f, 0.3f, 1});
            lit.box({x, 0.25f, z + 0.6f}, {0.12f, 0.5f, 0.12f}, {0.3f, 0.3f, 0.3f, 1});
        }
        for (float z = -4.0f; z <= 4.5f; z += 3.4f)
            lit.cylinder({x + 0.4f, 0.35f, z}, 0.22f, 0.7f, {0.95f, 0.4f, 0.05f, 1}, 10);
    }
    // Their warning lights blink in turn.
    for (float x : {sceneries::kStartWallX + 1.2f, kEndX - 1.2f}) {
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* lamp = kit.world().createObject("WarningLight", kit.root());
            DressingBatch b;
            b.glow.sphere({x, 0.85f, -3.2f + 3.4f * static_cast<float>(i)}, 0.12f,
                          {1.0f, 0.6f, 0.05f, 1}, 8);
            b.attach(kit.world(), *lamp, "WarningLight");
            auto* blink = lamp->addComponent<BlinkLoop>();
            blink->period = 1.2f;
            blink->onFraction = 0.5f;
            blink->phase = 0.4f * static_cast<float>(i);
        }
    }
}

// A neon sign: a tube round a dark board and a word of blocky letters. A plain lit bar would
// read as one more health bar beside the interface's.
void neonLettering(DressingBatch& s, const glm::vec3& centre, float width, const glm::vec4& colour,
                   std::uint32_t seed) {
    constexpr float kHeight = 0.62f, kTube = 0.05f, kStroke = 0.06f, kLetter = 0.34f;
    s.lit.box(centre - glm::vec3(0, 0, 0.03f), {width, kHeight, 0.04f}, {0.05f, 0.04f, 0.07f, 1});
    for (float side : {-1.0f, 1.0f}) {
        s.glow.box(centre + glm::vec3(0, side * (kHeight - kTube) * 0.5f, 0), {width, kTube, 0.05f},
                   colour);
        s.glow.box(centre + glm::vec3(side * (width - kTube) * 0.5f, 0, 0), {kTube, kHeight, 0.05f},
                   colour);
    }
    // Each letter is a stem and some of a top, middle and bottom bar and a second stem.
    const glm::vec4 letterColour = glm::mix(colour, glm::vec4(1), 0.55f);
    const int letters = 3 + static_cast<int>(3.0f * pieces::noise(seed));
    const float cell = (width - 0.5f) / static_cast<float>(letters);
    const float letterWidth = cell * 0.62f;
    for (int l = 0; l < letters; ++l) {
        const float lx = centre.x - (width - 0.5f) * 0.5f + cell * (static_cast<float>(l) + 0.5f);
        const glm::vec3 mid{lx, centre.y, centre.z + 0.02f};
        const auto bar = [&](float dy) {
            s.glow.box(mid + glm::vec3(0, dy, 0), {letterWidth, kStroke, 0.04f}, letterColour);
        };
        const auto stem = [&](float dx) {
            s.glow.box(mid + glm::vec3(dx, 0, 0), {kStroke, kLetter, 0.04f}, letterColour);
        };
        stem(-letterWidth * 0.5f);
        const auto shape = static_cast<std::uint32_t>(pieces::noise(seed + 1u + l) * 16.0f);
        if (shape & 1u) bar((kLetter - kStroke) * 0.5f);
        if (shape & 2u) bar(0.0f);
        if ((shape & 4u) || (shape & 3u) == 0u) bar(-(kLetter - kStroke) * 0.5f);
        if (shape & 8u) stem(letterWidth * 0.5f);
    }
}

// Shop fronts on the ground floor, flats above, one block after another down the street.
void shops(SceneryKit& kit) {
    kit.section("Shops");
    DressingBatch& b = kit.section("Shops");
    const glm::vec4 walls[] = {{0.42f, 0.22f, 0.18f, 1}, {0.35f, 0.34f, 0.38f, 1},
                               {0.5f, 0.42f, 0.3f, 1},   {0.26f, 0.3f, 0.34f, 1},
                               {0.45f, 0.3f, 0.36f, 1},  {0.32f, 0.26f, 0.22f, 1}};
    const glm::vec4 signs[] = {{1.0f, 0.2f, 0.6f, 1},
                               {0.2f, 0.9f, 1.0f, 1},
                               {1.0f, 0.8f, 0.2f, 1},
                               {0.4f, 1.0f, 0.4f, 1},
                               {1.0f, 0.35f, 0.15f, 1}};
    const glm::vec4 awnings[] = {{0.7f, 0.1f, 0.12f, 1},
                                 {0.1f, 0.35f, 0.6f, 1},
                                 {0.15f, 0.45f, 0.2f, 1},
                                 {0.6f, 0.5f, 0.1f, 1}};
    int i = 0;
    for (float x1 = 26.0f; x1 > kDressedTo; ++i) {
        const float width = 7.0f + 4.0f * pieces::noise(100u + i);
        const float x0 = x1 - width;
        const float height = 9.0f + 7.0f * pieces::noise(200u + i);
        pieces::BuildingLook look;
        look.wall = walls[i % 6];
        look.litShare = 0.35f + 0.25f * pieces::noise(300u + i);
        pieces::building(b, x0 + 0.1f, x1 - 0.1f, kShopsZ, 0.0f, height, 6.0f, 4.2f, look,
                         400u + i);
        // The shop: a wide lit window, a door, an awning and a sign.
        const float cx = (x0 + x1) * 0.5f;
        const glm::vec4 shopLight =
            i % 3 == 0 ? glm::vec4(1.0f, 0.9f, 0.7f, 1) : glm::vec4(0.95f, 0.75f, 0.5f, 1);
        b.glow.box({cx - 0.8f, 1.5f, kShopsZ + 0.04f}, {width - 3.4f, 2.0f, 0.06f}, shopLight);
        b.lit.box({cx - 0.8f, 0.35f, kShopsZ + 0.1f}, {width - 3.2f, 0.7f, 0.2f},
                  {0.15f, 0.15f, 0.17f, 1});
        b.lit.box({x1 - 1.2f, 1.2f, kShopsZ + 0.05f}, {1.1f, 2.4f, 0.08f}, {0.12f, 0.1f, 0.09f, 1});
        b.lit.box({cx, 3.0f, kShopsZ + 0.6f}, {width - 0.6f, 0.15f, 1.3f}, awnings[i % 4], 0.0f);
        b.lit.box({cx, 2.85f, kShopsZ + 1.24f}, {width - 0.6f, 0.35f, 0.04f}, awnings[i % 4]);
        b.lit.box({cx, 3.75f, kShopsZ + 0.08f}, {width - 1.5f, 0.8f, 0.12f},
                  {0.08f, 0.08f, 0.1f, 1});
        ++i;
        x1 = x0;
    }
    // Neon signs over the shops, each its own object so it can stutter.
    int n = 0;
    for (float x = 18.0f; x > kDressedTo; x -= 9.5f, ++n) {
        engine::SceneObject* sign = kit.world().createObject("NeonSign", kit.root());
        DressingBatch s;
        const glm::vec4 c = signs[n % 5];
        const float w = 3.0f + 1.5f * pieces::noise(500u + n);
        neonLettering(s, {x, 3.75f, kShopsZ + 0.18f}, w, c, 600u + 16u * n);
        s.haze.panel({x, 3.75f, kShopsZ + 0.26f}, {w + 1.6f, 1.6f}, {glm::vec3(c), 0.0f},
                     {glm::vec3(c), 0.0f});
        s.haze.panel({x, 3.55f, kShopsZ + 0.26f}, {w + 1.2f, 0.8f}, {glm::vec3(c), 0.18f},
                     {glm::vec3(c), 0.18f});
        s.attach(kit.world(), *sign, "NeonSign");
        if (n % 3 == 1) {
            auto* blink = sign->addComponent<BlinkLoop>();
            blink->period = 3.0f + static_cast<float>(n % 2);
            blink->onFraction = 0.85f;
            blink->stutter = true;
        }
    }
}

void lamps(SceneryKit& kit) {
    kit.section("Lamps");
    DressingBatch& b = kit.section("Lamps");
    for (float x = 14.0f; x > kDressedTo; x -= 12.0f)
        pieces::streetLamp(b, b.haze, {x, 0.1f, -9.6f}, 6.2f, 3.0f, {1.0f, 0.82f, 0.55f, 1});
    // Lamps on the near pavement stand beyond the camera, lighting the lane from the front.
}

void parkedCars(SceneryKit& kit) {
    kit.section("Parked");
    DressingBatch& b = kit.section("Parked");
    // Along the far kerb, out of the traffic's way.
    const glm::vec4 paints[] = {{0.6f, 0.08f, 0.1f, 1},
                                {0.1f, 0.2f, 0.5f, 1},
                                {0.75f, 0.75f, 0.78f, 1},
                                {0.12f, 0.12f, 0.14f, 1},
                                {0.85f, 0.6f, 0.1f, 1}};
    int i = 0;
    for (float x = 20.0f; x > kDressedTo; x -= 10.5f, ++i)
        if (i % 3 != 2) pieces::car(b, {x, 0.0f, -8.0f}, paints[i % 5], i % 2 == 0, false);
}

void traffic(SceneryKit& kit) {
    const glm::vec4 paints[] = {{0.9f, 0.75f, 0.1f, 1},
                                {0.7f, 0.1f, 0.1f, 1},
                                {0.85f, 0.85f, 0.9f, 1},
                                {0.1f, 0.3f, 0.6f, 1}};
    const float fromX = kDressedTo - 10.0f, toX = 35.0f;
    for (int i = 0; i < 4; ++i) {
        const bool toPlusX = i % 2 == 1;
        engine::SceneObject* car = kit.world().createObject("Traffic", kit.root());
        car->transform().setPosition(
            {fromX + (toX - fromX) * (0.1f + 0.25f * static_cast<float>(i)), 0.0f, -6.0f});
        DressingBatch b;
        pieces::car(b, {0.0f, 0.0f, 0.0f}, paints[i], toPlusX, true);
        pieces::lightCone(b.haze, {toPlusX ? 3.2f : -3.2f, 0.6f, 0.0f}, 1.2f,
                          {1.0f, 0.95f, 0.8f, 0.12f});
        b.attach(kit.world(), *car, "Traffic");
        auto* drive = car->addComponent<DriveLoop>();
        drive->speed = (toPlusX ? 1.0f : -1.0f) * (9.0f + 2.0f * static_cast<float>(i));
        drive->fromX = fromX;
        drive->toX = toX;
    }
}

void skyline(SceneryKit& kit) {
    kit.section("Sky");
    pieces::sky(kit.glow(), -80.0f, -20.0f, 260.0f, -5.0f, 70.0f, {0.16f, 0.14f, 0.3f, 1},
                {0.02f, 0.03f, 0.09f, 1});
    // The moon and a few far towers over the roofs.
    kit.glow().sphere({-8.0f, 30.0f, -78.0f}, 3.0f, {0.95f, 0.93f, 0.8f, 1}, 16);
    DressingBatch& b = kit.section("Sky");
    pieces::BuildingLook far;
    far.wall = {0.07f, 0.08f, 0.13f, 1};
    far.litShare = 0.2f;
    far.window = {0.9f, 0.75f, 0.45f, 1};
    far.darkWindow = far.wall;
    for (int i = 0; 30.0f - 13.0f * static_cast<float>(i) > kDressedTo; ++i) {
        const float x = 30.0f - 13.0f * static_cast<float>(i);
        pieces::building(b, x, x - 8.0f, -40.0f, 0.0f, 22.0f + 18.0f * pieces::noise(700u + i),
                         6.0f, 2.0f, far, 800u + i);
    }
}

void waveAreas(SceneryKit& kit) {
    engine::SceneObject* areas = kit.world().createObject(sceneries::kWaveAreasName, kit.root());
    const int count = static_cast<int>((sceneries::kStartWallX - kEndX) / kAreaLength);
    for (int i = 0; i < count; ++i) {
        const float x0 = sceneries::kStartWallX - kAreaLength * static_cast<float>(i);
        engine::SceneObject* area =
            kit.world().createObject("WaveArea " + std::to_string(i + 1), areas);
        area->transform().setPosition({x0 - kAreaLength * 0.5f, 1.5f, 0.0f});
        auto* box = area->addComponent<engine::BoxCollider>();
        box->setSize({kAreaLength, 3.0f, 2.0f * sceneries::kBandDepth});
        box->setIsTrigger(true);
        area->setActive(false);
    }
}

}  // namespace

engine::SceneObject* buildStreetAtNight(engine::World& world) {
    lightTheStreet(world);
    SceneryKit kit(world, std::string(sceneries::kStreetAtNight).c_str());
    kit.ground({(30.0f + kDressedTo) * 0.5f, 0.0f, 0.0f}, {30.0f - kDressedTo, 30.0f});
    FightFloor floor;
    floor.farX = kEndX;
    floor.halfDepth = 4.45f;
    buildFightFloor(kit, floor);
    road(kit);
    barrier(kit);
    shops(kit);
    lamps(kit);
    parkedCars(kit);
    traffic(kit);
    skyline(kit);
    waveAreas(kit);
    return kit.finish();
}
