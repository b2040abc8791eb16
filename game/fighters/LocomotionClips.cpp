/*
 * Builds the movement clips from a handful of poses, each derived from the stance of the given
 * style so that the clips agree with one another. Every builder copies the stance, bends some
 * joints and passes timed keys to one helper that makes the clip. Looping clips repeat their first
 * pose as the last key, which keeps the seam free of a jump; the take-off and the landing play
 * once.
 */
#include "game/fighters/LocomotionClips.h"

#include <algorithm>

#include "engine/animation/ClipBuilder.h"

namespace {

using J = Joint;
using engine::Ease;

// Key times are fractions of the clip, from 0 to 1, and the length places them: 0.5 in a clip of
// 0.6 seconds falls at 0.3 seconds.
engine::ClipPtr clipOf(const char* name, float length, bool loop, std::vector<PoseKey> keys) {
    engine::ClipBuilder clip(name, length);
    clip.loop(loop);
    writePoses(clip, length, keys);
    return clip.build();
}

}  // namespace

engine::ClipPtr buildIdleClip(FightStyle style) {
    const Pose s = stancePose(style);
    Pose low = s;
    // Boxers bounce on their toes; the others breathe.
    const float bob = style == FightStyle::Boxer ? -0.05f : -0.025f;
    low.hipsOffset.y += bob;
    low[J::LowerLegL].x += 8;
    low[J::LowerLegR].x += 8;
    low[J::UpperArmL].x += 4;
    low[J::UpperArmR].x += 4;
    const float length = style == FightStyle::Boxer     ? 0.6f
                         : style == FightStyle::Brawler ? 1.4f
                                                        : 1.0f;
    return clipOf("Idle", length, true, {{0, s}, {0.5f, low}, {1, s}});
}

engine::ClipPtr buildWalkClip(FightStyle style) {
    const Pose s = stancePose(style);
    // The thighs swing about an offset, so the left leg stays in front: lead 1 gives pitches of
    // -32 and 28, lead -1 closes them to -4 and 0. std::max bends one knee further at a time, the
    // right to 42 at lead 1 and the left to 40 at lead -1.
    auto step = [&](float lead) {
        Pose p = s;
        p[J::UpperLegL] = {-18 - 14 * lead, 0, 4};
        p[J::LowerLegL] = {18 + 22 * std::max(0.0f, -lead), 0, 0};
        p[J::UpperLegR] = {14 + 14 * lead, 0, -4};
        p[J::LowerLegR] = {20 + 22 * std::max(0.0f, lead), 0, 0};
        p[J::Chest].y += 5 * lead;
        return p;
    };
    Pose up = step(0);
    up.hipsOffset.y += 0.02f;
    return clipOf("Walk", 0.9f, true,
                  {{0, step(1)}, {0.25f, up}, {0.5f, step(-1)}, {0.75f, up}, {1, step(1)}});
}

engine::ClipPtr buildRunClip(FightStyle style) {
    Pose base = stancePose(style);
    // The yaw of hips and head is cleared so the run faces straight ahead instead of keeping the
    // turned stance.
    base[J::Hips].y = 0;
    base[J::Head].y = 0;
    base[J::Spine] = {14, 0, 0};
    auto stride = [&](float s) {
        Pose p = base;
        p[J::UpperLegL] = {-45 * s, 0, 3};
        p[J::LowerLegL] = {s > 0 ? 30.0f : 95.0f, 0, 0};
        p[J::UpperLegR] = {45 * s, 0, -3};
        p[J::LowerLegR] = {s > 0 ? 95.0f : 30.0f, 0, 0};
        // Each arm swings against the leg on its own side: at s = 1 the left thigh is forward at
        // -45 and the left upper arm back at 40.
        p[J::UpperArmL] = {40 * s, 0, 10};
        p[J::LowerArmL] = {-90, 0, 0};
        p[J::UpperArmR] = {-40 * s, 0, -10};
        p[J::LowerArmR] = {-90, 0, 0};
        p[J::Chest] = {4, -10 * s, 0};
        return p;
    };
    Pose pass = stride(0);
    pass.hipsOffset.y += 0.05f;
    return clipOf(
        "Run", 0.55f, true,
        {{0, stride(1)}, {0.25f, pass}, {0.5f, stride(-1)}, {0.75f, pass}, {1, stride(1)}});
}

std::vector<PoseKey> defendPoseKeys(FightStyle style) {
    const Pose s = stancePose(style);
    // Forearms up in front of the face, chin tucked, weight down.
    Pose guard = s;
    guard.hipsOffset.y -= 0.05f;
    // Half of the stance's hip turn stays and the head takes the opposite half, so the face
    // remains to the front: a stance yaw of -30 gives hips -15 and head 15.
    guard[J::Hips].y = s[J::Hips].y * 0.5f;
    guard[J::Head] = {12, -s[J::Hips].y * 0.5f, 0};
    guard[J::Chest] = {10, 0, 0};
    guard[J::UpperArmL] = {-75, 35, 8};
    guard[J::LowerArmL] = {-120, 0, 0};
    guard[J::UpperArmR] = {-75, -35, -8};
    guard[J::LowerArmR] = {-120, 0, 0};
    Pose breathe = guard;
    breathe.hipsOffset.y -= 0.015f;
    return {{0, guard}, {0.5f, breathe}, {1, guard}};
}

engine::ClipPtr buildDefendClip(FightStyle style) {
    return clipOf("Defend", kDefendClipSeconds, true, defendPoseKeys(style));
}

engine::ClipPtr buildJumpUpClip(FightStyle style) {
    const Pose s = stancePose(style);
    Pose crouch = s;
    crouch.hipsOffset.y -= 0.15f;
    crouch[J::UpperLegL] = {-45, 0, 4};
    crouch[J::LowerLegL] = {70, 0, 0};
    crouch[J::UpperLegR] = {-15, 0, -4};
    crouch[J::LowerLegR] = {65, 0, 0};
    Pose stretch = s;
    stretch[J::UpperLegL] = {-5, 0, 4};
    stretch[J::LowerLegL] = {5, 0, 0};
    stretch[J::UpperLegR] = {10, 0, -4};
    stretch[J::LowerLegR] = {10, 0, 0};
    stretch[J::FootL] = {30, 0, 0};
    stretch[J::FootR] = {30, 0, 0};
    // Neither key is the stance: the clip opens in the crouch and ends stretched, ready for the
    // airborne clip.
    return clipOf("JumpUp", 0.22f, false, {{0, crouch}, {1, stretch, Ease::Linear}});
}

engine::ClipPtr buildJumpAirClip(FightStyle style) {
    Pose tuck = stancePose(style);
    tuck[J::UpperLegL] = {-70, 0, 6};
    tuck[J::LowerLegL] = {100, 0, 0};
    tuck[J::UpperLegR] = {-35, 0, -6};
    tuck[J::LowerLegR] = {90, 0, 0};
    Pose open = tuck;
    open[J::UpperLegL].x += 10;
    open[J::UpperLegR].x += 10;
    return clipOf("JumpAir", 0.6f, true, {{0, tuck}, {0.5f, open}, {1, tuck}});
}

engine::ClipPtr buildFallClip(FightStyle style) {
    Pose fall = stancePose(style);
    fall[J::UpperLegL] = {-30, 0, 6};
    fall[J::LowerLegL] = {35, 0, 0};
    fall[J::UpperLegR] = {-5, 0, -6};
    fall[J::LowerLegR] = {30, 0, 0};
    fall[J::UpperArmL] = {-60, 0, 45};
    fall[J::UpperArmR] = {-60, 0, -45};
    Pose reach = fall;
    reach[J::UpperArmL].z += 10;
    reach[J::UpperArmR].z -= 10;
    return clipOf("Fall", 0.5f, true, {{0, fall}, {0.5f, reach}, {1, fall}});
}

engine::ClipPtr buildLandClip(FightStyle style) {
    const Pose s = stancePose(style);
    Pose absorb = s;
    absorb.hipsOffset.y -= 0.16f;
    absorb[J::UpperLegL] = {-48, 0, 4};
    absorb[J::LowerLegL] = {72, 0, 0};
    absorb[J::UpperLegR] = {-12, 0, -4};
    absorb[J::LowerLegR] = {70, 0, 0};
    absorb[J::Spine].x += 12;
    // The deepest bend is the first key, so the knees give at the moment of landing and the rest
    // of the clip is the rise to the stance.
    return clipOf("Land", 0.22f, false, {{0, absorb, Ease::Linear}, {1, s}});
}
