/*
 * Runs the real player components in a small physical world and makes the outcome readable through
 * counters and logs. FightScene wires everything in its constructor and lets it settle; a test
 * then presses buttons through the input manager and steps frames. A press can start a clip on the
 * model, whose event leads to the hit test, and a blow that lands shows up in a target's
 * HitCounter. Meanwhile StateLog notes the attack states in the order they are entered.
 */
#pragma once
// A small fighting scene for the combat tests: a ground, the player fighter (capsule with its
// feet at the object's origin, rigid body, state holder, combat and movement, and a model
// child with an animator and its event bridge), an input manager, and targets that count the
// hits they take. Attack clips carry a Check4Hit event so hits land the way the game's do.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/IDamagable.h"
#include "arena/IEnemyUnit.h"
#include "combat/InputManager.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace fighttest {

constexpr float kFrame = 1.0f / 60.0f;

// Anything that can be hit: counts the blows and keeps the last record it was handed.
class HitCounter : public engine::Component, public IDamagable {
    KE_COMPONENT(HitCounter, engine::Component)
  public:
    void Hit(DamageObject& d) override {
        ++hits;
        // Keeps the address and not a copy: later changes to the record show through, and it must
        // not be read once its owner is gone.
        last = &d;
    }
    int hits = 0;
    DamageObject* last = nullptr;
};

// An enemy as the player's rules see it.
class FakeEnemy : public engine::Component, public IEnemyUnit, public IDamagable {
    KE_COMPONENT(FakeEnemy, engine::Component)
  public:
    // The getters return public fields, so a test creates a situation by writing the field and
    // sees what the player's code changed by reading it.
    bool meshVisible() const override { return visible; }
    DIRECTION facing() const override { return direction; }
    UNITSTATE enemyState() const override { return state; }
    bool engaging() const override { return engage; }
    bool isDeadUnit() const override { return dead; }
    void setAIEnabled(bool on) override { aiOn = on; }
    void TurnToDir(DIRECTION dir) override { direction = dir; }
    bool aiEnabled() const override { return aiOn; }
    void setEnemyState(UNITSTATE s) override { state = s; }
    void setGrabAllowed(bool allowed) override { grabAllowed = allowed; }
    float targetDistance() const override { return distance; }
    float attackReach() const override { return reach; }
    bool crossesWalls() const override { return crossWalls; }
    engine::SceneObject* magicKickParticle() const override { return particle.get(); }
    // These calls are only counted. A hit changes neither state nor dead, so a test has to set
    // those itself.
    void Ready() override { ++readyCalls; }
    void CheckForHit() override { ++hitTests; }
    void Hit(DamageObject&) override { ++hits; }

    bool visible = true;
    DIRECTION direction = DIRECTION::Left;
    UNITSTATE state = UNITSTATE::IDLE;
    bool engage = true;
    bool dead = false;
    bool aiOn = false;
    bool grabAllowed = true;
    float distance = 0.0f;
    float reach = 1.4f;
    bool crossWalls = false;
    engine::ObjectRef particle;
    int readyCalls = 0;
    int hitTests = 0;
    int hits = 0;
};

// Stands in for the main camera's shake: writes down each intensity asked for.
class ShakeRecorder : public engine::Component {
    KE_COMPONENT(ShakeRecorder, engine::Component)
  public:
    static void bindOperations(engine::Operations<ShakeRecorder>& ops) {
        // Bound under a name, so a caller can ask for a shake without knowing this type.
        ops.bind<&ShakeRecorder::Shake>(engine::Name("Shake"));
    }
    void Shake(float intensity) { shakes.push_back(intensity); }
    std::vector<float> shakes;
};

// Writes down every attack state the model's animator enters.
class StateLog : public engine::StateBehaviour {
  public:
    // The moves of one scene share a single list, so its order is the order in which attacks
    // began. A state that is entered again adds another entry.
    explicit StateLog(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void onStateEnter(engine::Animator&, const engine::AnimatorState& state) override {
        log_->push_back(state.name);
    }

  private:
    std::shared_ptr<std::vector<std::string>> log_;
};

// A record for tests: damage 1 and no attacker. The constructor alone would leave the hit volume
// at size 0 and the step at 1 s. The default duration of 0.5 s matches the clips of controller(),
// so step and clip end together.
inline DamageObject attack(const std::string& trigger, float duration = 0.5f,
                           float comboResetTime = 0.5f) {
    DamageObject d(1, nullptr);
    d.animTrigger = trigger;
    d.duration = duration;
    d.comboResetTime = comboResetTime;
    d.CollSize = 1.0f;
    d.collDistance = 1.0f;
    d.collHeight = 1.0f;
    return d;
}

struct FightScene {
    // Lies inside the 0.5 s clips, so a blow is decided before its step ends.
    static constexpr float kHitEventTime = 0.2f;

    // With false, movement stays null and tests have to set the ground flag through setGrounded().
    explicit FightScene(bool withMovement = true) {
        // The log and the defend key are static and would otherwise carry over from the scene
        // before.
        engine::Log::setEcho(false);
        engine::Log::clear();
        InputManager::defendKeyDown = false;
        world.system<engine::PhysicsWorld>();
        world.system<engine::AnimationSystem>();
        manager = world.createObject("InputManager")->addComponent<InputManager>();

        ground = world.createObject("Ground");
        ground->setLayer(engine::Layers::index("Environment"));
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the fighter's
        // feet start.
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({60, 1, 60});

        player = world.createObject("Player");
        player->setTag("Player");
        player->setLayer(engine::Layers::index("Player"));
        capsule = player->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(0.3f);
        capsule->setHeight(1.8f);
        // Half of the height of 1.8 is 0.9, so the capsule reaches from 0 to 1.8 and stands on the
        // ground's top.
        capsule->setCenter({0, 0.9f, 0});
        body = player->addComponent<engine::Rigidbody>();
        // Keeps physics from tipping the capsule over.
        body->setFreezeRotation(true);
        state = player->addComponent<UnitState>();

        model = world.createObject("Model", player);
        animator = model->addComponent<engine::Animator>();
        animator->setController(controller());
        bridge = model->addComponent<UnitAnimator>();
        // The state holder sits on the player and the animator on the child, so the link between
        // them is set by hand.
        state->Player_Animator.reset(animator);

        combat = player->addComponent<PlayerCombat>();
        // These triggers match the move names in controller(). Moves that a test adds under other
        // names have no clip there, so they can be followed through the combat state and record
        // but not through entered.
        for (int i = 1; i <= 3; ++i) {
            combat->PunchCombo.push_back(attack("Punch" + std::to_string(i)));
            combat->KickCombo.push_back(attack("Kick" + std::to_string(i)));
        }
        combat->JumpKickData = attack("JumpKick");
        combat->JumpKickData.CollSize = 1.5f;
        combat->JumpKickData.collDistance = 0.5f;
        if (withMovement) movement = player->addComponent<PlayerMovement>();
        settle();
    }

    // Lets the fighter start and stand on the ground.
    void settle() { frames(3); }
    void frames(int n) { world.runFrames(n, kFrame); }
    void seconds(float s) { world.advance(s, kFrame); }
    double now() const { return world.time().time; }
    UNITSTATE unitState() const { return state->currentState; }

    void press(const std::string& action, BUTTONSTATE s = BUTTONSTATE::PRESS) {
        // Goes in through the manager, as a touch on a button would, so the press takes the whole
        // way to the combat code.
        manager->OnTouchScreenInputEvent(action, s);
    }
    void stick(glm::vec2 dir) { InputManager::DirectionEvent(dir, false); }

    // Without the movement component the ground flag is the scene's to set.
    void setGrounded(bool grounded) {
        animator->setBool(engine::Name("isGrounded"), grounded);
        // One frame lets the components run with the new flag before the test goes on.
        frames(1);
    }

    // Makes an object that a blow can find by its collider and layer and that counts the hits. It
    // gets no tag, so a test that depends on the Enemy tag has to set it.
    engine::SceneObject* target(const std::string& name, glm::vec3 at,
                                const std::string& layer = "Enemy") {
        engine::SceneObject* t = world.createObject(name);
        t->setLayer(engine::Layers::index(layer));
        t->transform().setPosition(at);
        t->addComponent<engine::BoxCollider>()->setSize({0.5f, 1.8f, 0.5f});
        t->addComponent<HitCounter>();
        return t;
    }
    // The object must carry a HitCounter, as those made by target() do.
    static int hitsOf(engine::SceneObject* t) { return t->getComponent<HitCounter>()->hits; }

    // Made only on request, so a scene has no object tagged MainCamera until a test asks for one.
    ShakeRecorder* mainCamera() {
        engine::SceneObject* camera = world.createObject("Main Camera");
        camera->setTag("MainCamera");
        return camera->addComponent<ShakeRecorder>();
    }

    // Each move is entered from any state by the trigger of its own name and falls back to Idle
    // when its clip ends. The flags and the remaining triggers are declared so that components can
    // set them; no transition here depends on them.
    std::shared_ptr<const engine::AnimatorController> controller() {
        auto c = std::make_shared<engine::AnimatorController>("fighter");
        c->addBool("isGrounded").addBool("Run").addBool("JumpInProgress").addBool("JumpKickActive");
        c->addBool("Falling").addBool("Defend").addBool("Death").addFloat("MovementSpeed");
        c->addTrigger("JumpUp").addTrigger("Pickup").addTrigger("idle_vorn");
        c->state("Idle", nullptr);
        for (const char* move : {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2", "Kick3"}) {
            c->state(
                 move,
                 engine::ClipBuilder(move, 0.5f).event(kHitEventTime, engine::Name("Check4Hit")))
                .behaviour(std::make_shared<StateLog>(entered));
            // Entering itself again matters when a chain starts over with the same step: without
            // it, a trigger arriving while that clip still plays would neither restart it nor be
            // logged.
            c->anyState(move).whenTrigger(move).canTransitionToSelf();
            c->transition(move, "Idle").onClipEnd();
        }
        return c;
    }

    // The world owns the objects behind the pointers below, so they are valid only as long as the
    // scene and are not to be deleted.
    engine::World world;
    // Exists before the constructor's body runs, because controller() hands it to the StateLog of
    // each move.
    std::shared_ptr<std::vector<std::string>> entered =
        std::make_shared<std::vector<std::string>>();
    InputManager* manager = nullptr;
    engine::SceneObject* ground = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* model = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Rigidbody* body = nullptr;
    UnitState* state = nullptr;
    engine::Animator* animator = nullptr;
    UnitAnimator* bridge = nullptr;
    PlayerCombat* combat = nullptr;
    PlayerMovement* movement = nullptr;
};

}  // namespace fighttest
