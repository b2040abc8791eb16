#include "level/PowerStrikeCameraMove.h"

#include <memory>

#include "engine/animation/ClipBuilder.h"
#include "level/CamSlowMotionDelay.h"

namespace {

// Offsets in the camera's own frame under the rig: +z towards the street, +y up. The clip
// keys the camera object itself (path "").
struct CameraKey {
    float at;  // of the clip's length
    glm::vec3 offset;
    glm::vec3 degrees;  // pitch, yaw, roll
    engine::Ease ease = engine::Ease::Smooth;
};

engine::ClipPtr buildClip() {
    constexpr float length = kPowerStrikeCameraSeconds;
    // The kick lands about a third of a second in: the dash takes a few frames, the kick's
    // blow a little under a third of a second after it.
    const CameraKey keys[] = {
        {0.0f, {0, 0, 0}, {0, 0, 0}},
        {0.08f, {0, -0.35f, -1.8f}, {-4, 0, 6}, engine::Ease::Linear},
        {0.3f, {0, -0.3f, -1.5f}, {-3, 0, 5}},
        {0.38f, {0, -0.1f, 0.9f}, {1, 0, -3}, engine::Ease::Linear},
        {0.55f, {0, 0, 0.35f}, {0, 0, -1}},
        {0.9f, {0, 0, 0}, {0, 0, 0}},
    };
    engine::ClipBuilder clip(kPowerStrikeCameraState, length);
    for (const CameraKey& k : keys)
        clip.pose("", k.at * length, engine::euler(k.degrees.x, k.degrees.y, k.degrees.z), k.offset,
                  k.ease);
    clip.event(0.95f * length, CamSlowMotionDelay::Op::End_Anim);
    return clip.build();
}

}  // namespace

engine::ControllerPtr buildPowerStrikeCameraController() {
    auto c = std::make_shared<engine::AnimatorController>("power-strike-camera");
    c->state(kPowerStrikeCameraState, buildClip());
    return c;
}
