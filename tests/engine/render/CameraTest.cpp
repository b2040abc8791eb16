/*
 * Checks which camera a world picks, how points map between world and screen, and when a mesh
 * counts as visible. Every test builds its own world and asks again right after a change, without
 * stepping, so answers have to come from the current state. Tests that depend on exact pixels or
 * on the shape of the view set the screen size on the world's input first.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/InputState.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace engine {
namespace {

Camera* addCamera(World& world, const std::string& name, const std::string& tag) {
    SceneObject* o = world.createObject(name);
    o->setTag(tag);
    return o->addComponent<Camera>();
}

TEST(Camera, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera* untagged = addCamera(world, "Cinematic", "Untagged");
    EXPECT_EQ(Camera::main(world), nullptr);
    // With no tagged camera, `current` falls back to an untagged one while `main` stays null.
    EXPECT_EQ(Camera::current(world), untagged);

    Camera* off = addCamera(world, "Off", "MainCamera");
    off->setEnabled(false);
    Camera* inactive = addCamera(world, "Inactive", "MainCamera");
    inactive->object().setActive(false);
    Camera* first = addCamera(world, "First", "MainCamera");
    Camera* second = addCamera(world, "Second", "MainCamera");
    // The two tagged cameras created earlier are passed over, one for its disabled component and
    // one for its inactive object.
    EXPECT_EQ(Camera::main(world), first);
    EXPECT_EQ(Camera::current(world), first) << "the main camera wins a tie in depth";

    first->object().setActive(false);
    EXPECT_EQ(Camera::main(world), second);
    // Depth outranks the tag; the main camera wins only when depths are equal.
    untagged->depth = 1;
    EXPECT_EQ(Camera::current(world), untagged) << "a deeper camera takes the screen";
}

TEST(Camera, ScreenPointsFollowTheCamerasRightAndUp) {
    World world;
    world.input().screenSize = {1280, 720};
    Camera* cam = addCamera(world, "Main", "MainCamera");
    cam->transform().setPosition({0, 0, -10});  // looking along +z at the origin

    glm::vec3 centre = cam->worldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    // The z of a screen point is the distance ahead of the camera in world units: from -10 to 0 is
    // 10.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);

    // Uses the camera's own axes, so the check holds whichever world direction counts as right.
    glm::vec3 right = cam->worldToScreenPoint(cam->transform().right());
    glm::vec3 up = cam->worldToScreenPoint(cam->transform().up());
    EXPECT_GT(right.x, 640.0f);
    EXPECT_GT(up.y, 360.0f);
    EXPECT_LT(cam->worldToScreenPoint({0, 0, -20}).z, 0.0f) << "behind the camera";

    Ray ray = cam->screenPointToRay({640, 360});
    EXPECT_NEAR(glm::dot(ray.direction, glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
    // A round trip through a pixel off the centre: any point ahead along its ray has to land on
    // that pixel again, here one 5 units out.
    Ray cornerRay = cam->screenPointToRay({100, 50});
    glm::vec3 back = cam->worldToScreenPoint(cornerRay.origin + cornerRay.direction * 5.0f);
    EXPECT_NEAR(back.x, 100.0f, 0.05f);
    EXPECT_NEAR(back.y, 50.0f, 0.05f);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct VisibilityCase {
    std::string name;
    glm::vec3 position;
    bool disabled = false;
    bool parentInactive = false;
    bool expected = false;
};

class Visibility : public testing::TestWithParam<VisibilityCase> {};

TEST_P(Visibility, FollowsTheMainCamerasView) {
    const VisibilityCase& c = GetParam();
    World world;
    world.input().screenSize = {1280, 720};
    Camera* cam = addCamera(world, "Main", "MainCamera");
    cam->transform().setPosition({0, 2, -10});
    // From z -10 the view ends at z 90, which leaves the case at z 120 outside.
    cam->farClip = 100.0f;

    SceneObject* parent = world.createObject("Holder");
    SceneObject* o = world.createObject("Box", parent);
    o->transform().setPosition(c.position);
    auto* renderer = o->addComponent<MeshRenderer>(makeBox(), glm::vec4(1, 0, 0, 1));
    // Two separate ways to be hidden: the renderer switched off itself, or an inactive parent
    // above an object that is still active.
    if (c.disabled) renderer->setEnabled(false);
    if (c.parentInactive) parent->setActive(false);
    EXPECT_EQ(renderer->isVisible(), c.expected);
}

// The two edge cases lie 20 units ahead and only 1.1 apart in x, so they hold the side of the view
// to a narrow band. The box 0.1 ahead of the camera still counts as visible, although its centre
// is so close.
INSTANTIATE_TEST_SUITE_P(
    Cases, Visibility,
    testing::Values(VisibilityCase{"in_front", {0, 1, 0}, false, false, true},
                    VisibilityCase{"behind", {0, 1, -20}, false, false, false},
                    VisibilityCase{"far_to_the_side", {40, 1, 0}, false, false, false},
                    VisibilityCase{"poking_in_at_the_edge", {20.9f, 1, 10}, false, false, true},
                    VisibilityCase{"just_past_the_edge", {22.0f, 1, 10}, false, false, false},
                    VisibilityCase{"beyond_the_far_clip", {0, 1, 120}, false, false, false},
                    VisibilityCase{
                        "between_camera_and_near_clip", {0, 2, -9.9f}, false, false, true},
                    VisibilityCase{"disabled", {0, 1, 0}, true, false, false},
                    VisibilityCase{"parent_inactive", {0, 1, 0}, false, true, false}),
    [](const testing::TestParamInfo<VisibilityCase>& info) { return info.param.name; });

TEST(Visibility, NothingIsOnScreenWithoutACameraOrAMesh) {
    World world;
    SceneObject* o = world.createObject("Box");
    auto* renderer = o->addComponent<MeshRenderer>(makeBox());
    EXPECT_FALSE(renderer->isVisible());
    // The renderer existed before the camera did, so the order in which they are created must not
    // matter.
    addCamera(world, "Main", "MainCamera")->transform().setPosition({0, 0, -5});
    EXPECT_TRUE(renderer->isVisible());
    renderer->mesh.reset();
    EXPECT_FALSE(renderer->isVisible());
}

TEST(Visibility, TurningTheCameraAwayHidesTheObject) {
    World world;
    Camera* cam = addCamera(world, "Main", "MainCamera");
    cam->transform().setPosition({0, 0, -5});
    auto* renderer = world.createObject("Box")->addComponent<MeshRenderer>(makeBox());
    EXPECT_TRUE(renderer->isVisible());
    // The camera stands at z -5, so looking at z -10 turns it round and leaves the box at the
    // origin behind it.
    cam->transform().lookAt({0, 0, -10});
    EXPECT_FALSE(renderer->isVisible());
}

}  // namespace
}  // namespace engine
