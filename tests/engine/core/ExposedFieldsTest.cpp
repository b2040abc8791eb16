/*
 * Checks how a field is read from an object by name alone, without knowing which component has it.
 * Components list their fields in bindOperations(), and a lookup goes through the object's
 * components in the order they were added until one exposes the name. Small components with
 * differing values show which of them answered.
 */
#include <gtest/gtest.h>

#include "engine/core/ExposedFields.h"
#include "engine/core/World.h"

namespace {

struct Jumper : engine::Component {
    KE_COMPONENT(Jumper, engine::Component)
    static void bindOperations(engine::Operations<Jumper>& ops) {
        ops.field<&Jumper::jumpInProgress>("jumpInProgress").field<&Jumper::height>("height");
    }
    bool jumpInProgress = false;
    float height = 0.0f;
};

// A later component exposing the same name: the first one on the object answers.
struct Echo : engine::Component {
    KE_COMPONENT(Echo, engine::Component)
    static void bindOperations(engine::Operations<Echo>& ops) {
        ops.field<&Echo::jumpInProgress>("jumpInProgress");
    }
    // Starts as true where Jumper starts as false, so an answer from the wrong component is
    // noticed.
    bool jumpInProgress = true;
};

// Exposes nothing; added first, it must be passed over.
struct Silent : engine::Component {
    KE_COMPONENT(Silent, engine::Component)
};

TEST(ExposedFields, TheFirstComponentThatExposesTheNameAnswers) {
    engine::World world;
    engine::SceneObject* unit = world.createObject("unit");
    unit->addComponent<Silent>();
    auto* jumper = unit->addComponent<Jumper>();
    unit->addComponent<Echo>();

    EXPECT_FALSE(engine::exposedBool(unit, "jumpInProgress")) << "Echo answered first";
    jumper->jumpInProgress = true;
    jumper->height = 1.5f;
    EXPECT_TRUE(engine::exposedBool(unit, "jumpInProgress"));
    // Asserted because the next line dereferences the result.
    ASSERT_TRUE(engine::exposedField(unit, "height"));
    EXPECT_FLOAT_EQ(engine::exposedField(unit, "height")->asFloat(), 1.5f);
}

TEST(ExposedFields, AMissingObjectOrFieldReadsAsNothing) {
    engine::World world;
    engine::SceneObject* plain = world.createObject("plain");
    plain->addComponent<Silent>();
    // The cast gives both list elements the same pointer type, which the braced list needs for its
    // deduction.
    for (const engine::SceneObject* o : {static_cast<engine::SceneObject*>(nullptr), plain}) {
        EXPECT_FALSE(engine::exposedField(o, "jumpInProgress"));
        EXPECT_FALSE(engine::exposedBool(o, "jumpInProgress"));
    }
}

}  // namespace
