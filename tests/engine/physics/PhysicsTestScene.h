#pragma once
// Small scenes for the physics tests: a ground box, upright unit capsules, walls and a
// component that writes down every contact and trigger call it receives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class ContactRecorder : public Component {
    KE_COMPONENT(ContactRecorder, Component)

  public:
    std::vector<std::string> calls;  // "collision enter Wall" ...
    std::vector<Collision> enters;

    void onCollisionEnter(const Collision& c) override {
        calls.push_back("collision enter " + c.object->name());
        enters.push_back(c);
    }
    void onCollisionExit(const Collision& c) override {
        calls.push_back("collision exit " + c.object->name());
    }
    void onTriggerEnter(Collider& other) override {
        calls.push_back("trigger enter " + other.object().name());
    }
    void onTriggerExit(Collider& other) override {
        calls.push_back("trigger exit " + other.object().name());
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// A 20 x 1 x 20 ground whose top face is at y = 0, on "Environment".
inline SceneObject* addGround(World& world, const std::string& name = "Ground") {
    SceneObject* ground = world.createObject(name);
    ground->setLayer(Layers::index("Environment"));
    ground->setTag("ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({20, 1, 20});
    return ground;
}

// A unit: capsule of radius 0.3 and height 1.8 centred on the object, frozen rotation.
inline SceneObject* addUnit(World& world, const std::string& name, const glm::vec3& at,
                            const std::string& layer = "Enemy") {
    SceneObject* unit = world.createObject(name);
    unit->setLayer(Layers::index(layer));
    unit->transform().setPosition(at);
    auto* capsule = unit->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    unit->addComponent<Rigidbody>()->setFreezeRotation(true);
    return unit;
}

inline SceneObject* addBox(World& world, const std::string& name, const glm::vec3& at,
                           const glm::vec3& size, const std::string& layer = "Default") {
    SceneObject* box = world.createObject(name);
    box->setLayer(Layers::index(layer));
    box->transform().setPosition(at);
    box->addComponent<BoxCollider>()->setSize(size);
    return box;
}

inline std::vector<std::string> namesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders)
        names.push_back(c->object().name());
    return names;
}

// Fixed steps only: each world.step(0.02f) runs exactly one physics step.
inline void stepPhysics(World& world, int steps) {
    for (int i = 0; i < steps; ++i)
        world.step(0.02f);
}

}  // namespace engine::test
