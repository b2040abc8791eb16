/*
 * Checks which version of a mesh is drawn as its size on the screen changes. A mesh can carry a
 * coarser one in `coarse`, used while its share of the screen height is under `coarseBelow`, and
 * that one can carry another in turn. `meshAtDetail` picks from this chain by the model matrix and
 * the view, and the tests compare pointers to see which it picked.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshShapes.h"

namespace engine {
namespace {

// A ball 0.2 across with an eight-sided stand-in, the way a rig's fist carries one.
std::shared_ptr<Mesh> fistWithStandIn() {
    auto fist = makeSphere(0.1f, 16, 10);
    fist->coarse = makeSphere(0.1f, 8, 5);
    fist->coarseBelow = coarseBelowShare(8);
    return fist;
}

// A 60-degree camera at the origin looking down +z.
DetailView lookingAlongZ() {
    // The world and its camera are gone when this returns, so the view has to carry its own
    // values.
    World world;
    auto* camera = world.createObject("Camera")->addComponent<Camera>();
    camera->fieldOfView = 60.0f;
    return DetailView::of(*camera);
}

TEST(MeshDetail, TheStandInServesOnlyWhileTheMeshIsSmallOnTheScreen) {
    const auto fist = fistWithStandIn();
    const DetailView view = lookingAlongZ();
    struct Case {
        std::string what;
        glm::mat4 model;
        bool coarse;
    };
    // At 60 degrees the screen spans 2 * 12 * tan(30°), about 13.9 units, at depth 12. The 0.2
    // ball is then about 10 lines of 720, and four times larger about 42. Behind or beside the eye
    // the depth is not positive and gives no usable size, so the full mesh stays.
    const Case cases[] = {
        {"near the camera", glm::translate(glm::mat4(1.0f), {0, 0, 2}), false},
        {"across the ring", glm::translate(glm::mat4(1.0f), {0, 0, 12}), true},
        {"off to one side, as far ahead", glm::translate(glm::mat4(1.0f), {6, 0, 12}), true},
        {"across the ring but four times its size",
         glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 12}), glm::vec3(4.0f)), false},
        {"behind the camera", glm::translate(glm::mat4(1.0f), {0, 0, -12}), false},
        {"beside the eye", glm::translate(glm::mat4(1.0f), {0.5f, 0, 0}), false},
    };
    for (const Case& c : cases) {
        const auto& drawn = meshAtDetail(fist, c.model, view);
        EXPECT_EQ(drawn, c.coarse ? fist->coarse : fist) << c.what;
    }
}

TEST(MeshDetail, AStandInsOwnStandInServesWhileItIsSmallerStill) {
    auto fist = makeSphere(0.1f, 16, 10);
    auto middle = makeSphere(0.1f, 12, 7);
    middle->coarse = makeSphere(0.1f, 8, 5);
    middle->coarseBelow = coarseBelowShare(8);
    fist->coarse = middle;
    fist->coarseBelow = coarseBelowShare(12);
    const DetailView view = lookingAlongZ();
    const auto at = [](float depth) { return glm::translate(glm::mat4(1.0f), {0, 0, depth}); };
    EXPECT_EQ(meshAtDetail(fist, at(2.0f), view), fist) << "close by";
    // At depth 4 the ball covers about 31 lines of 720: too large for eight sides, small enough
    // for twelve.
    EXPECT_EQ(meshAtDetail(fist, at(4.0f), view), middle) << "a few steps off";
    EXPECT_EQ(meshAtDetail(fist, at(12.0f), view), middle->coarse) << "across the ring";
}

TEST(MeshDetail, AMeshWithoutAStandInIsAlwaysItself) {
    const auto box = makeBox(glm::vec3(0.2f));
    const auto far = glm::translate(glm::mat4(1.0f), {0, 0, 500});
    EXPECT_EQ(meshAtDetail(box, far, lookingAlongZ()), box);
    const std::shared_ptr<Mesh> none;
    // A null mesh comes back as null, so callers may pass an empty pointer.
    EXPECT_EQ(meshAtDetail(none, far, lookingAlongZ()), nullptr);
}

TEST(MeshDetail, AStandInOfMoreSidesServesLargerOnTheScreen) {
    // On a 720-line screen an eight-sided outline passes for round at 20 lines across, not
    // at 60; twelve sides pass at 60 lines, not at 120.
    EXPECT_GT(coarseBelowShare(8), 20.0f / 720.0f);
    EXPECT_LT(coarseBelowShare(8), 60.0f / 720.0f);
    EXPECT_GT(coarseBelowShare(12), 60.0f / 720.0f);
    EXPECT_LT(coarseBelowShare(12), 120.0f / 720.0f);
    EXPECT_GT(coarseBelowShare(16), coarseBelowShare(12));
}

}  // namespace
}  // namespace engine
