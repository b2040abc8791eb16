#include "game/sceneries/SceneryPieces.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"
#include "game/sceneries/SceneryKit.h"

namespace pieces {
namespace {

glm::vec4 shade(const glm::vec4& c, float f) {
    return {glm::clamp(glm::vec3(c) * f, 0.0f, 1.0f), c.a};
}

// A cone from a small top ring down to `radius` at the ground, brighter at the top.
engine::Mesh cone(float topRadius, float radius, float height, const glm::vec4& light) {
    engine::Mesh m;
    const int segments = 16;
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / segments;
        const glm::vec3 around(std::sin(a), 0.0f, std::cos(a));
        m.positions.push_back(around * topRadius + glm::vec3(0.0f, height, 0.0f));
        m.positions.push_back(around * radius);
        m.normals.push_back(around);
        m.normals.push_back(around);
        m.colours.push_back({glm::vec3(light), light.a});
        m.colours.push_back({glm::vec3(light), light.a * 0.15f});
    }
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::uint32_t>(2 * s);
        // Seen from outside, top-left, bottom-left, bottom-right, top-right.
        m.indices.insert(m.indices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    }
    return m;
}

}  // namespace

float noise(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    return static_cast<float>(seed & 0xffffU) / 65535.0f;
}

void sky(engine::MeshBuilder& glow, float z, float centreX, float width, float bottomY, float topY,
         const glm::vec4& horizon, const glm::vec4& zenith) {
    // Two bands: the horizon colour holds for the lower third, then blends up.
    const float split = bottomY + (topY - bottomY) * 0.3f;
    const glm::vec4 mid = glm::mix(horizon, zenith, 0.35f);
    glow.panel({centreX, (bottomY + split) * 0.5f, z}, {width, split - bottomY}, horizon, mid);
    glow.panel({centreX, (split + topY) * 0.5f, z}, {width, topY - split}, mid, zenith);
}

void building(DressingBatch& b, float x0, float x1, float front, float baseY, float height,
              float depth, float firstFloor, const BuildingLook& look, std::uint32_t seed) {
    const float w = std::abs(x1 - x0), cx = (x0 + x1) * 0.5f;
    b.lit.box({cx, (baseY + height) * 0.5f, front - depth * 0.5f}, {w, height - baseY, depth},
              look.wall);
    // A cornice and a darker band at the top edge, so blocks read apart against the sky.
    b.lit.box({cx, height + 0.15f, front - 0.05f}, {w + 0.2f, 0.3f, 0.5f}, shade(look.wall, 0.7f));
    int floor = 0;
    for (float y = firstFloor + 0.6f; y + 1.4f < height; y += look.floorHeight, ++floor) {
        int bay = 0;
        for (float x = std::min(x0, x1) + look.bay * 0.5f; x < std::max(x0, x1) - 0.6f;
             x += look.bay, ++bay) {
            const std::uint32_t cell = seed * 7919u + static_cast<std::uint32_t>(floor * 131 + bay);
            const bool lit = noise(cell) < look.litShare;
            const glm::vec3 at{x, y + 0.8f, front + 0.03f};
            // A pane is a flat face just proud of the wall: a box's other five faces are
            // thinner than a pixel from anywhere the fights are watched, and cost ten
            // triangles a window.
            const glm::vec3 pane = at + glm::vec3(0.0f, 0.0f, 0.03f);
            const glm::vec2 size{look.windowWidth, 1.5f};
            if (lit) {
                // Some rooms are warmer, some blue from a screen.
                const float tint = noise(cell + 1);
                glm::vec4 c = look.window;
                if (tint < 0.25f) c = {0.55f, 0.75f, 1.0f, 1.0f};
                c = shade(c, 0.75f + 0.25f * noise(cell + 2));
                b.glow.panel(pane, size, c, c);
            } else {
                b.lit.panel(pane, size, look.darkWindow, look.darkWindow);
            }
            // The sill: from the fights its ends show a pixel at most, and its back lies
            // against the wall.
            b.lit.ledge(at - glm::vec3(0.0f, 0.82f, -0.04f),
                        {look.windowWidth + 0.2f, 0.12f, 0.14f}, shade(look.wall, 1.25f));
        }
    }
}

void crowd(engine::MeshBuilder& lit, glm::vec3 frontLeft, float length, int rows,
           const CrowdLook& look, std::uint32_t seed) {
    for (int row = 0; row < rows; ++row) {
        const float z = frontLeft.z - look.rowStep * static_cast<float>(row);
        const float y = frontLeft.y + look.rise * static_cast<float>(row);
        int seat = 0;
        for (float x = frontLeft.x; x < frontLeft.x + length; x += look.spacing, ++seat) {
            const std::uint32_t s = seed * 104729u + static_cast<std::uint32_t>(row * 997 + seat);
            if (noise(s) < look.emptyShare) continue;
            const glm::vec4 shirt{0.15f + 0.8f * noise(s + 1), 0.15f + 0.7f * noise(s + 2),
                                  0.15f + 0.8f * noise(s + 3), 1.0f};
            const float tall = look.tall * (0.85f + 0.35f * noise(s + 4));
            const float jitter = (noise(s + 6) - 0.5f) * 0.2f;
            // Two rings to a cap: from the fight they look as round as four; and a head a
            // dozen pixels across looks as round with six sides as with eight.
            lit.capsule({x + jitter, y + tall * 0.5f, z}, 0.19f, tall, shirt, 8, 2);
            const float skin = 0.35f + 0.5f * noise(s + 5);
            lit.sphere({x + jitter, y + tall + 0.12f, z}, 0.13f,
                       {skin, skin * 0.76f, skin * 0.6f, 1.0f}, 6);
            // Every few fans an arm raised: the crowd is cheering, not waiting.
            if (noise(s + 7) < 0.3f)
                lit.box({x + jitter + 0.16f, y + tall + 0.15f, z}, {0.09f, 0.45f, 0.09f}, shirt);
        }
    }
}

void streetLamp(DressingBatch& b, engine::MeshBuilder& haze, glm::vec3 base, float height,
                float reach, const glm::vec4& light) {
    const glm::vec4 metal{0.16f, 0.17f, 0.2f, 1.0f};
    b.lit.cylinder(base + glm::vec3(0.0f, height * 0.5f, 0.0f), 0.08f, height, metal, 8);
    b.lit.box(base + glm::vec3(0.0f, height, reach * 0.5f), {0.1f, 0.1f, reach + 0.1f}, metal);
    const glm::vec3 head = base + glm::vec3(0.0f, height - 0.12f, reach);
    b.lit.box(head + glm::vec3(0.0f, 0.1f, 0.0f), {0.45f, 0.12f, 0.7f}, metal);
    b.glow.box(head, {0.36f, 0.08f, 0.6f}, light);
    lightCone(haze, head, 2.4f, {glm::vec3(light), 0.22f});
}

void car(DressingBatch& b, glm::vec3 c, const glm::vec4& paint, bool noseToPlusX, bool lightsOn) {
    const float nose = noseToPlusX ? 1.0f : -1.0f;
    const glm::vec4 tyre{0.05f, 0.05f, 0.06f, 1.0f};
    const glm::vec4 glass{0.12f, 0.16f, 0.22f, 1.0f};
    b.lit.box(c + glm::vec3(0.0f, 0.55f, 0.0f), {4.2f, 0.6f, 1.8f}, paint);
    b.lit.box(c + glm::vec3(-0.3f * nose, 1.1f, 0.0f), {2.2f, 0.55f, 1.6f}, shade(paint, 0.85f));
    b.lit.box(c + glm::vec3(-0.3f * nose, 1.1f, 0.0f), {2.0f, 0.42f, 1.64f}, glass);
    b.lit.box(c + glm::vec3(0.0f, 0.3f, 0.0f), {4.3f, 0.14f, 1.7f}, shade(paint, 0.4f));  // sill
    const glm::mat4 wheelTurn = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {1, 0, 0});
    static const std::shared_ptr<engine::Mesh> wheel = engine::makeCylinder(0.36f, 0.3f, 12);
    for (float x : {-1.35f, 1.35f})
        for (float z : {-0.82f, 0.82f})
            b.lit.add(*wheel,
                      glm::translate(glm::mat4(1.0f), c + glm::vec3(x, 0.36f, z)) * wheelTurn,
                      tyre);
    const glm::vec4 head =
        lightsOn ? glm::vec4(1.0f, 0.97f, 0.85f, 1.0f) : glm::vec4(0.5f, 0.5f, 0.45f, 1.0f);
    const glm::vec4 tail =
        lightsOn ? glm::vec4(1.0f, 0.1f, 0.08f, 1.0f) : glm::vec4(0.45f, 0.05f, 0.05f, 1.0f);
    for (float z : {-0.6f, 0.6f}) {
        b.glow.box(c + glm::vec3(2.11f * nose, 0.62f, z), {0.05f, 0.18f, 0.36f}, head);
        b.glow.box(c + glm::vec3(-2.11f * nose, 0.65f, z), {0.05f, 0.14f, 0.32f}, tail);
    }
}

void lightCone(engine::MeshBuilder& haze, glm::vec3 top, float radius, const glm::vec4& light) {
    haze.add(cone(0.25f, radius, top.y, light),
             glm::translate(glm::mat4(1.0f), {top.x, 0.02f, top.z}), glm::vec4(1.0f));
    // The pool on the ground, a flat disc a little brighter than the beam's foot.
    static const std::shared_ptr<engine::Mesh> disc = engine::makeCylinder(1.0f, 0.01f, 20);
    haze.add(*disc,
             glm::scale(glm::translate(glm::mat4(1.0f), {top.x, 0.015f, top.z}),
                        {radius * 0.9f, 1.0f, radius * 0.9f}),
             {glm::vec3(light), light.a * 0.8f});
}

void beam(engine::MeshBuilder& haze, glm::vec3 from, glm::vec3 to, float radius,
          const glm::vec4& light) {
    const glm::vec3 along = from - to;
    const float length = glm::length(along);
    if (length < 1e-4f) return;
    // The cone stands along +y from its foot; turn +y onto the beam.
    const glm::vec3 up(0.0f, 1.0f, 0.0f), dir = along / length;
    glm::mat4 turn(1.0f);
    const glm::vec3 axis = glm::cross(up, dir);
    const float s = glm::length(axis);
    if (s > 1e-5f)
        turn = glm::rotate(glm::mat4(1.0f), std::atan2(s, glm::dot(up, dir)), axis / s);
    else if (glm::dot(up, dir) < 0.0f)
        turn = glm::rotate(glm::mat4(1.0f), glm::pi<float>(), {1.0f, 0.0f, 0.0f});
    haze.add(cone(0.2f, radius, length, light), glm::translate(glm::mat4(1.0f), to) * turn,
             glm::vec4(1.0f));
}

}  // namespace pieces
