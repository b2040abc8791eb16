// A knock-down throws an enemy up and away from the blow. Thrown against a wall or a crate it
// stops there and drops, as high as anywhere else: the solid it leans on is no floor to take
// off from again and again, which carried it up the face and over the scenery's outer walls.
#include <algorithm>
#include <string>

#include "tests/game/enemies/FloorScene.h"

namespace enemyarena {
namespace {

struct SolidCase {
    Place place;
    const char* solid;  // scenery object beyond the far end wall, its +x face towards the floor
};

std::string caseName(const ::testing::TestParamInfo<SolidCase>& info) {
    return placeName(info.param.place) + info.param.solid;
}

struct KnockedAgainstASolid : FloorScene, ::testing::WithParamInterface<SolidCase> {
    // The highest the enemy's feet rise over `s` seconds.
    float highest(EnemyAI* ai, float s) {
        float top = ai->transform().position().y;
        for (float t = 0.0f; t < s; t += 1.0f / 60.0f) {
            frames(1);
            top = std::max(top, ai->transform().position().y);
        }
        return top;
    }
    // Knocked down towards -x from where its body just touches x = `face`.
    float knockDownPeak(float face) {
        EnemyAI* ai = standoff(face + 2.5f, face + 0.5f);
        ai->transform().setPosition({face + bodyRadius(ai), 0.02f, 0.0f});
        frames(2);
        strike(ai, true);
        const float top = highest(ai, 4.0f);
        landedAt = ai->transform().position();
        return top;
    }
    glm::vec3 landedAt{0.0f};
};

TEST_P(KnockedAgainstASolid, IsThrownNoHigherThanInTheOpenAndDropsAtItsFace) {
    const SolidCase& c = GetParam();
    float openPeak = 0.0f;
    {
        KnockedAgainstASolid open;
        open.build(c.place);
        openPeak = open.knockDownPeak(0.5f * (open.farX + open.startX));  // nothing there
    }
    build(c.place);
    engine::SceneObject* solid = world.find(c.solid);
    ASSERT_NE(solid, nullptr);
    const float face = solid->transform().position().x +
                       0.5f * solid->getComponent<engine::BoxCollider>()->size().x;
    const float peak = knockDownPeak(face);
    EXPECT_LE(peak, openPeak + 0.05f) << "open floor " << openPeak;
    EXPECT_LT(landedAt.y, 0.1f) << "lying on the ground";
    EXPECT_GT(landedAt.x, face) << "in front of the face, not on or over it";
}

INSTANTIATE_TEST_SUITE_P(EnemyKnockDown, KnockedAgainstASolid,
                         ::testing::Values(SolidCase{Place::Warehouse, "ContainersFar"},
                                           SolidCase{Place::Rooftop, "OuterFar"}),
                         caseName);

}  // namespace
}  // namespace enemyarena
