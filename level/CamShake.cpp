#include "level/CamShake.h"

#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

float randomSign() {
    return engine::Random::range(0, 2) == 0 ? -1.0f : 1.0f;
}

}  // namespace

CamShake* CamShake::ofMainCamera(engine::World& world) {
    engine::Camera* camera = engine::Camera::main(world);
    return camera ? camera->object().getComponent<CamShake>() : nullptr;
}

void CamShake::DoShake(float scale) {
    startRoutine(kRoutineName, shakeRoutine(scale));
}

engine::Routine CamShake::shakeRoutine(float scale) {
    const glm::vec3 signs{randomSign(), randomSign(), randomSign()};
    const float s = scale * multiplier;
    // The step is the frame time over the length, yet the loop runs while t < time: with the
    // usual length of 0.5 s a shake lasts a quarter second and reads the curves from 0 to 0.5.
    // The shake curves are drawn for that.
    float t = 0.0f;
    while (t < time) {
        glm::vec3 offset{camShakeX.evaluate(t) * s, camShakeY.evaluate(t) * s,
                         camShakeZ.evaluate(t) * s};
        if (randomize) offset *= signs;
        transform().setLocalPosition(offset);
        t += world().time().deltaTime / time;
        co_await engine::nextFrame();
    }
    transform().setLocalPosition(glm::vec3(0.0f));
}

void CamShake::onDisable() {
    if (isRoutineRunning(kRoutineName)) transform().setLocalPosition(glm::vec3(0.0f));
}

void CamShake::bindOperations(engine::Operations<CamShake>& ops) {
    ops.bind<&CamShake::Shake>(Op::Shake);
    ops.bind<&CamShake::DoShake>(Op::DoShake);
    ops.field<&CamShake::multiplier>("multiplier");
    ops.field<&CamShake::randomize>("randomize");
    ops.field<&CamShake::time>("time");
}
