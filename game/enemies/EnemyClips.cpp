/*
 * Builds clips from joint angles written out by hand. Pose keys sit at fractions of a clip's
 * length, from 0 to 1, and events are turned into seconds by multiplying with that length, so both
 * stretch together when a record or enemy type asks for a longer clip. The grab clips form a chain
 * the controller walks, from seized to held, struck and held hurt, and share heldPose and
 * hurtHeldPose so that one flows into the next. Attack and throw clips also carry the events that
 * start a hit test, which ties the blow to the pose.
 */
#include "game/enemies/EnemyClips.h"

#include <algorithm>
#include <string>
#include <vector>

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
    // Assigned, not added, so any hips offset of the stance is dropped and the hold hangs at one
    // height whatever the style; hurtHeldPose sinks from here to -0.18.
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

// Held after the first knee: sagging lower, a hand pressed to the stomach, head hanging.
Pose hurtHeldPose(FightStyle style) {
    Pose p = heldPose(style);
    p.hipsOffset.y -= 0.06f;
    // Joints not set here, such as the chest and the right arm, stay as in heldPose, so a change
    // there shows in the hurt hold too.
    p[J::Spine] = {40, 0, 4};
    p[J::Head] = {5, 10, 0};
    p[J::UpperArmL] = {-40, -35, 5};
    p[J::LowerArmL] = {-95, 0, 0};
    p[J::UpperLegL] = {-28, 0, 4};
    p[J::LowerLegL] = {45, 0, 0};
    p[J::UpperLegR] = {-15, 0, -4};
    p[J::LowerLegR] = {35, 0, 0};
    return p;
}

}  // namespace

engine::ClipPtr buildEnemyAttackClip(const DamageObject& record, FightStyle style) {
    // Null, here or for an unknown move, is an answer the caller has to handle: the controller
    // logs it and goes on without a state for that attack.
    if (!record.hasTrigger()) return nullptr;
    std::optional<MoveShape> move = buildMove(record.animTrigger, style);
    if (!move) return nullptr;
    // The record's duration sets the pace, not the move: a contact at 0.5 in a 0.8 second attack
    // raises its hit test at 0.4 seconds.
    const float length = record.duration;
    engine::ClipBuilder clip(record.animTrigger, length);
    writePoses(clip, length, move->keys);
    // The attack ends through the Ready its record schedules, so the clip sends none.
    clip.event(move->swing * length, UnitAnimator::Op::PlaySFX, engine::Arg(std::string("Swing")));
    // A move with several contacts tests for a hit at each of them within the one attack.
    for (float c : move->contacts)
        clip.event(c * length, UnitAnimator::Op::Check4Hit);
    return clip.build();
}

engine::ClipPtr buildEnemyDefendClip(FightStyle style) {
    engine::ClipBuilder clip("Defend", kDefendClipSeconds);
    // The controller leaves this state at exit time 0.6, later than the Ready at 0.5. Keep that
    // order when changing either number, or the enemy could be back in Idle before its Ready is
    // sent.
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
    // The knock-down timeout passed in may be 0, so a floor of 0.3 seconds keeps a real length;
    // the jolt then peaks after 0.036 seconds, against 0.24 in a 2 second clip. Both ends are the
    // lying pose, since the body starts and stays on the floor.
    return clipOfPoses("GroundHit", std::max(seconds, 0.3f),
                       {{0, lying, Ease::Linear}, {0.12f, jolt}, {0.5f, lying}, {1, lying}});
}

engine::ClipPtr buildGrabedClip(FightStyle style) {
    const Pose s = stancePose(style);
    // Yanked in by the neck: up on the toes, arms flung back, head snapped up.
    Pose seized = posed(s, {{J::Hips, {0, 0, 0}},
                            {J::Spine, {38, 0, 0}},
                            {J::Chest, {10, 0, 0}},
                            {J::Head, {-30, 0, 0}},
                            {J::UpperArmL, {35, 0, 45}},
                            {J::LowerArmL, {-30, 0, 0}},
                            {J::UpperArmR, {35, 0, -45}},
                            {J::LowerArmR, {-30, 0, 0}},
                            {J::UpperLegL, {-5, 0, 4}},
                            {J::LowerLegL, {10, 0, 0}},
                            {J::FootL, {30, 0, 0}},
                            {J::UpperLegR, {10, 0, -4}},
                            {J::LowerLegR, {15, 0, 0}},
                            {J::FootR, {30, 0, 0}}});
    seized = lowered(seized, 0.02f, 0.12f);
    // Seized at 0.45 of 0.35 seconds, about 0.16, then sinking into heldPose, the pose in which
    // the GrabHeld clip takes over.
    return clipOfPoses(
        kGrabedState, kGrabedSeconds,
        {poseAt(0, s), poseAt(0.45f, seized, Ease::Linear), poseAt(1, heldPose(style))});
}

engine::ClipPtr buildGrabHeldClip(FightStyle style, bool hurt) {
    const Pose held = hurt ? hurtHeldPose(style) : heldPose(style);
    Pose sway = held;
    // Added to the base pose rather than set, so the hurt hold keeps its own lean: the spine's z
    // goes from 4 to 11 there, and from 0 to 4 in the plain hold.
    sway[J::Spine].z += hurt ? 7 : 4;
    sway[J::Head].y += 8;
    if (hurt) sway.hipsOffset.y -= 0.03f;
    // The first and last keys are the same pose, so the sway can repeat without a jump while the
    // hold lasts.
    return clipOfPoses(hurt ? kGrabHeldHurtState : kGrabHeldState, hurt ? 1.5f : 1.2f,
                       {poseAt(0, held), poseAt(0.5f, sway), poseAt(1, held)}, true);
}

engine::ClipPtr buildGrabHitClip(FightStyle style, int blow) {
    const Pose held = heldPose(style);
    const Pose hurt = hurtHeldPose(style);
    // Any blow other than 1 builds the second knee.
    if (blow == 1) {
        // A knee in the stomach lifts the body off its feet and folds it round the knee.
        Pose folded = posed(held, {{J::Spine, {58, 0, 0}},
                                   {J::Chest, {20, 0, 0}},
                                   {J::Head, {15, 0, 0}},
                                   {J::UpperArmL, {-45, -30, 10}},
                                   {J::LowerArmL, {-100, 0, 0}},
                                   {J::UpperArmR, {-45, 30, -10}},
                                   {J::LowerArmR, {-100, 0, 0}},
                                   {J::UpperLegL, {-35, 0, 4}},
                                   {J::LowerLegL, {60, 0, 0}},
                                   {J::UpperLegR, {-25, 0, -4}},
                                   {J::LowerLegR, {55, 0, 0}},
                                   {J::FootL, {25, 0, 0}},
                                   {J::FootR, {25, 0, 0}}});
        folded = lowered(folded, 0.1f, -0.05f);
        // Folded by 0.09 seconds and kept so until 0.225, then settling in the hurt pose instead
        // of the held one, because the controller goes on to GrabHeldHurt.
        return clipOfPoses(kGrabHitState, 0.5f,
                           {poseAt(0, held), poseAt(0.18f, folded, Ease::Linear),
                            poseAt(0.45f, folded), poseAt(1, hurt)});
    }
    // A knee in the face snaps the head back and buckles the knees.
    Pose snapped = posed(hurt, {{J::Spine, {5, 0, -6}},
                                {J::Chest, {-12, 0, 0}},
                                {J::Neck, {-15, 0, 0}},
                                {J::Head, {-40, 15, 0}},
                                {J::UpperArmL, {-20, 0, 55}},
                                {J::LowerArmL, {-20, 0, 0}},
                                {J::UpperArmR, {-10, 0, -50}},
                                {J::LowerArmR, {-25, 0, 0}},
                                {J::UpperLegL, {-40, 0, 4}},
                                {J::LowerLegL, {75, 0, 0}},
                                {J::UpperLegR, {-30, 0, -4}},
                                {J::LowerLegR, {70, 0, 0}}});
    snapped = lowered(snapped, -0.12f, -0.08f);
    // Begins and ends hurt, as the controller plays this knee from the hurt hold or out of the
    // first knee.
    return clipOfPoses(kGrabHit2State, 0.55f,
                       {poseAt(0, hurt), poseAt(0.16f, snapped, Ease::Linear),
                        poseAt(0.45f, snapped), poseAt(1, hurt)});
}

engine::ClipPtr buildWallDodgeClip(FightStyle style) {
    // Ducked under the guard, quick crossing steps past the fighter, eyes on them.
    Pose base = lowered(posed(stancePose(style), {{J::Spine, {22, 0, 0}},
                                                  {J::Head, {-12, -35, 0}},
                                                  {J::UpperArmL, {-70, 30, 10}},
                                                  {J::LowerArmL, {-120, 0, 0}},
                                                  {J::UpperArmR, {-65, 30, -12}},
                                                  {J::LowerArmR, {-125, 0, 0}}}),
                        -0.12f);
    // The sign of lead picks the leg in front. At 1 the left thigh swings to -65 while the right
    // trails at 15 with its knee bent to 80; at -1 the right leads at -35 and the left knee bends
    // to 85. The max terms give the extra knee bend to the trailing leg alone.
    auto step = [&](float lead) {
        Pose p = base;
        p[J::UpperLegL] = {-40 - 25 * lead, 0, 6};
        p[J::LowerLegL] = {55 + 30 * std::max(0.0f, -lead), 0, 0};
        p[J::UpperLegR] = {-10 + 25 * lead, 0, -6};
        p[J::LowerLegR] = {50 + 30 * std::max(0.0f, lead), 0, 0};
        p[J::Chest] = {8, 10 * lead, 0};
        return p;
    };
    // Between two steps the legs pass each other and the body rises slightly, which gives the run
    // its bounce.
    Pose up = step(0);
    up.hipsOffset.y += 0.04f;
    std::vector<PoseKey> keys = {poseAt(0, stancePose(style)), poseAt(0.08f, step(1))};
    // Three quick strides, then straightening up into the guard.
    for (int i = 0; i < 3; ++i) {
        // A pass spans 0.26 of the clip and ends on the step(1) pose the next one starts from.
        // Passes begin at 0.08, 0.34 and 0.60 and the last ends at 0.86, leaving 0.14 to
        // straighten up; a new count or span must still end before the closing key at 1.
        const float at = 0.08f + 0.26f * static_cast<float>(i);
        keys.push_back(poseAt(at + 0.065f, up, Ease::Linear));
        keys.push_back(poseAt(at + 0.13f, step(-1)));
        keys.push_back(poseAt(at + 0.195f, up, Ease::Linear));
        keys.push_back(poseAt(at + 0.26f, step(1)));
    }
    keys.push_back(poseAt(1, stancePose(style)));
    return clipOfPoses(kMoveWallState, kWallDodgeSeconds, keys);
}

engine::ClipPtr buildThrowClip(FightStyle style, float seconds) {
    const Pose s = stancePose(style);
    Pose windUp = s;
    windUp[J::Chest] = {-8, 25, 0};
    windUp[J::UpperArmR] = {-150, 0, -25};
    windUp[J::LowerArmR] = {-80, 0, 0};
    // Starts from the stance again, so nothing of the wind-up carries over into the release.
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
    // Uses the same constant as the release key, so the hit test stays with the outstretched arm;
    // a 0.6 second throw raises it at 0.27.
    clip.event(kThrowReleaseAt * seconds, UnitAnimator::Op::Check4Hit);
    return clip.build();
}
