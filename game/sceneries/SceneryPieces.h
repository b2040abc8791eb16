#pragma once
// Pieces more than one scenery dresses with: the sky, a row of buildings with lit windows, a
// crowd, lamps, cars. Each pours into the meshes it is given; variety comes from a seed, never
// from the game's random generator, so a scenery looks the same in every run and building it
// never shifts a seeded fight.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

struct DressingBatch;

namespace pieces {

// 0..1 from a seed, the same on every run.
float noise(std::uint32_t seed);

// A backdrop across the whole view at depth z, shaded from the horizon up.
void sky(engine::MeshBuilder& glow, float z, float centreX, float width, float bottomY, float topY,
         const glm::vec4& horizon, const glm::vec4& zenith);

struct BuildingLook {
    glm::vec4 wall{0.3f, 0.28f, 0.3f, 1.0f};
    glm::vec4 window{1.0f, 0.82f, 0.45f, 1.0f};  // lit windows
    glm::vec4 darkWindow{0.08f, 0.09f, 0.12f, 1.0f};
    float litShare = 0.45f;  // of the windows
    float floorHeight = 3.0f;
    float windowWidth = 1.0f;
    float bay = 2.2f;  // window to window
};
// A block whose front (+z face) stands at `front`, from `x0` to `x1`, from `baseY` up to
// `top` and `depth` deep, with rows of windows on its front from `firstFloor` up.
void building(DressingBatch& b, float x0, float x1, float front, float baseY, float top,
              float depth, float firstFloor, const BuildingLook& look, std::uint32_t seed);

// A seated or standing crowd in rows along x, facing +z; each row `rowStep` further back and
// `rise` higher.
struct CrowdLook {
    float spacing = 0.75f;
    float rowStep = 1.1f;
    float rise = 0.45f;
    float emptyShare = 0.12f;
    float tall = 0.55f;  // body height of a seated fan
};
void crowd(engine::MeshBuilder& lit, glm::vec3 frontLeft, float length, int rows,
           const CrowdLook& look, std::uint32_t seed);

// A lamp post with its head reaching towards +z by `reach`; the light pool goes to `haze`.
void streetLamp(DressingBatch& b, engine::MeshBuilder& haze, glm::vec3 base, float height,
                float reach, const glm::vec4& light);

// A car on its wheels, centred at `centre` (ground level), its nose towards +x or -x.
void car(DressingBatch& b, glm::vec3 centre, const glm::vec4& paint, bool noseToPlusX,
         bool lightsOn);

// A see-through cone of light from `top` down to a pool of `radius` on the ground.
void lightCone(engine::MeshBuilder& haze, glm::vec3 top, float radius, const glm::vec4& light);
// A see-through beam from `from` widening to `radius` at `to`, without a pool: searchlights.
void beam(engine::MeshBuilder& haze, glm::vec3 from, glm::vec3 to, float radius,
          const glm::vec4& light);

}  // namespace pieces
