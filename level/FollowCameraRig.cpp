#include "level/FollowCameraRig.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "level/CamShake.h"
#include "level/CamShakeData.h"
#include "level/CamSlowMotionDelay.h"
#include "level/CameraFollow.h"
#include "level/PowerStrikeCameraMove.h"
#include "level/WinCameraMove.h"

namespace {

constexpr float kWidestAspect = 21.0f / 9.0f;

engine::SceneObject* addPoint(engine::World& world, const char* name, engine::SceneObject* rig,
                              const glm::vec3& worldPosition) {
    engine::SceneObject* point = world.createObject(name, rig);
    point->transform().setPosition(worldPosition);
    return point;
}

}  // namespace

engine::SceneObject* buildFollowCameraRig(engine::World& world, const FollowCameraRigLook& look) {
    const CamShakeData shakeData = readCamShakeData();

    engine::SceneObject* rig = world.createObject("MC_gb");
    rig->setTag("MC_gb");
    auto* follow = rig->addComponent<CameraFollow>();
    // Start where the first frame would snap to for a fighter at the origin, so the points
    // below sit right relative to the view.
    rig->transform().setPosition({0.0f, -follow->heightOffset, follow->distanceToTarget});
    rig->transform().setRotation(CameraFollow::viewRotation(follow->viewAngle));

    engine::SceneObject* cameraObject = world.createObject("Main Camera", rig);
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = look.fieldOfView;
    camera->nearClip = look.nearClip;
    camera->farClip = look.farClip;
    shakeData.applyTo(*cameraObject->addComponent<CamShake>());
    cameraObject->addComponent<CamSlowMotionDelay>();
    cameraObject->addComponent<engine::AudioListener>();
    // The power strike switches this on; its clip switches it off again.
    auto* strikeMove = cameraObject->addComponent<engine::Animator>();
    strikeMove->setController(buildPowerStrikeCameraController());
    // Posed once now, so the move's rest is the camera's place in the rig and never the spot
    // a shake has pushed it to when the first strike comes.
    strikeMove->advance(0.0f);
    strikeMove->setEnabled(false);

    // The magic kick's close-up: carried by the fighter while the kick gathers and drawn over
    // the follow view. It stands in front, a little behind the fighter's back, so the fighter
    // and the victim held down -x fit together left of the fight buttons.
    engine::SceneObject* kickPoint = addPoint(world, "Player_Pos_For_Magic_Kick", rig, {0, 0, 0});
    follow->Player_Pos_For_Magic_Kick.reset(kickPoint);
    engine::SceneObject* closeUp = world.createObject("MagicKickCloseUp", kickPoint);
    closeUp->transform().setLocalPosition({2.5f, 1.3f, 8.0f});
    auto* closeCamera = closeUp->addComponent<engine::Camera>();
    closeCamera->fieldOfView = look.fieldOfView * 0.8f;
    closeCamera->nearClip = look.nearClip;
    closeCamera->farClip = look.farClip;
    closeCamera->depth = 5;
    kickPoint->setActive(false);

    // The win sequence's camera, asleep until the last enemy is down; drawn over the others.
    engine::SceneObject* winView = world.createObject("CamAfterWin", rig);
    auto* winCamera = winView->addComponent<engine::Camera>();
    winCamera->nearClip = look.nearClip;
    winCamera->farClip = look.farClip;
    winCamera->depth = 6;
    winView->addComponent<WinCameraMove>();
    winView->setActive(false);
    const float halfHeight =
        follow->distanceToTarget * std::tan(glm::radians(look.fieldOfView) / 2.0f);
    const float spawnX = halfHeight * kWidestAspect + look.spawnMargin;
    follow->Position_For_Enemy.emplace_back(
        addPoint(world, "Enemy Spawn Left", rig, {spawnX, 0.0f, 0.0f}));
    follow->Position_For_Enemy.emplace_back(
        addPoint(world, "Enemy Spawn Right", rig, {-spawnX, 0.0f, 0.0f}));
    return rig;
}

void registerGameCameraTemplate(engine::World& world) {
    world.system<engine::Resources>().registerTemplate(
        kGameCameraTemplate, [](engine::World& w) { return buildFollowCameraRig(w); });
}
