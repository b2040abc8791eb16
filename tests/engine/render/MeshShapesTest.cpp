/*
 * Builds meshes through the shape generators and MeshBuilder, then holds the results against
 * numbers worked out by hand. A table of ShapeCase rows feeds one parameterised test, which runs
 * each row's make function and checks validity, counts, normals, bounds and winding in that order.
 * The plain tests after it cover what the table has no column for: which faces a ledge keeps, a
 * capsule shorter than its caps, broken index and colour arrays, appending, recalculated normals
 * and a turned Aabb. Each test builds its own meshes, so none depends on another having run.
 */
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshShapes.h"

namespace engine {
namespace {

// The mesh is made by a function so that the generator runs inside the test body, not while the
// table is being registered. The expected min and max are compared to within 1e-4 on each axis, so
// they must be the exact extents and not merely enclose the shape.
struct ShapeCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 min, max;
    std::size_t vertices;   // 0 when not pinned down
    std::size_t triangles;  // 0 when not pinned down
};

// Printed by name: the case also holds a function, whose bytes would change the listed test
// names from build to build.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class MeshShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapes, AreWellFormedWithOutwardUnitNormalsAndTightBounds) {
    const ShapeCase& c = GetParam();
    std::shared_ptr<Mesh> m = c.make();
    // An ASSERT, because the loop further down looks up positions and normals through the indices
    // and would read out of range on an invalid mesh.
    ASSERT_TRUE(m->isValid());
    // The capsule row gives 0 for both counts, which leaves only its geometry checked.
    if (c.vertices) {
        EXPECT_EQ(m->vertexCount(), c.vertices);
    }
    if (c.triangles) {
        EXPECT_EQ(m->triangleCount(), c.triangles);
    }
    EXPECT_EQ(m->uvs.size(), m->positions.size());
    for (const glm::vec3& n : m->normals) {
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }

    const Aabb& b = m->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.min[axis], c.min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(b.max[axis], c.max[axis], 1e-4f) << "axis " << axis;
    }

    // Every triangle winds counter-clockwise around its vertices' normals, and the
    // normals point away from the centre: back-face culling keeps the outside.
    for (std::size_t i = 0; i < m->indices.size(); i += 3) {
        const glm::vec3& a = m->positions[m->indices[i]];
        const glm::vec3& p1 = m->positions[m->indices[i + 1]];
        const glm::vec3& p2 = m->positions[m->indices[i + 2]];
        // The cross product points to the side from which the corners run counter-clockwise:
        // (1,0,0) x (0,1,0) gives (0,0,1). Its length is twice the triangle's area, so zero means
        // the corners coincide or lie on one line. It stays unnormalised since only the sign of
        // the dot products matters.
        glm::vec3 face = glm::cross(p1 - a, p2 - a);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        // On a curved shape no single vertex normal has to match the face, so the three are
        // summed. Dividing by three would not change the sign tested next.
        glm::vec3 n = m->normals[m->indices[i]] + m->normals[m->indices[i + 1]] +
                      m->normals[m->indices[i + 2]];
        ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << i / 3 << " winds backwards";
        // The other shapes are convex and centred on the origin, so the way from the origin to a
        // triangle's centre agrees with its outward side. The plane lies at y = 0 through the
        // origin, where that dot product would be 0 for every triangle.
        if (c.name != "plane") {
            glm::vec3 centroid = (a + p1 + p2) / 3.0f;
            ASSERT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3 << " faces inwards";
        }
    }
}

// The counts are written as sums that follow the layout. The sphere's 16 segments and 8 rings need
// 17 * 9 vertices, as the seam column is repeated, and lose one triangle per segment at each pole:
// 256 - 32 = 224. The last row asks for 1 segment and 1 ring but expects the result of 3 and 2: 4
// * 3 = 12 vertices, 12 - 6 = 6 triangles, and bounds of a three-sided ring, with x at 0.866 and z
// from -0.5 to 1.
INSTANTIATE_TEST_SUITE_P(Generators, MeshShapes,
                         testing::Values(ShapeCase{"box",
                                                   [] {
                                                       // Sizes are full extents, so 2 x 1 x 4 reaches 1,
                                                       // 0.5 and 2 from the centre. Six faces with four
                                                       // vertices of their own give 24, and two triangles
                                                       // each give 12.
                                                       return makeBox({2, 1, 4});
                                                   },
                                                   {-1, -0.5f, -2},
                                                   {1, 0.5f, 2},
                                                   24,
                                                   12},
                                         ShapeCase{"sphere",
                                                   [] { return makeSphere(0.5f, 16, 8); },
                                                   {-0.5f, -0.5f, -0.5f},
                                                   {0.5f, 0.5f, 0.5f},
                                                   17 * 9,
                                                   16 * 8 * 2 - 2 * 16},
                                         ShapeCase{"capsule",
                                                   [] { return makeCapsule(0.5f, 3.0f, 16, 4); },
                                                   {-0.5f, -1.5f, -0.5f},
                                                   {0.5f, 1.5f, 0.5f},
                                                   0,
                                                   0},
                                         ShapeCase{"cylinder",
                                                   [] { return makeCylinder(1.0f, 2.0f, 12); },
                                                   {-1, -1, -1},
                                                   {1, 1, 1},
                                                   13 * 2 + 2 * 14,
                                                   12 * 2 + 2 * 12},
                                         ShapeCase{"plane",
                                                   [] {
                                                       // Four cells a side need 5 * 5 = 25 vertices and 4 *
                                                       // 4 * 2 = 32 triangles.
                                                       return makePlane({10, 6}, 4);
                                                   },
                                                   {-5, 0, -3},
                                                   {5, 0, 3},
                                                   25,
                                                   32},
                                         ShapeCase{"ledge",
                                                   [] {
                                                       MeshBuilder b;
                                                       // Three faces remain of a box's six, hence 12
                                                       // vertices and 6 triangles. The bounds still equal
                                                       // the full box's, because the top and underside
                                                       // reach all the way back.
                                                       b.ledge({0, 0, 0}, {2, 1, 4}, glm::vec4(1));
                                                       return b.build("Ledge");
                                                   },
                                                   {-1, -0.5f, -2},
                                                   {1, 0.5f, 2},
                                                   12,
                                                   6},
                                         ShapeCase{"tiny_counts_are_raised",
                                                   [] { return makeSphere(1.0f, 1, 1); },
                                                   {-0.8660254f, -1, -0.5f},
                                                   {0.8660254f, 1, 1},
                                                   12,
                                                   6}),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // use only letters, digits and underscores; googletest stops at
                             // start-up otherwise.
                             return info.param.name;
                         });

// A ledge stands against a wall behind it: what faces the street stays, the back and the
// ends go.
TEST(Mesh, ALedgeKeepsItsFrontTopAndUndersideOnly) {
    MeshBuilder b;
    b.ledge({3, 2, 1}, {2, 0.2f, 0.3f}, glm::vec4(1));
    std::shared_ptr<Mesh> m = b.build("Ledge");
    // The set folds the repeated vertex normals into one entry per direction. Floats are compared
    // exactly here, so the normals must be true axis directions.
    std::set<std::tuple<float, float, float>> faces;
    for (const glm::vec3& n : m->normals)
        faces.insert({n.x, n.y, n.z});
    EXPECT_EQ(faces, (std::set<std::tuple<float, float, float>>{{0, 1, 0}, {0, -1, 0}, {0, 0, 1}}));
    // Centre z 1 plus half the depth of 0.3 gives 1.15.
    EXPECT_NEAR(m->bounds().max.z, 1.15f, 1e-5f) << "its front where a box's would be";
}

TEST(Mesh, CapsuleShorterThanItsCapsBecomesASphere) {
    // Two caps of radius 0.5 already take a height of 1, more than the 0.2 asked for. The straight
    // part must become zero, not negative, which leaves y from -0.5 to 0.5.
    std::shared_ptr<Mesh> m = makeCapsule(0.5f, 0.2f);
    EXPECT_NEAR(m->bounds().max.y, 0.5f, 1e-4f);
    EXPECT_NEAR(m->bounds().min.y, -0.5f, 1e-4f);
}

TEST(Mesh, RejectsIndicesPastTheVerticesAndMismatchedArrays) {
    std::shared_ptr<Mesh> m = makeBox();
    // The smallest index that is out of range, since valid ones end at size - 1; this catches a
    // check that is off by one.
    m->indices.back() = static_cast<std::uint32_t>(m->positions.size());
    EXPECT_FALSE(m->isValid());
    m = makeBox();
    m->colours.resize(3);
    EXPECT_FALSE(m->isValid());
    EXPECT_FALSE(Mesh{}.isValid());
}

TEST(Mesh, AppendMovesTrianglesAndRaisesTheRevision) {
    Mesh combined;
    std::shared_ptr<Mesh> box = makeBox();
    combined.append(*box, glm::mat4(1.0f));
    // Read after the first append, so that the second one alone has to raise it.
    std::uint64_t before = combined.revision();
    glm::mat4 moved(1.0f);
    // glm stores matrices by column, and column 3 holds the translation: 5 along x. The default
    // box then ends at 5 + 0.5 = 5.5, while the first copy still begins at -0.5.
    moved[3] = glm::vec4(5, 0, 0, 1);
    combined.append(*box, moved);
    EXPECT_GT(combined.revision(), before);
    EXPECT_TRUE(combined.isValid());
    EXPECT_EQ(combined.triangleCount(), 24u);
    EXPECT_NEAR(combined.bounds().max.x, 5.5f, 1e-5f);
    EXPECT_NEAR(combined.bounds().min.x, -0.5f, 1e-5f);
}

TEST(Mesh, RecalculatedNormalsOfAPlanePointUp) {
    std::shared_ptr<Mesh> m = makePlane({2, 2}, 3);
    // With the generator's normals gone, the new ones have to come from the positions and the
    // winding of the triangles.
    m->normals.clear();
    m->recalculateNormals();
    for (const glm::vec3& n : m->normals)
        EXPECT_NEAR(n.y, 1.0f, 1e-5f);
}

TEST(Aabb, TransformedBoxHoldsTheTurnedCorners) {
    Aabb unit{{-1, -1, -1}, {1, 1, 1}};
    glm::mat4 m(1.0f);
    // 45 degrees about y, then moved up by 3.
    float c = std::sqrt(0.5f);
    m[0] = glm::vec4(c, 0, -c, 0);
    m[2] = glm::vec4(c, 0, c, 0);
    m[3] = glm::vec4(0, 3, 0, 1);
    // Corner (1, y, 1) lands at x = 2c, about 1.414, and corner (1, y, -1) at z = -2c. Turning
    // just the min and max corners would not do: both land at z = 0 and the box would come out
    // flat.
    Aabb b = unit.transformed(m);
    EXPECT_NEAR(b.max.x, 2.0f * c, 1e-5f);
    EXPECT_NEAR(b.min.z, -2.0f * c, 1e-5f);
    EXPECT_NEAR(b.min.y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 4.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
