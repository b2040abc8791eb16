#include "game/enemies/EnemyClips.h"

#include <string>

#include "combat/UnitAnimator.h"
#include "engine/animation/ClipBuilder.h"
#include "game/fighters/LocomotionClips.h"
#include "game/fighters/MoveLibrary.h"

namespace {

using J = Joint;
using engine::Ease;

// Doubled over with the arms hanging, as a fighter holding it by the neck keeps it.
Pose heldPose(FightStyle style) {
    Pose p = stancePose(style);
    p.hipsOffset = {0.0f, -0.12f, 0.0f};
    p[J::Spine] = {30, 0, 0};
    p[J::Chest] = {15, 0, 0};
    p[J::Head] = {-20, 0, 0};
    p[J::UpperArmL] = {-15, 0, 12};
    p[J::LowerArmL] = {-20, 0, 0};
    p[J::UpperArmR] = {-15, 0, -12};
    p[J::LowerArmR] = {-20, 0, 0};
    p[J::UpperLegL] = {-15, 0, 4};
    p[J::LowerLegL] = {25, 0, 0};
    p[J::UpperLegR] = {-5, 0, -4};
    p[J::LowerLegR] = {15, 0, 0};
    return p;
}

}  // namespace

engine::ClipPtr buildEnemyAttackClip(const DamageObject& record, FightStyle style) {
    if (!record.hasTrigger()) return nullptr;
    std::optional<MoveShape> move = buildMove(record.animTrigger, style);
    if (!move) return nullptr;
    const float length = record.duration;
    engine::ClipBuilder clip(record.animTrigger, length);
    writePoses(clip, length, move->keys);
    // The attack ends through the Ready its record schedules, so the clip sends none.
    clip.event(move->swing * length, UnitAnimator::Op::PlaySFX, engine::Arg(std::string("Swing")));
    for (float c : move->contacts)
        clip.event(c * length, UnitAnimator::Op::Check4Hit);
    return clip.build();
}

engine::ClipPtr buildEnemyDefendClip(FightStyle style) {
    engine::ClipBuilder clip("Defend", kDefendClipSeconds);
    clip.loop();
    writePoses(clip, kDefendClipSeconds, defendPoseKeys(style));
    // A block schedules no end of its own: the guard comes down with this event, before the
    // clip hands back to standing.
    clip.event(kEnemyDefendReadyAt * kDefendClipSeconds, UnitAnimator::Op::Ready);
    return clip.build();
}

engine::ClipPtr buildGroundHitClip(FightStyle style, float seconds) {
    const Pose lying = lyingPose(style);
    Pose jolt = lying;
    jolt.hipsOffset.y += 0.05f;
    jolt[J::Chest] = {-18, 0, 0};
    jolt[J::Head] = {-15, 20, 0};
    jolt[J::UpperLegL] = {-45, 0, 10};
    jolt[J::UpperLegR] = {-55, 0, -8};
    return clipOfPoses("GroundHit", std::max(seconds, 0.3f),
                       {{0, lying, Ease::Linear}, {0.12f, jolt}, {0.5f, lying}, {1, lying}});
}

engine::ClipPtr buildGrabedClip(FightStyle style) {
    const Pose held = heldPose(style);
    Pose sway = held;
    sway[J::Spine].z += 4;
    sway[J::Head].y += 8;
    return clipOfPoses("Grabed", 1.2f, {{0, held}, {0.5f, sway}, {1, held}}, true);
}

engine::ClipPtr buildGrabHitClip(FightStyle style) {
    const Pose held = heldPose(style);
    Pose struck = held;
    struck[J::Spine] = {48, 0, 0};
    struck[J::Head] = {10, 0, 0};
    struck.hipsOffset.y -= 0.06f;
    return clipOfPoses("GRABHIT", 0.45f, {{0, held}, {0.2f, struck, Ease::Linear}, {1, held}});
}

engine::ClipPtr buildThrowClip(FightStyle style, float seconds) {
    const Pose s = stancePose(style);
    Pose windUp = s;
    windUp[J::Chest] = {-8, 25, 0};
    windUp[J::UpperArmR] = {-150, 0, -25};
    windUp[J::LowerArmR] = {-80, 0, 0};
    Pose release = s;
    release[J::Chest] = {12, -20, 0};
    release[J::UpperArmR] = {-80, -10, -5};
    release[J::LowerArmR] = {-5, 0, 0};
    release.hipsOffset = {0.0f, -0.05f, 0.05f};
    engine::ClipBuilder clip("Throw", seconds);
    writePoses(clip, seconds,
               {{0, s},
                {0.3f, windUp},
                {kThrowReleaseAt, release, Ease::Linear},
                {0.7f, release},
                {1, s}});
    clip.event(kThrowReleaseAt * seconds, UnitAnimator::Op::Check4Hit);
    return clip.build();
}
