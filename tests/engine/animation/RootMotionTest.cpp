// Root motion moves the model's local position by the clip's curve, only when switched on.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/animation/AnimationTestRig.h"

using namespace engine;
using animtest::Rig;

namespace {

// The magic kick slides the fighter 2 units along x and lifts it 0.5 at the middle.
std::shared_ptr<AnimatorController> kicker(bool loop) {
    auto c = std::make_shared<AnimatorController>();
    c->state("MagicKick", ClipBuilder("magic_kick", 1.0f)
                              .loop(loop)
                              .rootMotion(0.0f, {0, 0, 0})
                              .rootMotion(0.5f, {1.0f, 0.5f, 0})
                              .rootMotion(1.0f, {2.0f, 0, 0}));
    return c;
}

struct RootCase {
    bool apply;
    bool loop;
    int quarterFrames;
    glm::vec3 expected;
};

TEST(RootMotion, MovesTheModelByTheCurveOnlyWhenApplied) {
    const RootCase cases[] = {
        {true, false, 1, {0.5f, 0.25f, 0}}, {true, false, 2, {1.0f, 0.5f, 0}},
        {true, false, 6, {2.0f, 0, 0}},    // a clip that ended moves no further
        {true, true, 6, {3.0f, 0.5f, 0}},  // a looping clip keeps walking
        {false, false, 2, {0, 0, 0}},       {false, true, 6, {0, 0, 0}},
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.apply << c.loop << c.quarterFrames);
        Rig rig;
        rig.model->transform().setLocalPosition({0, 0, 0});
        rig.animator->applyRootMotion = c.apply;
        rig.animator->setController(kicker(c.loop));
        for (int i = 0; i < c.quarterFrames; ++i)
            rig.world.step(0.25f);
        const glm::vec3 p = rig.model->transform().localPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST(RootMotion, GameTakingTheOffsetEachFrameGetsTheWholeCurve) {
    // What the fighter does after each frame: move its body by the model's offset, zero it.
    Rig rig;
    SceneObject* unit = rig.world.createObject("Player");
    rig.model->transform().setParent(&unit->transform(), false);
    rig.animator->applyRootMotion = true;
    rig.animator->setController(kicker(false));
    for (int i = 0; i < 70; ++i) {
        rig.frames(1);
        const glm::vec3 offset = rig.model->transform().localPosition();
        rig.model->transform().setLocalPosition({0, 0, 0});
        unit->transform().setLocalPosition(unit->transform().localPosition() + offset);
    }
    EXPECT_NEAR(unit->transform().localPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(unit->transform().localPosition().y, 0.0f, 1e-3f);
}

}  // namespace
