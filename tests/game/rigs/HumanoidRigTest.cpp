/*
 * Builds the humanoid figure at three heights under a unit standing away from the world origin,
 * and checks it through the world positions of its joints. The joints are searched for by name,
 * and the positions show that the feet are on the ground, the head rises with the height and left
 * is on the right side of the axis.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/rigs/HumanoidRig.h"
#include "game/rigs/RigJoints.h"

namespace {
// Searches depth first, the root included, and returns the first match or null when no joint has
// the name.
engine::SceneObject* findJoint(engine::SceneObject* root, const std::string& name) {
    if (root->name() == name) return root;
    for (engine::Transform* c : root->transform().children()) {
        if (auto* f = findJoint(&c->object(), name)) return f;
    }
    return nullptr;
}
}  // namespace

TEST(HumanoidRig, EveryJointExistsAndTheFigureStandsOnItsOrigin) {
    for (float height : {0.9f, 1.0f, 1.15f}) {
        engine::World world;
        engine::SceneObject* unit = world.createObject("unit");
        // With x at 3, a figure that ignored its parent would have its left hand near 0 and fail
        // the check against 3.
        unit->transform().setPosition({3, 0, -1});
        RigLook look;
        look.height = height;
        engine::SceneObject* model = buildHumanoid(world, look, unit);
        for (const char* j : {rig::kHips, rig::kSpine, rig::kChest, rig::kNeck, rig::kHead,
                              rig::kUpperArmL, rig::kLowerArmL, rig::kHandL, rig::kUpperArmR,
                              rig::kLowerArmR, rig::kHandR, rig::kUpperLegL, rig::kLowerLegL,
                              rig::kFootL, rig::kUpperLegR, rig::kLowerLegR, rig::kFootR}) {
            ASSERT_NE(findJoint(model, j), nullptr) << j;
        }
        EXPECT_NEAR(findJoint(model, rig::kFootL)->transform().position().y, 0.0f, 0.02f);
        const float head = findJoint(model, rig::kHead)->transform().position().y;
        // The limits scale with the height: at 0.9 the head must lie between 1.305 and 1.575.
        EXPECT_GT(head, 1.45f * height);
        EXPECT_LT(head, 1.75f * height);
        // Left is +x, as the clips expect.
        EXPECT_GT(findJoint(model, rig::kHandL)->transform().position().x, 3.0f);
        EXPECT_GT(model->getComponentsInChildren<engine::MeshRenderer>().size(), 16u);
    }
}
