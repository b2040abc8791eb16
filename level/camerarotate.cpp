/*
 * Gathers look input and recoil into one pitch angle and writes it to the local rotation every
 * frame.
 */
#include "level/camerarotate.h"

#include <algorithm>

#include "engine/core/InputState.h"
#include "engine/core/World.h"

void camerarotate::update() {
    engine::World& w = world();
    sensitivityY = w.input().key(kAimButton) ? aimSens : normalSens;
    const float dt = w.time().deltaTime;
    rotationY += w.input().axis(kLookAxis) * sensitivityY * smooth * dt * speed;
    // Recoil is added without a limit of its own, so a kick past the range is cut back here.
    rotationY = std::clamp(rotationY, minimumY, maximumY);
    const float yaw = transform().localEulerAngles().y;
    // The yaw is kept as found, while any roll is reset.
    transform().setLocalEulerAngles({-rotationY, yaw, 0.0f});
}

void camerarotate::dorecoil(float recoil) {
    rotationY += world().time().deltaTime * recoil * 20.0f;
}

void camerarotate::bindOperations(engine::Operations<camerarotate>& ops) {
    ops.bind<&camerarotate::dorecoil>(Op::dorecoil);
    ops.field<&camerarotate::rotationY>("rotationY");
}
