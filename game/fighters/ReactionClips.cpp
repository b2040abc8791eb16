/*
 * Makes the clips for being hit, knocked down, getting up, dying and picking something up. Each
 * builder copies the stance or the lying pose, overrides some joints and hands the keys to
 * clipOfPoses. The clips are meant to chain: a stage starts at or near the pose where the previous
 * one ended, so the controller's short blends have little to cover. Changing the lying pose
 * therefore affects landing, standing up and death together.
 */
#include "game/fighters/ReactionClips.h"

#include <string>

#include "engine/animation/ClipBuilder.h"

namespace {

using J = Joint;
using engine::Ease;

}  // namespace

engine::ClipPtr buildHitClip(int variant, FightStyle style, float recoverySeconds) {
    const Pose s = stancePose(style);
    Pose hurt = s;
    // Only 1 selects the head shot; any other number gives the body shot, though the clip is still
    // named after the number passed.
    if (variant == 1) {
        // Snapped back at the head.
        hurt[J::Spine] = {-14, 0, 4};
        hurt[J::Chest] = {-10, 10, 0};
        hurt[J::Neck] = {-20, 0, 0};
        hurt[J::Head] = {-25, -15, 8};
        hurt[J::UpperArmL] = {-30, 20, 35};
        hurt[J::UpperArmR] = {-20, 20, -30};
        hurt.hipsOffset += glm::vec3(0, -0.02f, -0.08f);
    } else {
        // Doubled over a body shot.
        hurt[J::Spine] = {24, 0, 0};
        hurt[J::Chest] = {16, -6, 0};
        hurt[J::Head] = {-10, 0, 0};
        hurt[J::UpperArmL] = {-20, 30, 10};
        hurt[J::LowerArmL] = {-110, 0, 0};
        hurt[J::UpperArmR] = {-20, -30, -10};
        hurt[J::LowerArmR] = {-110, 0, 0};
        hurt[J::UpperLegL] = {-30, 0, 4};
        hurt[J::LowerLegL] = {45, 0, 0};
        // Added to the stance's offset, so a boxer's deeper crouch carries over: -0.06 - 0.1 =
        // -0.16.
        hurt.hipsOffset += glm::vec3(0, -0.1f, -0.05f);
    }
    // The pain pose is reached quickly and held before the recovery. With a recovery of 0.4
    // seconds it arrives at 0.08, holds until 0.22 and is back in the stance at 0.4.
    return clipOfPoses("Hit" + std::to_string(variant), recoverySeconds,
                       {{0, s}, {0.2f, hurt, Ease::Linear}, {0.55f, hurt}, {1, s}});
}

engine::ClipPtr buildKnockDownUpClip(FightStyle style) {
    const Pose s = stancePose(style);
    Pose flung = s;
    flung[J::Hips] = {-35, 0, 0};
    flung[J::Spine] = {-20, 0, 0};
    flung[J::Chest] = {-10, 0, 0};
    flung[J::Head] = {-25, 0, 0};
    flung[J::UpperArmL] = {-150, 0, 40};
    flung[J::LowerArmL] = {-20, 0, 0};
    flung[J::UpperArmR] = {-140, 0, -40};
    flung[J::LowerArmR] = {-20, 0, 0};
    flung[J::UpperLegL] = {-50, 0, 8};
    flung[J::LowerLegL] = {40, 0, 0};
    flung[J::UpperLegR] = {-30, 0, -8};
    flung[J::LowerLegR] = {60, 0, 0};
    // Ends flung rather than in the stance, because the next stage follows on a trigger. The hips
    // keep the stance's offset, so the clip itself does not raise the body.
    return clipOfPoses("KnockDown_Up", 0.45f, {{0, s}, {0.4f, flung, Ease::Linear}, {1, flung}});
}

engine::ClipPtr buildKnockDownDownClip(FightStyle style) {
    Pose falling = lyingPose(style);
    // Hips height and pitch lie between the flung and the lying pose: -65 degrees, against -35
    // before and -88 after.
    falling.hipsOffset = {0.0f, -0.45f, -0.2f};
    falling[J::Hips] = {-65, 0, 0};
    falling[J::UpperArmL] = {-120, 0, 50};
    falling[J::UpperArmR] = {-120, 0, -50};
    // Two equal keys hold one still pose; the movement into it comes from the controller's blend.
    return clipOfPoses("KnockDown_Down", 0.35f, {{0, falling}, {1, falling}});
}

engine::ClipPtr buildKnockDownEndClip(FightStyle style) {
    const Pose lying = lyingPose(style);
    Pose bounce = lying;
    // A small rebound from the floor: the hips rise from -0.78 to -0.72 at 0.075 seconds and are
    // down again at 0.2. The rest of the clip lies still, ready for StandUp, which starts from the
    // same pose.
    bounce.hipsOffset.y += 0.06f;
    bounce[J::Head].x += 15;
    return clipOfPoses("KnockDown_End", 0.5f,
                       {{0, lying, Ease::Linear}, {0.15f, bounce}, {0.4f, lying}, {1, lying}});
}

engine::ClipPtr buildStandUpClip(FightStyle style, float standUpSeconds) {
    const Pose s = stancePose(style);
    const Pose lying = lyingPose(style);
    Pose sit = s;
    // Sitting up mostly turns the trunk, from -88 to -20 degrees, while the hips barely leave the
    // floor. The positive upper arm pitch puts the arms behind the body.
    sit.hipsOffset = {0.0f, -0.72f, -0.2f};
    sit[J::Hips] = {-20, 0, 0};
    sit[J::Spine] = {30, 0, 0};
    sit[J::UpperLegL] = {-100, 0, 8};
    sit[J::LowerLegL] = {120, 0, 0};
    sit[J::UpperLegR] = {-70, 0, -8};
    sit[J::LowerLegR] = {60, 0, 0};
    sit[J::UpperArmL] = {20, 0, 20};
    sit[J::LowerArmL] = {0, 0, 0};
    sit[J::UpperArmR] = {25, 0, -20};
    sit[J::LowerArmR] = {0, 0, 0};
    Pose crouch = s;
    // Set outright, not added to the stance, so all styles pass through the same height before
    // rising into their own crouch.
    crouch.hipsOffset = {0.0f, -0.35f, 0.0f};
    crouch[J::Spine] = {35, 0, 0};
    crouch[J::UpperLegL] = {-80, 0, 6};
    crouch[J::LowerLegL] = {120, 0, 0};
    crouch[J::UpperLegR] = {-20, 0, -6};
    crouch[J::LowerLegR] = {110, 0, 0};
    // The hips climb from -0.78 through -0.72 and -0.35 to the stance. Keys are fractions, so a
    // longer stand-up time slows all phases evenly.
    return clipOfPoses("StandUp", standUpSeconds,
                       {{0, lying}, {0.35f, sit}, {0.7f, crouch}, {1, s}});
}

engine::ClipPtr buildDeathClip(FightStyle style) {
    const Pose s = stancePose(style);
    Pose knees = s;
    knees.hipsOffset = {0.0f, -0.4f, 0.0f};
    knees[J::Spine] = {20, 0, 0};
    knees[J::Head] = {30, 0, 0};
    knees[J::UpperLegL] = {-80, 0, 6};
    knees[J::LowerLegL] = {100, 0, 0};
    knees[J::UpperLegR] = {-10, 0, -6};
    knees[J::LowerLegR] = {100, 0, 0};
    knees[J::UpperArmL] = {0, 0, 10};
    knees[J::LowerArmL] = {-10, 0, 0};
    knees[J::UpperArmR] = {0, 0, -10};
    knees[J::LowerArmR] = {-10, 0, 0};
    // The knees give way by 0.42 seconds and the body lies at 0.9. The repeated last pose keeps it
    // still to the end, and the clip never returns to the stance.
    return clipOfPoses("Death", 1.2f,
                       {{0, s}, {0.35f, knees}, {0.75f, lyingPose(style)}, {1, lyingPose(style)}});
}

engine::ClipPtr buildPickupClip(FightStyle style) {
    const Pose s = stancePose(style);
    Pose reach = s;
    reach.hipsOffset = {0.0f, -0.3f, 0.0f};
    // Squares the hips, dropping the stance's turn, so the bend goes straight forward. The left
    // arm is not overridden and stays in the guard.
    reach[J::Hips] = {0, 0, 0};
    reach[J::Spine] = {45, 0, 0};
    reach[J::Chest] = {15, 0, 0};
    reach[J::Head] = {-25, 0, 0};
    reach[J::UpperArmR] = {-40, 0, -5};
    reach[J::LowerArmR] = {-10, 0, 0};
    reach[J::UpperLegL] = {-70, 0, 4};
    reach[J::LowerLegL] = {100, 0, 0};
    reach[J::UpperLegR] = {-10, 0, -4};
    reach[J::LowerLegR] = {90, 0, 0};
    // The hand is down from about 0.19 to 0.27 seconds, then the fighter rises to the stance, from
    // which the controller returns to Idle.
    return clipOfPoses("Pickup", 0.45f, {{0, s}, {0.42f, reach}, {0.6f, reach}, {1, s}});
}
