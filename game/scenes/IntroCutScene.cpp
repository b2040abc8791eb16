#include "game/scenes/IntroCutScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/fighters/LocomotionClips.h"
#include "game/rigs/HumanoidRig.h"
#include "game/rigs/RigJoints.h"
#include "game/sceneries/SceneryKit.h"
#include "game/sceneries/SceneryPieces.h"
#include "game/scenes/FaderCurtain.h"
#include "game/sounds/SoundCatalogue.h"
#include "level/CameraFollowCutscene.h"
#include "level/CutSceneController.h"
#include "level/FaderController.h"
#include "level/cutscenetemp.h"

namespace {

using Tag = CutSceneController::SetTag;
using Anim = CutSceneController::Anim;

// The alley runs down -x, the way the fight faces, from its dead end to its mouth on the
// street; the left wall (seen running) is on +z, the right one on -z.
constexpr float kWallHeight = 7.0f;
constexpr float kDeadEndX = 40.0f;
constexpr float kMouthX = 2.0f;
constexpr float kLeftFaceZ = 4.9f;  // inner faces of the walls
constexpr float kRightFaceZ = -3.0f;
constexpr float kThick = 0.6f;
constexpr const char* kJumpSound = "JumpUpVoice";  // the fighter's "hup" at each leap

// The runner's road, in the order it meets the pieces. The leap at the wall goes sideways
// (towards +z) at run speed and meets the left wall near the top of the jump.
const glm::vec3 kRunnerStart{34.5f, 0.5f, 1.0f};  // on the doorstep
constexpr float kRunnerYaw = -90.0f;              // facing -x
constexpr float kShoveX = 31.0f;                  // "ColForce"
constexpr float kLeapX = 25.0f;                   // "SecondJumpPoint"
constexpr float kPushOffX = 21.5f;                // left wall: "SideRightJump" below this x
constexpr float kKickAcrossX = 20.5f;             // "NextJump"
constexpr float kLastWallX = 15.0f;               // right wall: "LastWall" below this x
constexpr float kIntoStreetX = 5.5f;              // "JumpToGamePlay"
const glm::vec3 kFirstWayPoint{15.0f, 3.2f, kLeftFaceZ - 0.2f};
const glm::vec3 kSecondWayPoint{9.0f, 2.8f, kRightFaceZ + 0.2f};
// Just under the street at the alley's mouth: the dive from the wall meets the street within
// the second before the fade, and the runner lands there.
const glm::vec3 kEnd{2.1f, -0.15f, -0.9f};
// The chase camera, behind the runner and above it, at its depth: inside the alley's walls.
const glm::vec3 kCameraOffset{5.5f, 2.4f, 0.0f};

void lightTheAlley(engine::World& world) {
    auto& light = world.system<engine::RenderSettings>();
    // Sodium lamps out on the street and a cold sky over the alley.
    light.lightDirection = {-0.45f, -1.0f, -0.35f};
    light.lightColour = {1.0f, 0.74f, 0.48f};
    light.lightIntensity = 0.9f;
    light.ambientColour = {0.18f, 0.2f, 0.33f};
    light.fog = true;
    light.fogColour = {0.05f, 0.06f, 0.12f};
    light.fogStart = 25.0f;
    light.fogEnd = 90.0f;
}

engine::SceneObject* piece(engine::World& world, engine::SceneObject* root, const char* name,
                           const char* tag, glm::vec3 centre, glm::vec3 size, bool trigger) {
    engine::SceneObject* o = world.createObject(name, root);
    o->setTag(tag);
    o->setLayer(engine::Layers::index("Environment"));
    o->transform().setPosition(centre);
    auto* box = o->addComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return o;
}

// A trigger across the whole alley at `x`, as high as the runner goes.
void gate(engine::World& world, engine::SceneObject* root, const char* tag, float x) {
    piece(world, root, tag, tag, {x, 3.5f, (kLeftFaceZ + kRightFaceZ) * 0.5f},
          {0.6f, 7.0f, kLeftFaceZ - kRightFaceZ}, true);
}

// A length of wall from x0 down to x1 with its inner face at `faceZ`, facing `inward`.
void wall(engine::World& world, engine::SceneObject* root, const char* name, const char* tag,
          float x0, float x1, float faceZ, float inward) {
    piece(world, root, name, tag,
          {(x0 + x1) * 0.5f, kWallHeight * 0.5f, faceZ - inward * kThick * 0.5f},
          {x0 - x1, kWallHeight, kThick}, false);
}

void buildRoad(engine::World& world, engine::SceneObject* root) {
    // The alley floor the runner runs on, and beyond the last leap the street it lands on.
    constexpr float kFarX = 50.0f, kNearX = -30.0f;
    piece(world, root, "Ground", Tag::ground, {(kFarX + kIntoStreetX) * 0.5f, -0.5f, 0.0f},
          {kFarX - kIntoStreetX, 1.0f, 40.0f}, false);
    piece(world, root, "Street", cutscenetemp::SetTag::lastground,
          {(kIntoStreetX + kNearX) * 0.5f, -0.5f, 0.0f}, {kIntoStreetX - kNearX, 1.0f, 40.0f},
          false);
    piece(world, root, "Doorstep", Tag::ground, {kRunnerStart.x, 0.25f, kRunnerStart.z},
          {1.4f, 0.5f, 1.6f}, false);
    piece(world, root, "DeadEnd", "Untagged",
          {kDeadEndX + kThick * 0.5f, kWallHeight * 0.5f, (kLeftFaceZ + kRightFaceZ) * 0.5f},
          {kThick, kWallHeight, kLeftFaceZ - kRightFaceZ + 2.0f * kThick}, false);
    // The left wall: landed on first, pushed off from further down.
    wall(world, root, "LeftWall", Tag::SideLeftJump, kDeadEndX, kPushOffX, kLeftFaceZ, -1.0f);
    wall(world, root, "LeftWallPushOff", Tag::SideRightJump, kPushOffX, kMouthX, kLeftFaceZ, -1.0f);
    // The right wall: plain brick until the length where the wall run ends.
    wall(world, root, "RightWall", "Untagged", kDeadEndX, kLastWallX, kRightFaceZ, 1.0f);
    wall(world, root, "RightWallEnd", Tag::LastWall, kLastWallX, kMouthX, kRightFaceZ, 1.0f);
    gate(world, root, Tag::ColForce, kShoveX);
    gate(world, root, Tag::SecondJumpPoint, kLeapX);
    gate(world, root, Tag::NextJump, kKickAcrossX);
    gate(world, root, Tag::JumpToGamePlay, kIntoStreetX);
}

engine::SceneObject* wayPoint(engine::World& world, engine::SceneObject* root, const char* name,
                              glm::vec3 at) {
    engine::SceneObject* o = world.createObject(name, root);
    o->transform().setPosition(at);
    return o;
}

void dressAlley(SceneryKit& kit) {
    DressingBatch& b = kit.section("Alley");
    const glm::vec4 brick{0.38f, 0.21f, 0.17f, 1}, darkBrick{0.27f, 0.15f, 0.13f, 1};
    const glm::vec4 steel{0.22f, 0.23f, 0.26f, 1};
    const float length = kDeadEndX - kMouthX, midX = (kDeadEndX + kMouthX) * 0.5f;
    b.lit.box({10.0f, -0.05f, 0.0f}, {80.0f, 0.1f, 40.0f}, {0.13f, 0.13f, 0.16f, 1});
    // Brick walls with their courses picked out, lit and dark windows up them.
    for (float side : {1.0f, -1.0f}) {
        const float face = side > 0 ? kLeftFaceZ : kRightFaceZ;
        const float z = face + side * kThick * 0.5f;
        b.lit.box({midX, kWallHeight * 0.5f, z}, {length, kWallHeight, kThick}, brick);
        b.lit.box({midX, kWallHeight + 0.1f, z}, {length, 0.2f, kThick + 0.1f},
                  {0.5f, 0.48f, 0.45f, 1});
        for (float y = 0.6f; y < kWallHeight; y += 0.6f)
            b.lit.box({midX, y, face - side * 0.01f}, {length, 0.05f, 0.02f}, darkBrick);
        for (int i = 0; i < 10; ++i) {
            const std::uint32_t seed = 300u + static_cast<std::uint32_t>(i) + (side > 0 ? 0u : 40u);
            const float x = kMouthX + 2.5f + 3.6f * static_cast<float>(i);
            const float y = 4.4f + 1.2f * pieces::noise(seed);
            const bool lit = pieces::noise(seed + 17u) < 0.45f;
            (lit ? b.glow : b.lit)
                .box({x, y, face - side * 0.02f}, {0.9f, 1.1f, 0.03f},
                     lit ? glm::vec4(1.0f, 0.8f, 0.45f, 1) : glm::vec4(0.07f, 0.08f, 0.1f, 1));
        }
    }
    b.lit.box({kDeadEndX + kThick * 0.5f, kWallHeight * 0.5f, 1.0f}, {kThick, kWallHeight, 9.2f},
              brick);
    // A fire escape up the right wall.
    for (float x = 24.0f; x < 36.0f; x += 3.0f) {
        b.lit.box({x, 4.6f, kRightFaceZ + 0.45f}, {2.6f, 0.06f, 0.9f}, steel);
        b.lit.box({x, 5.1f, kRightFaceZ + 0.88f}, {2.6f, 1.0f, 0.04f}, steel);
    }
    // The back door the fighter comes out of, with its lamp; bins and bags by the door.
    b.lit.box({kRunnerStart.x, 1.2f, kRightFaceZ + 0.02f}, {1.3f, 2.4f, 0.04f},
              {0.08f, 0.06f, 0.05f, 1});
    b.glow.box({kRunnerStart.x, 2.9f, kRightFaceZ + 0.1f}, {0.4f, 0.15f, 0.15f},
               {1.0f, 0.85f, 0.55f, 1});
    pieces::lightCone(b.haze, {kRunnerStart.x, 2.8f, kRightFaceZ + 0.3f}, 1.6f,
                      {1.0f, 0.8f, 0.5f, 0.16f});
    b.lit.box({37.5f, 0.65f, kLeftFaceZ - 0.8f}, {2.0f, 1.3f, 1.2f}, {0.15f, 0.32f, 0.2f, 1});
    b.lit.box({37.5f, 1.32f, kLeftFaceZ - 0.8f}, {2.05f, 0.06f, 1.25f}, {0.1f, 0.2f, 0.14f, 1});
    for (int i = 0; i < 5; ++i)
        b.lit.sphere({36.0f - 0.55f * static_cast<float>(i), 0.28f,
                      kLeftFaceZ - 0.4f - 0.4f * pieces::noise(360u + i)},
                     0.3f, {0.05f, 0.05f, 0.06f, 1}, 8);
    // Puddles that catch the light, and a neon sign high on the left wall by the mouth.
    for (float x : {28.0f, 19.0f, 9.0f})
        b.glow.box({x, 0.004f, 0.5f + pieces::noise(380u + static_cast<unsigned>(x))},
                   {1.2f, 0.01f, 1.6f}, {0.16f, 0.18f, 0.3f, 1});
    b.lit.box({6.0f, 5.8f, kLeftFaceZ - 0.08f}, {2.8f, 1.0f, 0.1f}, {0.05f, 0.05f, 0.06f, 1});
    b.glow.box({6.0f, 5.8f, kLeftFaceZ - 0.15f}, {2.5f, 0.7f, 0.04f}, {1.0f, 0.2f, 0.55f, 1});
}

void dressStreet(SceneryKit& kit) {
    DressingBatch& b = kit.section("Street");
    // The night sky at the far end of the view, down -x.
    b.glow.box({-60.0f, 30.0f, 0.0f}, {1.0f, 60.0f, 200.0f}, {0.05f, 0.05f, 0.14f, 1});
    b.glow.box({-59.0f, 4.0f, 0.0f}, {1.0f, 8.0f, 200.0f}, {0.2f, 0.14f, 0.32f, 1});
    // The street across the alley's mouth: road, kerbs, the dashed line.
    b.lit.box({-12.0f, 0.002f, 0.0f}, {28.0f, 0.01f, 40.0f}, {0.17f, 0.18f, 0.22f, 1});
    for (float z = -16.0f; z < 16.0f; z += 4.0f)
        b.lit.box({-10.0f, 0.012f, z}, {0.14f, 0.01f, 2.2f}, {0.85f, 0.75f, 0.3f, 1});
    b.lit.box({-1.0f, 0.07f, 0.0f}, {0.3f, 0.14f, 40.0f}, {0.5f, 0.5f, 0.5f, 1});
    // The shop row on the far side, facing the alley: fronts, lit windows and signs.
    const glm::vec4 signs[] = {{0.95f, 0.3f, 0.2f, 1},
                               {0.2f, 0.75f, 1.0f, 1},
                               {1.0f, 0.8f, 0.3f, 1},
                               {0.4f, 1.0f, 0.5f, 1}};
    for (int i = 0; i < 7; ++i) {
        const float z = -15.0f + 5.0f * static_cast<float>(i);
        const float h = 9.0f + 7.0f * pieces::noise(400u + i);
        b.lit.box({-22.0f, h * 0.5f, z}, {4.0f, h, 4.8f},
                  {0.22f + 0.1f * pieces::noise(410u + i), 0.2f, 0.26f, 1});
        b.glow.box({-19.99f, 1.4f, z}, {0.04f, 2.0f, 3.6f}, {1.0f, 0.88f, 0.62f, 1});
        b.glow.box({-19.9f, 3.1f, z}, {0.1f, 0.6f, 3.4f}, signs[i % 4]);
        for (float y = 5.0f; y < h - 1.0f; y += 2.6f)
            for (float dz : {-1.4f, 0.0f, 1.4f}) {
                const bool lit =
                    pieces::noise(420u + i * 13 + static_cast<unsigned>(y * 3 + dz * 5 + 9)) < 0.5f;
                (lit ? b.glow : b.lit)
                    .box({-19.99f, y, z + dz}, {0.03f, 1.2f, 0.8f},
                         lit ? glm::vec4(1.0f, 0.82f, 0.5f, 1) : glm::vec4(0.07f, 0.08f, 0.11f, 1));
            }
    }
    // The corners either side of the mouth.
    b.lit.box({0.0f, 6.0f, kLeftFaceZ + 6.0f}, {4.0f, 12.0f, 12.0f}, {0.3f, 0.19f, 0.17f, 1});
    b.lit.box({0.0f, 6.0f, kRightFaceZ - 6.0f}, {4.0f, 12.0f, 12.0f}, {0.28f, 0.2f, 0.2f, 1});
    b.glow.box({-6.0f, 6.0f, 7.0f}, {0.3f, 0.3f, 0.3f}, {1.0f, 0.8f, 0.5f, 1});
    pieces::lightCone(b.haze, {-6.0f, 5.9f, 7.0f}, 3.0f, {1.0f, 0.75f, 0.4f, 0.14f});
    b.glow.box({-6.0f, 6.0f, -6.0f}, {0.3f, 0.3f, 0.3f}, {1.0f, 0.8f, 0.5f, 1});
    pieces::lightCone(b.haze, {-6.0f, 5.9f, -6.0f}, 3.0f, {1.0f, 0.75f, 0.4f, 0.14f});
    pieces::car(b, {-14.0f, 0.0f, -7.0f}, {0.7f, 0.1f, 0.1f, 1}, true, true);
    pieces::car(b, {-15.0f, 0.0f, 8.0f}, {0.15f, 0.3f, 0.6f, 1}, false, false);
}

engine::ControllerPtr runnerController(FightStyle style) {
    auto c = std::make_shared<engine::AnimatorController>("IntroRunner");
    c->addTrigger(Anim::FIrstJump.str())
        .addTrigger(Anim::Run.str())
        .addTrigger(Anim::SecondJump.str())
        .addTrigger(cutscenetemp::Anim::last.str());
    c->state("Stand", buildIdleClip(style));
    c->state("JumpUp", buildJumpUpClip(style));
    c->state("Air", buildJumpAirClip(style));
    c->state("Run", buildRunClip(style));
    // A tucked somersault: the leaps at the walls and into the street.
    const engine::ClipPtr flip =
        engine::ClipBuilder("Somersault", 0.6f)
            .keys(0.0f, {{rig::kUpperLegL, engine::euler(-100, 0, 4)},
                         {rig::kLowerLegL, engine::euler(120, 0, 0)},
                         {rig::kUpperLegR, engine::euler(-100, 0, -4)},
                         {rig::kLowerLegR, engine::euler(120, 0, 0)},
                         {rig::kUpperArmL, engine::euler(-60, 0, 20)},
                         {rig::kUpperArmR, engine::euler(-60, 0, -20)}})
            .key(rig::kHips, 0.0f, engine::euler(0, 0, 0))
            .key(rig::kHips, 0.2f, engine::euler(120, 0, 0))
            .key(rig::kHips, 0.4f, engine::euler(240, 0, 0))
            .key(rig::kHips, 0.6f, engine::euler(359, 0, 0), engine::Ease::Smooth)
            .event(0.0f, cutscenetemp::Op::PlayJumpSound);
    c->state("Somersault", flip);
    // Down on the street: the landing takes the fall, then the fighter stands ready.
    c->state("Land", buildLandClip(style));
    c->transition("JumpUp", "Air").onClipEnd();
    c->transition("Somersault", "Air").onClipEnd();
    c->transition("Land", "Stand").onClipEnd();
    c->anyState("JumpUp").whenTrigger(Anim::FIrstJump.str());
    c->anyState("Run").whenTrigger(Anim::Run.str());
    c->anyState("Somersault").whenTrigger(Anim::SecondJump.str()).canTransitionToSelf();
    c->anyState("Land").whenTrigger(cutscenetemp::Anim::last.str());
    return c;
}

CutSceneController* buildRunner(engine::World& world, engine::SceneObject* root,
                                const FighterData& fighter) {
    engine::SceneObject* runner = world.createObject("IntroRunner", root);
    runner->transform().setPosition(kRunnerStart);
    runner->transform().setLocalEulerAngles({0.0f, kRunnerYaw, 0.0f});
    const float h = 1.8f * fighter.look.height;
    auto* capsule = runner->addComponent<engine::CapsuleCollider>();
    capsule->setRadius(0.3f * fighter.look.bulk);
    capsule->setHeight(h);
    capsule->setCenter({0.0f, h * 0.5f, 0.0f});
    auto* body = runner->addComponent<engine::Rigidbody>();
    body->setFreezeRotation(true);
    body->setMass(70.0f);
    // The wall runs lean the rig: the runner's first child's first child.
    engine::SceneObject* lean = world.createObject("Lean", runner);
    buildHumanoid(world, fighter.look, lean);
    // The animator sits on the runner itself, so its clips' events reach the runner's parts.
    auto* animator = runner->addComponent<engine::Animator>();
    animator->setController(runnerController(fightStyleFromName(fighter.style)));
    runner->addComponent<engine::AudioSource>();
    // The landing in the street: its clip, the jump sounds, and the fade at touch-down.
    auto* actor = runner->addComponent<cutscenetemp>();
    if (SoundCatalogue* sounds = world.service<SoundCatalogue>())
        actor->jumpsound = sounds->clip(kJumpSound);

    auto* controller = runner->addComponent<CutSceneController>();
    controller->Player = body;
    controller->Player_Animator = animator;
    controller->FirstSidewall = wayPoint(world, root, "FirstSidewall", kFirstWayPoint);
    controller->SecondSideWall = wayPoint(world, root, "SecondSideWall", kSecondWayPoint);
    controller->End = wayPoint(world, root, "End", kEnd);
    return controller;
}

void buildCamera(engine::World& world, engine::SceneObject* root, engine::SceneObject* runner) {
    engine::SceneObject* o = world.createObject("CutSceneCamera", root);
    o->transform().setPosition(kRunnerStart + kCameraOffset);
    auto* camera = o->addComponent<engine::Camera>();
    camera->fieldOfView = 55.0f;
    camera->clearColour = {0.02f, 0.02f, 0.06f, 1.0f};
    camera->depth = 5;  // over the level camera while the intro runs
    auto* follow = o->addComponent<CameraFollowCutscene>();
    follow->target = runner;
    follow->offset = kCameraOffset;
    follow->smoothSpeed = 0.08f;
}

FaderController* buildFader(engine::World& world, engine::SceneObject* canvas,
                            engine::SceneObject** out) {
    engine::SceneObject* o = engine::createWidget(world, kIntroFaderName, canvas);
    o->getComponent<engine::RectTransform>()->stretchToParent();
    auto* image = o->addComponent<engine::Image>();
    image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    image->raycastTarget = false;
    // Dark by a third of the way, black while the level is built behind it, clear at the end.
    constexpr float kLength = 1.8f;
    auto c = std::make_shared<engine::AnimatorController>("IntroFader");
    c->state(kIntroFaderState, engine::ClipBuilder(kIntroFaderState, kLength)
                                   .event(0.35f * kLength, FaderController::kStarterThings)
                                   .event(kLength, FaderController::kOffFader));
    auto* animator = o->addComponent<engine::Animator>();
    animator->setController(c);
    auto* fader = o->addComponent<FaderController>();
    auto* curtain = o->addComponent<FaderCurtain>();
    curtain->animator = animator;
    curtain->image = image;
    curtain->blackFrom = 0.3f;
    curtain->clearFrom = 0.5f;
    o->setActive(false);
    *out = o;
    return fader;
}

}  // namespace

IntroCutScene buildIntroCutScene(engine::World& world, const FighterData& fighter,
                                 engine::SceneObject* canvas) {
    lightTheAlley(world);
    SceneryKit kit(world, kIntroSetName);
    IntroCutScene set;
    set.root = kit.root();
    // Built asleep: the runner's first hop needs its body and animator in place as it wakes.
    set.root->setActive(false);
    buildRoad(world, set.root);
    dressAlley(kit);
    dressStreet(kit);
    kit.finish();
    set.runner = buildRunner(world, set.root, fighter);
    buildCamera(world, set.root, &set.runner->object());
    set.fadeOverlay = buildFader(world, canvas, &set.fader);
    set.runner->Fader = set.fader;
    if (auto* actor = set.runner->object().getComponent<cutscenetemp>()) actor->Fader = set.fader;
    set.root->setActive(true);
    return set;
}
