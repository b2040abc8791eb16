// Behaviours attached to controller states, and the one that tells the fighter a state ended.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/StateMachineFunctions.h"
#include "tests/engine/animation/AnimationTestRig.h"

using namespace engine;
using animtest::Rig;

namespace {

// Keeps the hooks of every state it is attached to in one list, so the order between the exit of
// one state and the entry of the next can be checked.
class HookLog : public StateBehaviour {
  public:
    std::vector<std::string> hooks;
    void onStateEnter(Animator&, const AnimatorState& s) override {
        hooks.push_back("enter " + s.name);
    }
    void onStateUpdate(Animator&, const AnimatorState& s) override {
        // Updates in a row for the same state are logged once, so the list doesn't depend on how
        // many frames ran. The empty() test comes first because back() needs an element.
        if (hooks.empty() || hooks.back() != "update " + s.name)
            hooks.push_back("update " + s.name);
    }
    void onStateExit(Animator&, const AnimatorState& s) override {
        hooks.push_back("exit " + s.name);
    }
};

TEST(StateBehaviours, HooksFollowTheStateLife) {
    Rig rig;
    auto log = std::make_shared<HookLog>();
    auto c = std::make_shared<AnimatorController>();
    // Both states share this one instance; the state passed to each hook tells them apart.
    c->state("Idle", ClipBuilder("idle", 1.0f).loop()).behaviour(log);
    c->state("Hit1", ClipBuilder("hit1", 0.2f)).behaviour(log);
    c->anyState("Hit1").whenTrigger("Hit1");
    c->transition("Hit1", "Idle").onClipEnd();
    rig.animator->setController(c);
    rig.frames(2);
    rig.animator->setTrigger(engine::Name("Hit1"));
    // Twenty frames are 0.333 s, enough to play the 0.2 s reaction to its end and return to Idle
    // for a few updates.
    rig.frames(20);
    // The old state's exit comes before the new state's entry, both for the any-state transition
    // and for the one at clip end.
    EXPECT_EQ(log->hooks,
              (std::vector<std::string>{"enter Idle", "update Idle", "exit Idle", "enter Hit1",
                                        "update Hit1", "exit Hit1", "enter Idle", "update Idle"}));
}

TEST(StateBehaviours, StateMachineFunctionsSendsReadyWhenItsStateIsLeft) {
    for (bool notify : {false, true}) {
        SCOPED_TRACE(notify);
        Rig rig;
        auto c = std::make_shared<AnimatorController>();
        c->state("Idle", ClipBuilder("idle", 1.0f).loop());
        c->state("Hit1", ClipBuilder("hit1", 0.2f))
            .behaviour(std::make_shared<StateMachineFunctions>(notify));
        c->transition("Idle", "Hit1").whenTrigger("Hit1");
        c->transition("Hit1", "Idle").onClipEnd();
        rig.animator->setController(c);
        rig.animator->setTrigger(engine::Name("Hit1"));
        rig.frames(5);
        // Five frames are 0.083 s of a 0.2 s clip: the state has been entered but not left, so
        // nothing may have been sent yet.
        EXPECT_EQ(rig.recorder->count("Ready"), 0);
        rig.frames(20);
        EXPECT_TRUE(rig.animator->isInState("Idle"));
        EXPECT_EQ(rig.recorder->count("Ready"), notify ? 1 : 0);
    }
}

// A behaviour that plays another state from its exit hook: the switch waits for the hook.
class Redirect : public StateBehaviour {
  public:
    void onStateExit(Animator& a, const AnimatorState&) override { a.play("Stagger"); }
};

TEST(StateBehaviours, PlayFromAHookTakesEffectAfterIt) {
    Rig rig;
    auto c = std::make_shared<AnimatorController>();
    c->state("Idle", ClipBuilder("idle", 1.0f).loop()).behaviour(std::make_shared<Redirect>());
    c->state("Punch1", ClipBuilder("punch1", 0.5f));
    c->state("Stagger", ClipBuilder("stagger", 0.5f));
    c->transition("Idle", "Punch1").whenTrigger("Punch1");
    rig.animator->setController(c);
    // The trigger heads for Punch1, but leaving Idle runs the hook, which asks for Stagger while
    // that switch is under way. The later request must win within the same frame. Stagger has no
    // behaviour of its own, so the redirect doesn't repeat.
    rig.animator->setTrigger(engine::Name("Punch1"));
    rig.frames(1);
    EXPECT_TRUE(rig.animator->isInState("Stagger"));
}

}  // namespace
