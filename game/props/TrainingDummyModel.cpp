/*
 * Builds the training dummy: a fixed base, a swaying post with torso and head, two particle
 * emitters and a physics body. Movement is split in two: the animator rotates the Post and Head
 * joints, while the rigidbody slides the whole object without tipping it. The controller is made
 * once and shared, and its clips find the joints by object name, so the names in the clips and in
 * the builder have to agree. TrainingDummy receives the hit sound and both emitters.
 */
#include "game/props/TrainingDummyModel.h"

#include <memory>

#include "arena/TrainingDummy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "game/props/PropTemplates.h"

namespace {

engine::ControllerPtr dummyController() {
    using engine::ClipBuilder;
    using engine::Ease;
    using engine::euler;
    // Built on the first call and kept for the life of the program, so later dummies reuse the
    // same states and clips.
    static const engine::ControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("training-dummy");
        // The first and last keys are the same upright pose, so the 2.4 second loop has no jump.
        c->state("Idle", ClipBuilder("dummy-idle", 2.4f)
                             .loop()
                             .key("Post", 0.0f, euler(0, 0, 0))
                             .key("Post", 1.2f, euler(1.5f, 0, 1.0f), Ease::Smooth)
                             .key("Post", 2.4f, euler(0, 0, 0), Ease::Smooth));
        // Knocked over, springing back past upright and settling.
        c->state("Hit", ClipBuilder("dummy-hit", 0.9f)
                            .key("Post", 0.0f, euler(0, 0, 0))
                            .key("Post", 0.08f, euler(-6, 0, 16))
                            .key("Post", 0.3f, euler(3, 0, -9), Ease::Smooth)
                            .key("Post", 0.52f, euler(-1, 0, 5), Ease::Smooth)
                            .key("Post", 0.72f, euler(0, 0, -2), Ease::Smooth)
                            .key("Post", 0.9f, euler(0, 0, 0), Ease::Smooth)
                            .key("Head", 0.0f, euler(0, 0, 0))
                            .key("Head", 0.12f, euler(-12, 0, 10))
                            .key("Head", 0.5f, euler(0, 0, 0), Ease::Smooth));
        // A blow can interrupt either state, and canTransitionToSelf lets a second one restart the
        // clip before its 0.9 seconds are over. The short blend keeps the reaction immediate.
        c->anyState("Hit")
            .whenTrigger(TrainingDummy::Trigger::Hit.str())
            .canTransitionToSelf()
            .blend(0.03f);
        // The hit clip ends upright, which is also where Idle begins, so this blend has little to
        // hide.
        c->transition("Hit", "Idle").onClipEnd().blend(0.2f);
        return c;
    }();
    return controller;
}

}  // namespace

engine::SceneObject* buildTrainingDummy(engine::World& world) {
    engine::SceneObject* dummy = world.createObject(std::string(props::kTrainingDummy));
    dummy->setTag("TrainingDummy");
    dummy->setLayer(engine::Layers::index("Enemy"));

    // The parts first, so the animator finds its joints when it binds.
    const glm::vec4 leather{0.55f, 0.2f, 0.12f, 1};
    engine::addMeshPart(world, dummy, "Base", engine::makeCylinder(0.34f, 0.16f), {0, 0.08f, 0},
                        {0.15f, 0.15f, 0.17f, 1})
        ->castShadow = true;
    // The joint sits at 0.16, the top of the base (0.08 + half of 0.16), so the post tilts from
    // there while the base, a child of the root, stays still. Everything parented to it leans
    // along.
    engine::SceneObject* post = world.createObject("Post", dummy);
    post->transform().setLocalPosition({0, 0.16f, 0});
    engine::addMeshPart(world, post, "Pole", engine::makeCylinder(0.05f, 0.5f), {0, 0.25f, 0},
                        {0.3f, 0.3f, 0.32f, 1});
    engine::addMeshPart(world, post, "Torso", engine::makeCapsule(0.24f, 0.95f), {0, 0.95f, 0},
                        leather);
    // Just 0.01 wider than the torso, enough to show as a stripe around it.
    engine::addMeshPart(world, post, "Band", engine::makeCylinder(0.25f, 0.06f), {0, 1.05f, 0},
                        {0.9f, 0.8f, 0.2f, 1});
    // A child of Post, so its own nod in the hit clip adds to the lean of the post.
    engine::SceneObject* head = world.createObject("Head", post);
    head->transform().setLocalPosition({0, 1.45f, 0});
    engine::addMeshPart(world, head, "Pad", engine::makeSphere(0.15f), {0, 0.12f, 0}, leather);

    engine::SceneObject* sparks = world.createObject("Sparks", post);
    sparks->transform().setLocalPosition({0, 1.1f, 0});
    auto* e = sparks->addComponent<engine::ParticleEmitter>();
    // Nothing bursts when the dummy appears; the emitter waits to be played.
    e->playOnEnable = false;
    e->burstCount = 10;
    e->lifetimeMin = 0.15f;
    e->lifetimeMax = 0.35f;
    e->speedMin = 2.0f;
    e->speedMax = 4.0f;
    e->drag = 3.0f;
    e->startColour = {1.0f, 0.9f, 0.6f, 1.0f};
    e->endColour = {1.0f, 0.5f, 0.1f, 0.0f};
    e->startSize = 0.3f;  // as big as a blow on a fighter, to read on a phone
    e->endSize = 0.06f;
    // Leaves room for two full bursts of 10 at once, so quick blows can overlap.
    e->maxParticles = 24;
    // And the glow of the impact itself.
    engine::SceneObject* glowObject = world.createObject("ImpactGlow", post);
    glowObject->transform().setLocalPosition({0, 1.1f, 0});
    auto* glow = glowObject->addComponent<engine::ParticleEmitter>();
    glow->playOnEnable = false;
    glow->burstCount = 1;
    glow->maxParticles = 2;
    // Equal limits take out the randomness: a single particle stands still for 0.13 seconds,
    // growing from 0.9 to 1.4 as its alpha fades to zero.
    glow->lifetimeMin = glow->lifetimeMax = 0.13f;
    glow->speedMin = glow->speedMax = 0.0f;
    glow->startColour = {1.0f, 0.85f, 0.55f, 0.9f};
    glow->endColour = {1.0f, 0.6f, 0.3f, 0.0f};
    glow->startSize = 0.9f;
    glow->endSize = 1.4f;

    auto* animator = dummy->addComponent<engine::Animator>();
    animator->setController(dummyController());
    auto* target = dummy->addComponent<TrainingDummy>();
    target->HitSound = "DummyHit";
    target->Particles.push_back(engine::Ref<engine::ParticleEmitter>(e));
    target->Particles.push_back(engine::Ref<engine::ParticleEmitter>(glow));

    auto* body = dummy->addComponent<engine::Rigidbody>();
    // Physics may push the dummy but not topple it; the leaning comes from the hit clip alone.
    body->setFreezeRotation(true);
    body->setMass(40.0f);
    body->setDrag(5.0f);  // a weighted base: a blow slides it a little, then it stops
    auto* capsule = dummy->addComponent<engine::CapsuleCollider>();
    // The capsule sits on the root and spans 0 to 1.8, so it stays upright and the area that can
    // be struck does not sway with the post.
    capsule->setRadius(0.32f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    return dummy;
}
