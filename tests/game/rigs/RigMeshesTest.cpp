#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshDetail.h"
#include "game/rigs/RigMeshes.h"

namespace {

TEST(RigMeshes, RoundPartsCarryACheaperStandInOfTheSameSizeAndBoxesNone) {
    engine::World world;
    RigMeshes& meshes = RigMeshes::of(world);
    struct Case {
        const char* part;
        std::shared_ptr<engine::Mesh> mesh;
        int steps;  // stand-ins one after another, the last of eight sides
    };
    const Case round[] = {{"head", meshes.sphere(0.12f), 2},
                          {"thigh", meshes.capsule(0.1f, 0.64f), 1},
                          {"neck", meshes.cylinder(0.09f, 0.11f), 1}};
    for (const Case& c : round) {
        ASSERT_TRUE(c.mesh->coarse) << c.part;
        int steps = 0;
        const engine::Mesh* last = c.mesh.get();
        for (; last->coarse; last = last->coarse.get(), ++steps) {
            const engine::Mesh& standIn = *last->coarse;
            EXPECT_TRUE(standIn.isValid()) << c.part;
            EXPECT_LT(standIn.triangleCount(), last->triangleCount()) << c.part;
            EXPECT_GT(last->coarseBelow, standIn.coarseBelow) << c.part << " smaller, fewer";
            const glm::vec3 a = c.mesh->bounds().size(), b = standIn.bounds().size();
            EXPECT_NEAR(a.y, b.y, 1e-4f) << c.part << " keeps its length";
            // Eight sides lie at most 1 - cos(22.5 degrees), under 8%, inside the round outline.
            EXPECT_NEAR(a.x, b.x, 0.08f * a.x) << c.part << " keeps its width";
            // Only the end of the chain is tied to eight sides, so the threshold leading to it
            // must be the one for that number.
            if (!standIn.coarse) {
                EXPECT_EQ(last->coarseBelow, engine::coarseBelowShare(8)) << c.part;
            }
        }
        EXPECT_EQ(steps, c.steps) << c.part;
    }
    EXPECT_FALSE(meshes.sphere(0.03f, 8, 6)->coarse) << "eight sides are as few as a part gets";
    EXPECT_FALSE(meshes.box({0.2f, 0.1f, 0.3f})->coarse);
}

}  // namespace
