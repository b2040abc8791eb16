#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/GlMeshCache.h"
#include "platform/window/MeshDrawOrder.h"

namespace platform {
namespace {

// Copies named by their mesh and the order they were met in, as the renderer queues them.
struct Scene {
    GlMesh floor, hall, rigPart, crate;
    std::vector<MeshDraw> draws;

    void add(const GlMesh& mesh, float reach) {
        MeshDraw d;
        d.mesh = &mesh;
        d.order = static_cast<std::uint32_t>(draws.size());
        d.reach = reach;
        draws.push_back(d);
    }
    std::string name(const MeshDraw& d) const {
        const GlMesh* m = d.mesh;
        return m == &floor ? "floor" : m == &hall ? "hall" : m == &rigPart ? "rig" : "crate";
    }
};

std::string drawn(Scene& scene) {
    MeshDrawOrder order;
    std::vector<MeshDraw> ordered;
    order.order(scene.draws, ordered);
    std::string out;
    for (const MeshDraw& d : ordered)
        out += (out.empty() ? "" : " ") + scene.name(d) + std::to_string(d.order);
    return out;
}

TEST(MeshDrawOrder, RunsOfOneMeshGoNearestFirstAndTheEnclosingScenesLast) {
    Scene s;
    s.add(s.hall, 60.0f);  // met first, as the scenery is built first
    s.add(s.floor, 40.0f);
    s.add(s.rigPart, 5.0f);
    s.add(s.crate, 6.0f);
    s.add(s.rigPart, 12.0f);  // a second fighter's copy of the same part, farther off
    s.add(s.rigPart, 8.0f);
    // The rig's copies stay one run, judged by the farthest of them.
    EXPECT_EQ(drawn(s), "crate3 rig2 rig4 rig5 floor1 hall0");
}

TEST(MeshDrawOrder, RunsReachingEquallyFarKeepTheOrderTheyWereMetIn) {
    Scene s;
    s.add(s.floor, 30.0f);
    s.add(s.crate, 30.0f);  // say, a painted mark meant to go on after the floor
    s.add(s.hall, 30.0f);
    EXPECT_EQ(drawn(s), "floor0 crate1 hall2");
    Scene t;
    t.add(t.crate, 30.0f);
    t.add(t.floor, 30.0f);
    EXPECT_EQ(drawn(t), "crate0 floor1");
}

}  // namespace
}  // namespace platform
