#pragma once
// Ready-made shapes, centred on the origin, with outward normals and uvs. Round shapes take
// their segment counts (around) and ring counts (pole to pole); too small counts are raised
// to the least that still makes the shape.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Flat-shaded box: four vertices per face so every corner keeps the face's normal.
std::shared_ptr<Mesh> makeBox(const glm::vec3& size = glm::vec3(1.0f));
std::shared_ptr<Mesh> makeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Upright along y; `height` is the whole length, caps included (at least 2 * radius).
std::shared_ptr<Mesh> makeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                  int rings = 8);
// Upright along y, with flat caps.
std::shared_ptr<Mesh> makeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// Ground-like plane in x/z facing +y, split into `subdivisions` squares along each side.
std::shared_ptr<Mesh> makePlane(const glm::vec2& size = glm::vec2(10.0f), int subdivisions = 1);

}  // namespace engine
