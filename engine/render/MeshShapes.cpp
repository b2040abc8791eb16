/*
 * Builds box, sphere, capsule, cylinder and plane meshes from a few shared helpers. Round sides
 * come from addLathe(), which asks a callback for the height, radius and normal of each vertex;
 * addDisc() closes the cylinder's ends, and the box and plane are made of addQuad() faces. The
 * makers turn sizes positive and raise low counts before laying vertices, because the helpers
 * divide by those counts unchecked. markChanged() comes last in each maker, as the bounds need the
 * finished positions.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Returns the new vertex's index for use in triangles. Colours are left empty, which Mesh allows.
std::uint32_t addVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

void addQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // a-b-c-d counter-clockwise seen from the front.
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A grid of rows x (segments + 1) vertices around the y axis; row r sits at height y(r) with
// radius rad(r) and the normal normal(r, angle). The seam column repeats for the uvs.
template <class RowFn>
void addLathe(Mesh& m, int segments, int rows, RowFn row) {
    // Indices start from the vertices already there, so a lathe can be added to a mesh that has
    // other parts.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float angle = u * glm::two_pi<float>();
            glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
            // The callback runs for each column as well as each row, because the normal turns with
            // the angle even where height and radius stay the same.
            auto [y, radius, normal] = row(r, around);
            // The v coordinate divides by rows - 1, so at least two rows are needed. It advances
            // evenly by row and not by height: a capsule's straight part, however long, gets a
            // single row step of the picture.
            addVertex(m, glm::vec3(around.x * radius, y, around.z * radius), normal,
                      glm::vec2(u, static_cast<float>(r) / static_cast<float>(rows - 1)));
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            // With 4 segments the stride is 5, so row 1, column 2 gives a = 7, b = 8, c = 13 and d
            // = 12.
            std::uint32_t a =
                base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            std::uint32_t b = a + 1;
            std::uint32_t c = a + stride + 1;
            std::uint32_t d = a + stride;
            // Rows climb upwards and angles turn from +z towards +x (rightwards seen from
            // outside), so a, b, c, d runs counter-clockwise. Degenerate pole triangles are
            // skipped.
            if (m.positions[a] != m.positions[b]) m.indices.insert(m.indices.end(), {a, b, c});
            // The exact comparison works because the row callbacks give a pole a radius of exactly
            // 0; the sine of a rounded pi would leave a tiny ring and its sliver triangles.
            if (m.positions[c] != m.positions[d]) m.indices.insert(m.indices.end(), {a, c, d});
        }
    }
}

void addDisc(Mesh& m, float y, float radius, int segments, bool facingUp) {
    glm::vec3 n(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    // The disc has vertices of its own, not the side's, because its normals point straight up or
    // down; sharing them would round off the shading at the rim.
    std::uint32_t centre = addVertex(m, glm::vec3(0.0f, y, 0.0f), n, glm::vec2(0.5f));
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float angle = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
        glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
        addVertex(m, glm::vec3(around.x * radius, y, around.z * radius), n,
                  glm::vec2(0.5f + around.x * 0.5f, 0.5f + around.z * 0.5f));
    }
    for (int s = 0; s < segments; ++s) {
        std::uint32_t a = first + static_cast<std::uint32_t>(s);
        if (facingUp) {
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
        } else {
            // Swapping the last two corners reverses the winding, so the triangle faces down.
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> makeBox(const glm::vec3& size) {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    glm::vec3 h = glm::abs(size) * 0.5f;
    // Each face: its normal and two in-plane axes u, v with u x v = normal.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    // MeshBuilder's ledge picks faces 2, 3 and 4 by their place in this table, so the order and
    // the four vertices and six indices per face must stay as they are.
    for (const auto& f : faces) {
        const glm::vec3 &n = f[0], &u = f[1], &v = f[2];
        // The sum gives a corner of a cube reaching from -1 to 1, which h then stretches. For size
        // (2, 4, 6), the top face's corner(-1, -1) is (-1, 1, 1) * (1, 2, 3) = (-1, 2, 3).
        auto corner = [&](float su, float sv) { return (n + u * su + v * sv) * h; };
        std::uint32_t a = addVertex(*m, corner(-1, -1), n, {0, 0});
        std::uint32_t b = addVertex(*m, corner(1, -1), n, {1, 0});
        std::uint32_t c = addVertex(*m, corner(1, 1), n, {1, 1});
        std::uint32_t d = addVertex(*m, corner(-1, 1), n, {0, 1});
        addQuad(*m, a, b, c, d);
    }
    m->markChanged();
    return m;
}

std::shared_ptr<Mesh> makeSphere(float radius, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    radius = std::abs(radius);
    addLathe(*m, segments, rings + 1, [&](int r, const glm::vec3& around) {
        // The polar angle falls from pi at row 0 to 0 at the last row, so rows climb as addLathe()
        // expects. With 4 rings, row 1 lies at 135 degrees, about 0.71 of the radius below the
        // centre.
        float polar = glm::pi<float>() * (1.0f - static_cast<float>(r) / static_cast<float>(rings));
        // The poles are exact so their collapsed triangles are recognised and dropped.
        bool pole = r == 0 || r == rings;
        float ring = pole ? 0.0f : std::sin(polar);
        glm::vec3 n = pole ? glm::vec3(0.0f, r == 0 ? -1.0f : 1.0f, 0.0f)
                           : glm::normalize(around * ring + glm::vec3(0.0f, std::cos(polar), 0.0f));
        return std::tuple{radius * n.y, radius * ring, n};
    });
    m->markChanged();
    return m;
}

std::shared_ptr<Mesh> makeCapsule(float radius, float height, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "Capsule";
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);  // rings per cap
    radius = std::abs(radius);
    // Radius 0.5 and height 2 give 0.5, so the caps end at -1 and 1. A height below twice the
    // radius gives 0, which leaves a sphere of the full radius.
    float half = std::max(std::abs(height) * 0.5f - radius, 0.0f);  // half the straight part
    // Rows 0..rings: lower cap up to the equator; rings+1..2*rings+1: upper cap from it.
    addLathe(*m, segments, 2 * rings + 2, [&](int r, const glm::vec3& around) {
        bool upper = r > rings;
        int k = upper ? r - rings - 1 : r;
        // The equator comes twice, once per cap, and the straight side spans the gap between the
        // two. With 2 rings, rows 0 to 2 lie at 180, 135 and 90 degrees and rows 3 to 5 at 90, 45
        // and 0.
        float polar =
            upper ? glm::half_pi<float>() * (1.0f - static_cast<float>(k) / rings)
                  : glm::pi<float>() - glm::half_pi<float>() * static_cast<float>(k) / rings;
        bool pole = r == 0 || r == 2 * rings + 1;
        float ring = pole ? 0.0f : std::sin(polar);
        glm::vec3 n = pole ? glm::vec3(0.0f, upper ? 1.0f : -1.0f, 0.0f)
                           : glm::normalize(around * ring + glm::vec3(0.0f, std::cos(polar), 0.0f));
        float y = radius * n.y + (upper ? half : -half);
        return std::tuple{y, radius * ring, n};
    });
    m->markChanged();
    return m;
}

std::shared_ptr<Mesh> makeCylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    segments = std::max(segments, 3);
    radius = std::abs(radius);
    float half = std::abs(height) * 0.5f;
    // Two rows make the side, and the outward direction itself serves as the normal, so the side
    // shades as round.
    addLathe(*m, segments, 2, [&](int r, const glm::vec3& around) {
        return std::tuple{r == 0 ? -half : half, radius, around};
    });
    addDisc(*m, half, radius, segments, true);
    addDisc(*m, -half, radius, segments, false);
    m->markChanged();
    return m;
}

std::shared_ptr<Mesh> makePlane(const glm::vec2& size, int subdivisions) {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    subdivisions = std::max(subdivisions, 1);
    glm::vec2 h = glm::abs(size) * 0.5f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (int zi = 0; zi <= subdivisions; ++zi) {
        for (int xi = 0; xi <= subdivisions; ++xi) {
            glm::vec2 uv(static_cast<float>(xi) / subdivisions,
                         static_cast<float>(zi) / subdivisions);
            // As uv.y rises, z runs from +h.y to -h.y. A size of 10 with 2 subdivisions puts the
            // rows at z = 5, 0 and -5.
            addVertex(*m, glm::vec3(-h.x + uv.x * 2.0f * h.x, 0.0f, h.y - uv.y * 2.0f * h.y), up,
                      uv);
        }
    }
    const auto stride = static_cast<std::uint32_t>(subdivisions + 1);
    for (int zi = 0; zi < subdivisions; ++zi) {
        for (int xi = 0; xi < subdivisions; ++xi) {
            // Neighbouring squares share vertices, as all normals point up. With 2 subdivisions
            // the stride is 3, and the last square starts at a = 4 and uses 4, 5, 8 and 7.
            std::uint32_t a =
                static_cast<std::uint32_t>(zi) * stride + static_cast<std::uint32_t>(xi);
            // Rows run towards -z, so a, a+1, a+stride+1, a+stride turn counter-clockwise
            // seen from above.
            addQuad(*m, a, a + 1, a + stride + 1, a + stride);
        }
    }
    m->markChanged();
    return m;
}

}  // namespace engine
