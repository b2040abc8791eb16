// The enemy's side of the special moves, on the shipped types: the poses of a hold and of
// each knee of the grab chain, the fall that ends it, and the dodge round the fighter.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/enemies/EnemyAnimatorController.h"
#include "game/enemies/EnemyClips.h"
#include "tests/game/enemies/EnemyArena.h"

namespace enemyarena {
namespace {

struct EnemyModel : Arena {
    // The enemy's model animator alone, on a bare rig, so nothing but the test sets triggers.
    engine::Animator* modelOf(const EnemyType& type) {
        EnemyAI* ai = spawnEnemy(type, {0, 0, 0});
        ai->enableAI = false;
        auto* model = ai->object().getComponentInChildren<engine::Animator>();
        frames(5);
        return model;
    }
};

// The states an animator passes through, each once in a row.
struct StateTrail {
    std::vector<std::string> seen;
    void note(const engine::Animator& a) {
        if (seen.empty() || seen.back() != a.currentStateName())
            seen.push_back(a.currentStateName());
    }
    // `wanted` appears in this order, other states allowed in between.
    bool passes(const std::vector<std::string>& wanted) const {
        auto at = seen.begin();
        for (const std::string& w : wanted) {
            at = std::find(at, seen.end(), w);
            if (at == seen.end()) return false;
        }
        return true;
    }
};

TEST_F(EnemyModel, AHoldIsSeizedThenHeldAndEachKneeOfTheChainStrikesItsOwnWay) {
    for (const EnemyType& t : roster.types) {
        SCOPED_TRACE(t.name);
        engine::Animator* model = modelOf(t);
        auto trigger = [&](const char* name) { model->setTrigger(engine::Name(name)); };
        trigger("Grabed");
        frames(2);
        EXPECT_EQ(model->currentStateName(), kGrabedState);
        frames(30);
        EXPECT_EQ(model->currentStateName(), kGrabHeldState);
        trigger("Idle");  // the rules keep asking for standing while the decisions are off
        frames(60);
        EXPECT_EQ(model->currentStateName(), kGrabHeldState) << "held until let go";

        const engine::ClipPtr heldClip = model->currentState()->clip;
        trigger("GRABHIT");
        frames(3);
        EXPECT_EQ(model->currentStateName(), kGrabHitState);
        frames(40);
        EXPECT_EQ(model->currentStateName(), kGrabHeldHurtState);
        EXPECT_NE(model->currentState()->clip, heldClip) << "the first knee leaves it hurt";
        trigger("GRABHIT");
        frames(3);
        EXPECT_EQ(model->currentStateName(), kGrabHit2State) << "the second knee is another blow";
        frames(40);
        EXPECT_EQ(model->currentStateName(), kGrabHeldHurtState);
        trigger("IDLE_VORN_ENEMY");
        frames(30);
        EXPECT_EQ(model->currentStateName(), "Idle") << "let go, it stands again";
        trigger("GRABHIT");
        frames(3);
        EXPECT_EQ(model->currentStateName(), kGrabHitState) << "a new hold starts at the first";
    }
}

TEST_F(EnemyModel, TheWallDodgeIsAMoveOfItsOwnThatEndsStanding) {
    for (const EnemyType& t : roster.types) {
        SCOPED_TRACE(t.name);
        engine::Animator* model = modelOf(t);
        model->setTrigger(engine::Name("Move_Wall"));
        frames(2);
        ASSERT_EQ(model->currentStateName(), kMoveWallState);
        const engine::AnimatorController& c = *model->controller();
        const engine::ClipPtr walk = c.states()[c.findState(engine::Name("Walk"))].clip;
        EXPECT_NE(model->currentState()->clip, walk);
        EXPECT_FLOAT_EQ(model->currentState()->length(), kWallDodgeSeconds);
        model->setTrigger(engine::Name("Idle"));
        frames(30);
        EXPECT_EQ(model->currentStateName(), kMoveWallState) << "the dodge plays out";
        frames(static_cast<int>(kWallDodgeSeconds * 60.0f));
        EXPECT_EQ(model->currentStateName(), "Idle");
    }
}

// From outside: the fighter's grab chain on a living enemy, button by button.
TEST_F(Arena, TheGrabChainOnAnEnemyHoldsItStrikesTwiceAndThrowsItDown) {
    spawnPlayer({0, 0.02f, 0});
    EnemyAI* ai = spawnEnemy(roster.types.front(), {-0.7f, 0, 0});
    auto* model = ai->object().getComponentInChildren<engine::Animator>();
    frames(2);
    StateTrail trail;
    for (int press = 0; press < 6; ++press) {  // a steady tapping, as players do
        combat->OnInputEvent("GRABCOMBO", BUTTONSTATE::PRESS);
        combat->OnInputEvent("GRABCOMBO", BUTTONSTATE::RELEASE);
        for (int f = 0; f < 18; ++f) {
            frames(1);
            trail.note(*model);
        }
    }
    for (int f = 0; f < 180; ++f) {
        frames(1);
        trail.note(*model);
    }
    std::string seen;
    for (const std::string& s : trail.seen)
        seen += s + " ";
    EXPECT_TRUE(trail.passes(
        {kGrabedState, kGrabHitState, kGrabHeldHurtState, kGrabHit2State, "KnockDown_Up"}))
        << seen;
}

}  // namespace
}  // namespace enemyarena
