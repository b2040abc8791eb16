/*
 * Builds one humanoid as a tree of named joints with coloured shapes hung on them. The function
 * first turns the look's height and bulk into limb lengths and radii, then works outward from the
 * hips: up the spine to the head, then arms and legs once per side. Each joint is placed relative
 * to its parent, so turning one carries everything below it. Shapes hang off the joints as
 * separate objects and take their meshes from the world's shared RigMeshes, while the colour stays
 * with each renderer.
 */
#include "game/rigs/HumanoidRig.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/rigs/RigJoints.h"
#include "game/rigs/RigMeshes.h"

namespace {

using engine::SceneObject;

struct Builder {
    engine::World& world;
    const RigLook& look;

    SceneObject* joint(const char* name, SceneObject* parent, glm::vec3 at) {
        SceneObject* j = world.createObject(name, parent);
        j->transform().setLocalPosition(at);
        return j;
    }

    // A shape hanging off a joint: `centre` is where its middle sits below or beside it.
    void part(SceneObject* joint, const std::shared_ptr<engine::Mesh>& mesh, glm::vec3 centre,
              const glm::vec4& colour, bool shadow = false) {
        // The ".shape" suffix keeps the shape's name different from its joint's, so a search for a
        // joint by name does not land on its shape.
        SceneObject* p = world.createObject(joint->name() + ".shape", joint);
        p->transform().setLocalPosition(centre);
        auto* r = p->addComponent<engine::MeshRenderer>(mesh, colour);
        // Only the hips' box asks for a shadow; the other parts leave it off.
        r->castShadow = shadow;
    }
};

}  // namespace

SceneObject* buildHumanoid(engine::World& world, const RigLook& look, SceneObject* parent) {
    Builder b{world, look};
    // Fighters of one build share their part meshes: a crowd draws as a few instanced runs.
    RigMeshes& meshes = RigMeshes::of(world);
    // A height of 1.25 gives h = 2.25 m. Lengths along the body follow h, chest and shoulder
    // widths follow bulk alone, and limb radii follow both.
    const float h = 1.8f * look.height;
    const float w = look.bulk;

    SceneObject* model = world.createObject("Model", parent);

    // Proportions of a 1.8 m athlete, scaled by the look.
    const float hipY = 0.52f * h;
    // The legs must add up to the hip height: the leg joint sits 0.03 h below the hips, and 0.03 +
    // 0.245 + 0.245 = 0.52, which puts the foot joints at y = 0. Change one of these and the
    // others must follow, or the model floats or sinks.
    const float thigh = 0.245f * h, shin = 0.245f * h;
    const float spine = 0.12f * h, chest = 0.17f * h, neck = 0.05f * h;
    const float upperArm = 0.17f * h, foreArm = 0.15f * h;
    const float limbR = 0.055f * h * w, armR = 0.045f * h * w;

    SceneObject* hips = b.joint(rig::kHips, model, {0, hipY, 0});
    b.part(hips, meshes.box({0.34f * w * h / 1.8f, 0.14f * h, 0.2f * w}), {0, 0.0f, 0}, look.bottom,
           true);
    b.part(hips, meshes.box({0.35f * w, 0.05f, 0.21f * w}), {0, 0.07f * h, 0}, look.belt);

    SceneObject* sp = b.joint(rig::kSpine, hips, {0, 0.07f * h, 0});
    // The extra 0.12 makes the capsule longer than the gap between its joints, so it runs into the
    // hips and chest and no seam opens when the spine bends.
    b.part(sp, meshes.capsule(0.14f * w, spine + 0.12f), {0, spine * 0.5f, 0},
           look.bareTorso ? look.skin : look.top);
    SceneObject* ch = b.joint(rig::kChest, sp, {0, spine, 0});
    b.part(ch, meshes.box({0.42f * w, chest, 0.24f * w}), {0, chest * 0.5f, 0},
           look.bareTorso ? look.skin : look.top);
    SceneObject* nk = b.joint(rig::kNeck, ch, {0, chest, 0});
    b.part(nk, meshes.cylinder(0.05f * h * w, neck + 0.02f), {0, neck * 0.5f, 0}, look.skin);
    SceneObject* hd = b.joint(rig::kHead, nk, {0, neck, 0});
    const float headR = 0.065f * h;
    b.part(hd, meshes.sphere(headR), {0, headR, 0.01f}, look.skin);
    // Slightly larger than the skull but set higher and further back, so it covers the crown and
    // leaves the face showing.
    b.part(hd, meshes.sphere(headR * 1.03f, 16, 8), {0, headR * 1.25f, -0.012f}, look.hair);
    if (look.longHair) {
        b.part(hd, meshes.box({headR * 1.8f, headR * 1.6f, headR * 0.6f}),
               {0, headR * 0.4f, -headR * 0.8f}, look.hair);
    }
    // A nose so the facing reads from any side.
    b.part(hd, meshes.sphere(headR * 0.22f, 8, 6), {0, headR * 0.9f, headR * 0.95f}, look.skin);

    // Both sides run through the same code; s mirrors only the x offsets of shoulder and hip,
    // since everything further down hangs straight below its parent.
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? 1.0f : -1.0f;  // L is +x
        const bool left = side == 0;
        SceneObject* ua =
            b.joint(left ? rig::kUpperArmL : rig::kUpperArmR, ch, {s * 0.24f * w, chest * 0.9f, 0});
        // Two radii more than the bone's length carry the rounded ends past shoulder and elbow, so
        // neighbouring parts overlap when the arm bends. The legs do the same.
        b.part(ua, meshes.capsule(armR, upperArm + 2 * armR), {0, -upperArm * 0.5f, 0},
               look.bareTorso ? look.skin : look.top);
        SceneObject* la = b.joint(left ? rig::kLowerArmL : rig::kLowerArmR, ua, {0, -upperArm, 0});
        b.part(la, meshes.capsule(armR * 0.9f, foreArm + 2 * armR), {0, -foreArm * 0.5f, 0},
               look.skin);
        SceneObject* hand = b.joint(left ? rig::kHandL : rig::kHandR, la, {0, -foreArm, 0});
        if (look.boxingGloves) {
            b.part(hand, meshes.sphere(0.075f * h * w), {0, -0.05f * h, 0.01f}, look.gloves);
        } else {
            b.part(hand, meshes.sphere(0.045f * h * w, 10, 6), {0, -0.04f * h, 0}, look.skin);
        }

        SceneObject* ul =
            b.joint(left ? rig::kUpperLegL : rig::kUpperLegR, hips, {s * 0.1f * w, -0.03f * h, 0});
        b.part(ul, meshes.capsule(limbR, thigh + 2 * limbR), {0, -thigh * 0.5f, 0}, look.bottom);
        SceneObject* ll = b.joint(left ? rig::kLowerLegL : rig::kLowerLegR, ul, {0, -thigh, 0});
        b.part(ll, meshes.capsule(limbR * 0.85f, shin + 2 * limbR), {0, -shin * 0.5f, 0},
               look.shortsOnly ? look.skin : look.bottom);
        SceneObject* ft = b.joint(left ? rig::kFootL : rig::kFootR, ll, {0, -shin, 0});
        // Moved 0.05 forward, the shoe spans z from -0.07 to 0.17, so the toes reach further than
        // the heel.
        b.part(ft, meshes.box({0.1f * w, 0.07f, 0.24f}), {0, -0.02f * h + 0.035f, 0.05f},
               look.shoes);
    }
    return model;
}
