/*
 * Copies shapes, vertex by vertex, into one mesh that grows until build() hands it over. Box,
 * ledge, cylinder and sphere scale a shared unit shape with a matrix and pass it to add(); the
 * capsule is made anew for each call, and the panel writes its four vertices directly. Both add()
 * and panel() fill positions, normals, colours and uvs in step, so the arrays keep equal lengths
 * and indices can be offset by the vertex count taken beforehand.
 */
#include "engine/render/MeshBuilder.h"

#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshShapes.h"

namespace engine {
namespace {

// Unit shapes, made once per segment count and scaled into place.
const Mesh& unitCylinder(int segments) {
    static std::map<int, std::shared_ptr<Mesh>> made;
    // The key is the count as passed, before makeCylinder raises it to 3, so counts of 2 and 3 get
    // an entry each for the same shape.
    auto& m = made[segments];
    if (!m) m = makeCylinder(1.0f, 1.0f, segments);
    return *m;
}

const Mesh& unitSphere(int segments) {
    static std::map<int, std::shared_ptr<Mesh>> made;
    auto& m = made[segments];
    // Multiplying before dividing matters in whole numbers: 10 segments give 20 / 3 = 6 rings,
    // whereas 2 / 3 on its own would be 0.
    if (!m) m = makeSphere(1.0f, segments, segments * 2 / 3);
    return *m;
}

const Mesh& unitBox() {
    static const std::shared_ptr<Mesh> box = makeBox(glm::vec3(1.0f));
    return *box;
}

// The unit box's top, underside and front (+z) faces: four vertices and six indices to a
// face, in makeBox's order (+x, -x, +y, -y, +z, -z).
const Mesh& unitLedge() {
    static const std::shared_ptr<Mesh> ledge = [] {
        const Mesh& box = unitBox();
        auto m = std::make_shared<Mesh>();
        for (int face : {2, 3, 4}) {
            const auto base = static_cast<std::uint32_t>(m->positions.size());
            const auto first = static_cast<std::uint32_t>(face * 4);
            for (std::uint32_t v = first; v < first + 4; ++v) {
                m->positions.push_back(box.positions[v]);
                m->normals.push_back(box.normals[v]);
                m->uvs.push_back(box.uvs[v]);
            }
            // The box's indices count from its own first vertex, so they are shifted to this mesh.
            // For the front face, first is 16 and base is 8, so index 18 becomes 10.
            for (int i = 0; i < 6; ++i)
                m->indices.push_back(base + box.indices[face * 6 + i] - first);
        }
        m->markChanged();
        return m;
    }();
    return *ledge;
}

}  // namespace

void MeshBuilder::add(const Mesh& shape, const glm::mat4& at, const glm::vec4& colour) {
    Mesh& m = *mesh_;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly.
    // Under a scale of (1, 4, 1) the normal (0.7, 0.7, 0) becomes (0.7, 0.175, 0), about (0.97,
    // 0.24, 0) once its length is restored below.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(at)));
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        m.positions.push_back(glm::vec3(at * glm::vec4(shape.positions[i], 1.0f)));
        // A shape without normals, colours or uvs gets up, white and zero instead, so that no
        // array falls behind the positions.
        const glm::vec3 n = i < shape.normals.size() ? normalMatrix * shape.normals[i]
                                                     : glm::vec3(0.0f, 1.0f, 0.0f);
        const float len = glm::length(n);
        m.normals.push_back(len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f));
        const glm::vec4 own = i < shape.colours.size() ? shape.colours[i] : glm::vec4(1.0f);
        m.colours.push_back(own * colour);
        m.uvs.push_back(i < shape.uvs.size() ? shape.uvs[i] : glm::vec2(0.0f));
    }
    for (std::uint32_t i : shape.indices)
        m.indices.push_back(base + i);
}

void MeshBuilder::box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour,
                      float yawDegrees) {
    // The matrices apply from right to left: the unit box is sized first, then turned, then moved,
    // so the yaw neither skews it nor swings it round the origin.
    glm::mat4 at = glm::translate(glm::mat4(1.0f), centre);
    if (yawDegrees != 0.0f) at = glm::rotate(at, glm::radians(yawDegrees), {0.0f, 1.0f, 0.0f});
    add(unitBox(), glm::scale(at, glm::abs(size)), colour);
}

void MeshBuilder::ledge(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour) {
    add(unitLedge(), glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::abs(size)), colour);
}

void MeshBuilder::cylinder(const glm::vec3& centre, float radius, float height,
                           const glm::vec4& colour, int segments) {
    // The unit cylinder has radius 1 and height 1, so the radius and height serve directly as
    // scale factors.
    const glm::mat4 at = glm::scale(glm::translate(glm::mat4(1.0f), centre),
                                    glm::abs(glm::vec3(radius, height, radius)));
    add(unitCylinder(segments), at, colour);
}

void MeshBuilder::sphere(const glm::vec3& centre, float radius, const glm::vec4& colour,
                         int segments) {
    const glm::mat4 at =
        glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(std::abs(radius)));
    add(unitSphere(segments), at, colour);
}

void MeshBuilder::capsule(const glm::vec3& centre, float radius, float height,
                          const glm::vec4& colour, int segments, int rings) {
    // Capsules differ in their proportions, so each is made to measure.
    add(*makeCapsule(radius, height, segments, rings), glm::translate(glm::mat4(1.0f), centre),
        colour);
}

void MeshBuilder::panel(const glm::vec3& centre, const glm::vec2& size, const glm::vec4& bottom,
                        const glm::vec4& top) {
    Mesh& m = *mesh_;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const glm::vec2 h = glm::abs(size) * 0.5f;
    const glm::vec3 corners[4] = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(centre + corners[i]);
        m.normals.push_back({0.0f, 0.0f, 1.0f});
        // Corners 0 and 1 are the lower two; the colours in between come from blending across the
        // triangles.
        m.colours.push_back(i < 2 ? bottom : top);
        m.uvs.push_back(uvs[i]);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) {
    // The builder gets a new mesh in the same step, so mesh_ is not left null and later shapes
    // cannot reach the mesh already handed over.
    std::shared_ptr<Mesh> done = std::exchange(mesh_, std::make_shared<Mesh>());
    done->name = std::move(name);
    done->markChanged();
    return done;
}

}  // namespace engine
