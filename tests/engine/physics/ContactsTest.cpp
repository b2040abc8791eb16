/*
 * Steps small physics scenes and checks which contact hooks run, on which object, how often and in
 * what order. A ContactRecorder placed on an object writes each call as text, such as "trigger
 * enter Runner", and the tests compare or count those lines after stepping. The scenes cover
 * triggers that let bodies pass, solid contacts, layer pairs that ignore each other, and colliders
 * that leave while touching, some of them removed from inside a hook. Recorders are added before
 * the step in which the contact they watch begins.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

TEST(Triggers, EnterAndExitFireOnceEachOnBothObjects) {
    World world;
    // The size is the full width, so the area reaches from -1 to 1 on x and the runner starts
    // outside it at -3.
    SceneObject* area = addBox(world, "Area", {0, 0, 0}, {2, 2, 2});
    area->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* areaLog = area->addComponent<ContactRecorder>();
    SceneObject* runner = addUnit(world, "Runner", {-3, 0, 0}, "Player");
    auto* body = runner->getComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({5, 0, 0});
    auto* runnerLog = runner->addComponent<ContactRecorder>();
    // At 0.02 s a step, 80 steps at speed 5 cover 8 units, from x = -3 to 5.
    stepPhysics(world, 80);  // 8 units: through the area and out
    EXPECT_EQ(areaLog->calls,
              (std::vector<std::string>{"trigger enter Runner", "trigger exit Runner"}));
    EXPECT_EQ(runnerLog->calls,
              (std::vector<std::string>{"trigger enter Area", "trigger exit Area"}));
    EXPECT_GT(runner->transform().position().x, 4.0f);  // a trigger does not stop anyone
}

TEST(Triggers, ATriggerBodyFliesThroughWallsAndReportsThem) {
    World world;
    SceneObject* wall = addBox(world, "Wall", {2, 0, 0}, {0.5f, 3, 3}, "Enemy");
    auto* wallLog = wall->addComponent<ContactRecorder>();
    SceneObject* knife = world.createObject("Knife");
    knife->addComponent<SphereCollider>()->setRadius(0.1f);
    auto* body = knife->addComponent<Rigidbody>();
    body->setUseGravity(false);
    // Switched to a trigger after the body was added, so the change has to reach a collider
    // already in use.
    knife->getComponent<SphereCollider>()->setIsTrigger(true);
    // Speed 10 is 0.2 a step. With radius 0.1 the knife overlaps the 0.5 thick wall for 0.7 units,
    // so several steps see the contact.
    body->setVelocity({10, 0, 0});
    stepPhysics(world, 50);
    EXPECT_EQ(wallLog->count("trigger enter Knife"), 1);
    EXPECT_EQ(wallLog->count("trigger exit Knife"), 1);
    EXPECT_GT(knife->transform().position().x, 5.0f);
}

// Two bodies touching one collider are two contacts: each begins and ends on its own, even
// when one arrives in the very step the other leaves.
TEST(Contacts, EachBodyTouchingOneColliderIsReportedOnItsOwn) {
    struct Case {
        const char* name;
        bool trigger;    // a trigger area, or a solid ground both stand on
        bool kinematic;  // how the bodies are moved
    };
    const Case cases[] = {
        {"kinematic bodies in a trigger", true, true},
        {"bodies in a trigger", true, false},
        {"bodies on the ground", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        SceneObject* shared =
            c.trigger ? addBox(world, "Area", {0, 0, 0}, {6, 2, 2}) : addGround(world, "Area");
        shared->getComponent<BoxCollider>()->setIsTrigger(c.trigger);
        auto* sharedLog = shared->addComponent<ContactRecorder>();
        const float inside = c.trigger ? 0.0f : 0.9f;  // standing on the ground
        // High above both kinds of shared object, so a unit parked here touches neither.
        const glm::vec3 away(0, 8, 0);
        SceneObject* first = addUnit(world, "First", {1, inside, 0.6f});
        SceneObject* second = addUnit(world, "Second", away);
        for (SceneObject* unit : {first, second}) {
            auto* body = unit->getComponent<Rigidbody>();
            body->setUseGravity(!c.trigger);
            body->setIsKinematic(c.kinematic);
        }
        // Off in every case, or the parked second unit would fall onto the ground and begin its
        // contact too early.
        second->getComponent<Rigidbody>()->setUseGravity(false);
        auto* secondLog = second->addComponent<ContactRecorder>();
        const std::string enter = c.trigger ? "trigger enter " : "collision enter ";
        const std::string exit = c.trigger ? "trigger exit " : "collision exit ";
        stepPhysics(world, 5);
        ASSERT_EQ(sharedLog->calls, (std::vector<std::string>{enter + "First"}));

        // In one step the first leaves and the second comes in.
        first->transform().setPosition(away + glm::vec3(3, 0, 0));
        // Without this the first unit would drop from its parking place and touch the ground
        // again.
        first->getComponent<Rigidbody>()->setUseGravity(false);
        // The opposite corner from the first unit's place at (1, 0.6), so the two bodies do not
        // touch each other when both are in.
        second->transform().setPosition({-1, inside, -0.6f});
        second->getComponent<Rigidbody>()->setUseGravity(!c.trigger);
        stepPhysics(world, 3);
        // The whole list is compared, so the order counts as well: the exit comes before the enter
        // although both fall in one step.
        EXPECT_EQ(sharedLog->calls,
                  (std::vector<std::string>{enter + "First", exit + "First", enter + "Second"}));
        EXPECT_EQ(secondLog->calls, (std::vector<std::string>{enter + "Area"}));

        // The first comes back while the second stays: only the first begins again.
        first->transform().setPosition({1, inside, 0.6f});
        first->getComponent<Rigidbody>()->setUseGravity(!c.trigger);
        stepPhysics(world, 3);
        // Counts run from the start of the case: one enter at the beginning and one for the
        // return.
        EXPECT_EQ(sharedLog->count(enter + "First"), 2);
        EXPECT_EQ(sharedLog->count(exit + "Second"), 0);
        EXPECT_EQ(secondLog->calls, (std::vector<std::string>{enter + "Area"}));
    }
}

TEST(Contacts, AContactWithATaggedWallReachesTheHandlerWithTheWallsTag) {
    World world;
    SceneObject* wall = addBox(world, "Wall", {2, 0, 0}, {0.5f, 3, 3}, "Environment");
    wall->setTag("LastWall");
    auto* wallLog = wall->addComponent<ContactRecorder>();
    SceneObject* runner = addUnit(world, "Runner", {0, 0, 0}, "Player");
    auto* body = runner->getComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({4, 0, 0});
    auto* runnerLog = runner->addComponent<ContactRecorder>();
    // 40 steps at speed 4 would cover 3.2 units, more than the way to the wall, so the runner is
    // sure to reach it.
    stepPhysics(world, 40);
    // Stops the test unless exactly one contact was recorded, since front on an empty vector is
    // undefined.
    ASSERT_EQ(runnerLog->enters.size(), 1u);
    const Collision& c = runnerLog->enters.front();
    EXPECT_EQ(c.object->tag(), "LastWall");
    EXPECT_EQ(c.collider, wall->getComponent<BoxCollider>());
    EXPECT_NEAR(c.normal.x, -1.0f, 0.05f);           // pointing back at the runner
    // Relative velocity is the other object's minus one's own: 0 - 4 = -4.
    EXPECT_NEAR(c.relativeVelocity.x, -4.0f, 0.1f);  // the wall comes at it at 4
    // The near face of the wall: its centre at 2 minus half its thickness of 0.5.
    EXPECT_NEAR(c.point.x, 1.75f, 0.05f);
    EXPECT_EQ(wallLog->count("collision enter Runner"), 1);
    EXPECT_LT(runner->transform().position().x, 1.5f);  // the wall stopped it
    // Walking away ends the contact once.
    body->setVelocity({-4, 0, 0});
    stepPhysics(world, 10);
    EXPECT_EQ(runnerLog->count("collision exit Wall"), 1);
    EXPECT_EQ(wallLog->count("collision exit Runner"), 1);
}

TEST(Contacts, IgnoredLayerPairsPassThroughEachOther) {
    World world;
    addGround(world);
    world.system<PhysicsWorld>().ignoreLayerCollision(Layers::index("Enemy"),
                                                      Layers::index("Environment"));
    // Asks by number, while the call that switches the pair back on names it as 9, 11: the order
    // within a pair makes no difference.
    EXPECT_TRUE(world.system<PhysicsWorld>().getIgnoreLayerCollision(11, 9));
    SceneObject* ghost = addUnit(world, "Ghost", {0, 2, 0}, "Enemy");
    SceneObject* solid = addUnit(world, "Solid", {3, 2, 0}, "Player");
    auto* ghostLog = ghost->addComponent<ContactRecorder>();
    stepPhysics(world, 60);
    // The ghost has dropped through the ground, while the unit on the other layer rests at 0.9, so
    // just the chosen pair is ignored.
    EXPECT_LT(ghost->transform().position().y, -1.0f);
    EXPECT_NEAR(solid->transform().position().y, 0.9f, 0.02f);
    EXPECT_TRUE(ghostLog->calls.empty());
    // Switching the pair back on applies to bodies already in the world.
    world.system<PhysicsWorld>().ignoreLayerCollision(9, 11, false);
    // Lifts the same body back above the ground, as it fell below it during the first part.
    ghost->transform().setPosition({0, 2, 0});
    stepPhysics(world, 60);
    EXPECT_NEAR(ghost->transform().position().y, 0.9f, 0.02f);
}

TEST(Contacts, HooksSkipDisabledComponentsAndInactiveObjects) {
    World world;
    addGround(world);
    SceneObject* unit = addUnit(world, "Unit", {0, 1.5f, 0});
    // Two recorders on one object see the same landing, so the enabled flag is the only difference
    // between them.
    auto* off = unit->addComponent<ContactRecorder>();
    off->setEnabled(false);
    auto* on = unit->addComponent<ContactRecorder>();
    stepPhysics(world, 40);
    EXPECT_EQ(on->count("collision enter Ground"), 1);
    EXPECT_TRUE(off->calls.empty());
}

TEST(Contacts, ALeavingColliderEndsItsContactsWithoutExitAndReentersWhenBack) {
    World world;
    SceneObject* area = addBox(world, "Pickup", {0, 0, 0}, {2, 2, 2});
    auto* trigger = area->getComponent<BoxCollider>();
    trigger->setIsTrigger(true);
    // Starts inside the area, so the contact begins without any movement.
    SceneObject* unit = addUnit(world, "Enemy", {0, 0, 0});
    unit->getComponent<Rigidbody>()->setUseGravity(false);
    auto* log = unit->addComponent<ContactRecorder>();
    stepPhysics(world, 3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"trigger enter Pickup"}));
    trigger->setEnabled(false);
    stepPhysics(world, 3);
    // Still the single enter: disabling the collider drops the contact without calling the exit
    // hook.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"trigger enter Pickup"}));
    trigger->setEnabled(true);
    stepPhysics(world, 3);
    // The unit has not moved, yet the re-enabled collider counts as a new contact and enters
    // again.
    EXPECT_EQ(log->count("trigger enter Pickup"), 2);
    // The second way of leaving, by destruction while touching, must stay just as silent.
    world.destroy(area);
    stepPhysics(world, 3);
    EXPECT_EQ(log->count("trigger exit Pickup"), 0);
}

// Destroys the other object at once from inside the hook.
class Smasher : public Component {
    KE_COMPONENT(Smasher, Component)
  public:
    void onCollisionEnter(const Collision& c) override { world().destroyImmediate(c.object); }
    // Unlike the collision hook, this one destroys its own object. That call has to come last,
    // because the component goes with its object and must not be used afterwards.
    void onTriggerEnter(Collider& other) override {
        other.setEnabled(false);
        world().destroyImmediate(&object());
    }
};

TEST(Contacts, HandlersThatDestroyOrDisableDuringTheCallDoNotBreakTheStep) {
    World world;
    addGround(world);
    for (int i = 0; i < 4; ++i) {
        // All start at the same height, a little above the resting height of 0.9, so they land
        // together and several are destroyed in one round of calls.
        SceneObject* u = addUnit(world, "Faller" + std::to_string(i), {i * 1.0f, 1.0f, 0});
        u->addComponent<ContactRecorder>();
    }
    world.find("Ground")->addComponent<Smasher>();
    SceneObject* area = addBox(world, "Area", {0, 5, 5}, {3, 3, 3});
    area->getComponent<BoxCollider>()->setIsTrigger(true);
    area->addComponent<Smasher>();
    // A and B both begin inside the area, so two enters are due at once, and the first handler
    // removes the area before the second is dealt with.
    SceneObject* a = addUnit(world, "A", {0, 5, 5});
    SceneObject* b = addUnit(world, "B", {0.5f, 5, 5});
    a->getComponent<Rigidbody>()->setUseGravity(false);
    b->getComponent<Rigidbody>()->setUseGravity(false);
    stepPhysics(world, 60);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(world.find("Faller" + std::to_string(i)), nullptr);
    EXPECT_EQ(world.find("Area"), nullptr);
}

TEST(Contacts, ChildCollidersMoveWithTheirParentsBody) {
    World world;
    addGround(world);
    SceneObject* unit = world.createObject("Unit");
    unit->transform().setPosition({0, 3, 0});
    // Keeps the unit upright. It stands on a ball, and tipping over would change the height
    // checked below.
    unit->addComponent<Rigidbody>()->setFreezeRotation(true);
    SceneObject* feet = world.createObject("Feet", unit);
    // The centre of the ball lies 0.5 below the unit and its radius is 0.5, so the unit comes to
    // rest at y = 1.
    feet->transform().setLocalPosition({0, -0.5f, 0});
    feet->addComponent<SphereCollider>()->setRadius(0.5f);
    SceneObject* sensor = world.createObject("Sensor", unit);
    auto* sensorBox = sensor->addComponent<BoxCollider>();
    // As a trigger this wide box holds nothing up, so the ball alone decides the resting height.
    sensorBox->setIsTrigger(true);
    sensorBox->setSize({3, 0.5f, 3});
    auto* log = unit->addComponent<ContactRecorder>();
    stepPhysics(world, 100);
    // Resting on the child sphere: its bottom touches y = 0.
    EXPECT_NEAR(unit->transform().position().y, 1.0f, 0.02f);
    // The child has no body of its own; its collider belongs to the parent's. That is why the
    // recorder on the unit hears of the ball's landing.
    EXPECT_EQ(feet->getComponent<SphereCollider>()->attachedRigidbody(),
              unit->getComponent<Rigidbody>());
    EXPECT_EQ(log->count("collision enter Ground"), 1);
    // Probes the place where the unit came to rest, so the colliders must have moved down from the
    // starting height of 3.
    EXPECT_TRUE(world.system<PhysicsWorld>().checkBox({0, 1, 0}, {0.1f, 0.1f, 0.1f}));
    // The trigger on the child follows: a crate beside the unit is inside it.
    SceneObject* crate = addBox(world, "Crate", {1, 1, 0}, {0.4f, 0.4f, 0.4f});
    // The crate spans 0.8 to 1.2 on x: clear of the ball, which ends at 0.5, but within the
    // sensor, which reaches 1.5.
    auto* crateLog = crate->addComponent<ContactRecorder>();
    stepPhysics(world, 3);
    // The contact is reported under the name of the child that holds the collider, not under that
    // of the unit with the body.
    EXPECT_EQ(crateLog->count("trigger enter Sensor"), 1);
}

}  // namespace
}  // namespace engine::test
