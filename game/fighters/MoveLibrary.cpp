/*
 * Turns a move name and a fighting style into a MoveShape: a list of timed poses with the moments
 * at which the move strikes. Each builder starts from the stance of the style, or from a shared
 * clinch, and overrides chosen joints, so one set of angles serves different stances. Times are
 * fractions of the move, from 0 to 1, and a strike time has to match the key where the striking
 * pose is reached, so the two are changed together. One table ties names to builders; buildMove
 * looks names up in it and knownMoveNames lists them.
 */
#include "game/fighters/MoveLibrary.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace {

using J = Joint;
using engine::Ease;

// Straight punches: the arm snaps out along the centre line while the hips turn behind it.
MoveShape jab(FightStyle style) {
    const Pose s = stancePose(style);
    // The strike turns from this yaw and the head undoes it: hip - 10 for the hips, -18 for the
    // chest and 20 - hip for the head add up to -8 whatever the stance, so the face stays near the
    // front.
    const float hip = s[J::Hips].y;
    Pose load = posed(s, {{J::UpperArmL, {-40, 25, 12}}, {J::LowerArmL, {-115, 0, 0}}});
    Pose hit = posed(s, {{J::Hips, {0, hip - 10, 0}},
                         {J::Chest, {6, -18, 0}},
                         {J::UpperArmL, {-88, 42, 4}},
                         {J::LowerArmL, {-6, 0, 0}},
                         {J::Head, {-4, -hip + 20, 0}}});
    hit = lowered(hit, -0.02f, 0.04f);
    // The striking pose is keyed twice, at 0.4 and 0.62, which keeps the arm out for a moment;
    // with one key it would start to draw back at once. Many moves below use the same doubled key.
    return {{poseAt(0, s), poseAt(0.15f, load), poseAt(0.4f, hit, Ease::Linear), poseAt(0.62f, hit),
             poseAt(1, s)},
            {0.4f},
            0.15f};
}

// Hips, spine and chest turn 22 + 6 + 12 = 40 degrees into the punch and the head gives back 34,
// so the face stays to the front while the right shoulder comes through.
MoveShape cross(FightStyle style) {
    const Pose s = stancePose(style);
    Pose load = posed(s, {{J::Hips, {0, s[J::Hips].y - 8, 0}}, {J::UpperArmR, {-30, 20, -14}}});
    Pose hit = posed(s, {{J::Hips, {0, 22, 0}},
                         {J::Spine, {8, 6, 0}},
                         {J::Chest, {6, 12, 0}},
                         {J::UpperArmR, {-90, -30, -4}},
                         {J::LowerArmR, {-5, 0, 0}},
                         {J::UpperArmL, {-40, 30, 18}},
                         {J::LowerArmL, {-120, 0, 0}},
                         {J::Head, {-6, -34, 0}},
                         {J::UpperLegR, {18, 0, -4}},
                         {J::FootR, {-25, 0, 0}}});
    hit = lowered(hit, -0.03f, 0.06f);
    return {{poseAt(0, s), poseAt(0.2f, load), poseAt(0.45f, hit, Ease::Linear), poseAt(0.65f, hit),
             poseAt(1, s)},
            {0.45f},
            0.2f};
}

// Hooks: elbow up level with the fist, the whole body turns the arm through.
MoveShape hook(FightStyle style, bool lead) {
    const Pose s = stancePose(style);
    const J upper = lead ? J::UpperArmL : J::UpperArmR;
    const J lower = lead ? J::LowerArmL : J::LowerArmR;
    // Mirrors the move: yaw and roll change sign with the arm, pitch does not. The striking upper
    // arm is {-12, -62, 86} for the lead hand and {-12, 62, -86} for the rear, so one edit serves
    // both hooks.
    const float side = lead ? 1.0f : -1.0f;
    Pose load = posed(s, {{J::Hips, {0, s[J::Hips].y - 15 * side, 0}},
                          {J::Chest, {4, -22 * side, 0}},
                          {upper, {-10, 20 * side, 75 * side}},
                          {lower, {-95, 0, 0}}});
    Pose hit = posed(s, {{J::Hips, {0, 25 * side, 0}},
                         {J::Chest, {6, 30 * side, 0}},
                         {upper, {-12, -62 * side, 86 * side}},
                         {lower, {-88, 0, 0}},
                         {J::Head, {-4, -40 * side, 0}}});
    hit = lowered(hit, -0.04f);
    return {{poseAt(0, s), poseAt(0.22f, load), poseAt(0.5f, hit, Ease::Linear), poseAt(0.68f, hit),
             poseAt(1, s)},
            {0.5f},
            0.25f};
}

// The uppercut dips, then drives up from the legs.
MoveShape uppercut(FightStyle style) {
    const Pose s = stancePose(style);
    Pose dip = lowered(posed(s, {{J::Spine, {16, 10, 0}},
                                 {J::Chest, {10, 12, 0}},
                                 {J::UpperArmR, {-10, 10, -10}},
                                 {J::LowerArmR, {-95, 0, 0}}}),
                       -0.14f);
    // The legs fold along with the lowered hips. The strike below starts from the stance again, so
    // they straighten while the hips go from -0.14 to 0.03, a rise of 0.17.
    dip[J::UpperLegL] = {-34, 0, 4};
    dip[J::LowerLegL] = {45, 0, 0};
    dip[J::UpperLegR] = {6, 0, -4};
    dip[J::LowerLegR] = {42, 0, 0};
    // The elbow keeps its bend of 95 from dip to strike. The fist is carried up by the upper arm,
    // from -10 to -78, and by a trunk that goes from leaning forward to leaning back.
    Pose hit = posed(s, {{J::Hips, {0, 18, 0}},
                         {J::Spine, {-8, 8, 0}},
                         {J::Chest, {-10, 14, 0}},
                         {J::UpperArmR, {-78, -25, -4}},
                         {J::LowerArmR, {-95, 0, 0}},
                         {J::Head, {-2, -30, 0}}});
    hit = lowered(hit, 0.03f);
    return {{poseAt(0, s), poseAt(0.28f, dip), poseAt(0.55f, hit, Ease::Linear), poseAt(0.72f, hit),
             poseAt(1, s)},
            {0.55f},
            0.3f};
}

// The latest strike of the standing punches, at 0.6, after the widest wind-up: hips, spine and
// chest go from -70 to 63 degrees of yaw, a swing of 133. The head turns against them, 45 and then
// -40, to keep the face forward.
MoveShape haymaker(FightStyle style) {
    const Pose s = stancePose(style);
    Pose wind = posed(s, {{J::Hips, {0, -40, 0}},
                          {J::Spine, {-6, -10, 0}},
                          {J::Chest, {-4, -20, 0}},
                          {J::UpperArmR, {30, 0, -70}},
                          {J::LowerArmR, {-70, 0, 0}},
                          {J::Head, {0, 45, 0}}});
    Pose hit = posed(s, {{J::Hips, {0, 35, 0}},
                         {J::Spine, {22, 10, 0}},
                         {J::Chest, {12, 18, 0}},
                         {J::UpperArmR, {-110, -30, -8}},
                         {J::LowerArmR, {-20, 0, 0}},
                         {J::UpperArmL, {-20, 20, 30}},
                         {J::LowerArmL, {-90, 0, 0}},
                         {J::Head, {-20, -40, 0}},
                         {J::UpperLegL, {-30, 0, 4}},
                         {J::LowerLegL, {35, 0, 0}}});
    hit = lowered(hit, -0.08f, 0.1f);
    return {{poseAt(0, s), poseAt(0.3f, wind), poseAt(0.6f, hit, Ease::Linear), poseAt(0.78f, hit),
             poseAt(1, s)},
            {0.6f},
            0.35f};
}

// The strike is built on the dip and not on the stance, so the bent knees and lowered hips last
// through the blow. Built on the stance, the body would rise as the fist goes out.
MoveShape bodyBlow(FightStyle style) {
    const Pose s = stancePose(style);
    Pose dip = lowered(posed(s, {{J::Spine, {18, 0, 0}},
                                 {J::UpperLegL, {-36, 0, 4}},
                                 {J::LowerLegL, {48, 0, 0}},
                                 {J::UpperLegR, {4, 0, -4}},
                                 {J::LowerLegR, {45, 0, 0}}}),
                       -0.15f);
    Pose hit = posed(dip, {{J::Hips, {0, 22, 0}},
                           {J::Chest, {10, 14, 0}},
                           {J::UpperArmR, {-62, -28, -6}},
                           {J::LowerArmR, {-12, 0, 0}},
                           {J::Head, {-20, -30, 0}}});
    return {{poseAt(0, s), poseAt(0.2f, dip), poseAt(0.5f, hit, Ease::Linear), poseAt(0.68f, hit),
             poseAt(1, s)},
            {0.5f},
            0.25f};
}

// The forearm stays folded at -150 from load to strike, so the elbow is what arrives. The turn
// brings it round: hips from -30 to 30, chest from -20 to 28, upper arm from 30 to -55, with its
// roll held at -88 to keep it level.
MoveShape elbow(FightStyle style) {
    const Pose s = stancePose(style);
    Pose load = posed(s, {{J::Hips, {0, -30, 0}},
                          {J::Chest, {0, -20, 0}},
                          {J::UpperArmR, {-10, 30, -88}},
                          {J::LowerArmR, {-150, 0, 0}}});
    Pose hit = posed(s, {{J::Hips, {0, 30, 0}},
                         {J::Chest, {8, 28, 0}},
                         {J::UpperArmR, {-10, -55, -88}},
                         {J::LowerArmR, {-150, 0, 0}},
                         {J::Head, {-4, -45, 0}}});
    hit = lowered(hit, -0.05f, 0.05f);
    return {{poseAt(0, s), poseAt(0.25f, load), poseAt(0.5f, hit, Ease::Linear), poseAt(0.68f, hit),
             poseAt(1, s)},
            {0.5f},
            0.28f};
}

// Kicks.
MoveShape frontKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose chamber = posed(s, {{J::UpperLegL, {-85, 0, 0}},
                             {J::LowerLegL, {100, 0, 0}},
                             {J::Spine, {-8, 0, 0}},
                             {J::UpperLegR, {4, 0, -4}},
                             {J::LowerLegR, {12, 0, 0}}});
    // Built on the chamber, so the supporting leg does not shift. The thigh hardly moves, from -85
    // to -88; the kick is the knee opening from 100 to 4.
    Pose hit = posed(chamber, {{J::UpperLegL, {-88, 0, 0}},
                               {J::LowerLegL, {4, 0, 0}},
                               {J::FootL, {-20, 0, 0}},
                               {J::Spine, {-14, 0, 0}},
                               {J::Chest, {-4, -8, 0}}});
    // The chamber comes back at 0.8 so that the knee folds before the foot goes down, instead of
    // the straight leg dropping from the strike into the stance.
    return {{poseAt(0, s), poseAt(0.22f, chamber), poseAt(0.45f, hit, Ease::Linear),
             poseAt(0.62f, hit), poseAt(0.8f, chamber), poseAt(1, s)},
            {0.45f},
            0.2f};
}

// The thigh is rolled out by just 52 degrees, which keeps the foot low; the roundhouse takes the
// same leg to 108. Chest and head turn back 20 and 30 against the hips' 55, leaving the face 5
// degrees off the front.
MoveShape lowKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose load = posed(
        s, {{J::Hips, {0, 10, 0}}, {J::UpperLegR, {-20, 0, -30}}, {J::LowerLegR, {70, 0, 0}}});
    Pose hit = posed(s, {{J::Hips, {0, 55, 0}},
                         {J::Spine, {0, 0, 10}},
                         {J::Chest, {0, -20, 0}},
                         {J::Head, {0, -30, 0}},
                         {J::UpperLegR, {-25, 0, -52}},
                         {J::LowerLegR, {8, 0, 0}},
                         {J::UpperArmR, {20, 0, -40}},
                         {J::LowerArmR, {-40, 0, 0}}});
    return {{poseAt(0, s), poseAt(0.2f, load), poseAt(0.45f, hit, Ease::Linear), poseAt(0.62f, hit),
             poseAt(1, s)},
            {0.45f},
            0.2f};
}

// At 108 degrees the thigh is past level, 90 being horizontal, which is what makes this the high
// kick of the right leg. The loading pose is used again at 0.82 to fold the knee on the way back.
MoveShape roundhouse(FightStyle style) {
    const Pose s = stancePose(style);
    Pose load = posed(s, {{J::Hips, {0, 30, 0}},
                          {J::UpperLegR, {-30, 0, -55}},
                          {J::LowerLegR, {100, 0, 0}},
                          {J::Spine, {0, 0, 8}}});
    Pose hit = posed(s, {{J::Hips, {0, 75, 0}},
                         {J::Spine, {0, 0, 32}},
                         {J::Chest, {0, -30, 4}},
                         {J::Head, {0, -40, -10}},
                         {J::UpperLegR, {-6, 0, -108}},
                         {J::LowerLegR, {6, 0, 0}},
                         {J::FootR, {-30, 0, 0}},
                         {J::UpperLegL, {-4, 0, 4}},
                         {J::LowerLegL, {10, 0, 0}},
                         {J::UpperArmR, {30, 0, -50}},
                         {J::LowerArmR, {-30, 0, 0}}});
    return {{poseAt(0, s), poseAt(0.25f, load), poseAt(0.5f, hit, Ease::Linear), poseAt(0.66f, hit),
             poseAt(0.82f, load), poseAt(1, s)},
            {0.5f},
            0.25f};
}

// The hips turn the left side to the target, to -70 and then -85, so a thigh rolled out sideways
// by 84 points forward. The head turns 70 the other way to look along the leg.
MoveShape sideKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose chamber = posed(s, {{J::Hips, {0, -70, 0}},
                             {J::UpperLegL, {-70, 0, 30}},
                             {J::LowerLegL, {110, 0, 0}},
                             {J::Head, {0, 60, 0}}});
    Pose hit = posed(s, {{J::Hips, {0, -85, 0}},
                         {J::Spine, {0, 0, -22}},
                         {J::Head, {0, 70, 16}},
                         {J::UpperLegL, {-4, 0, 84}},
                         {J::LowerLegL, {4, 0, 0}},
                         {J::FootL, {-20, 0, 0}},
                         {J::UpperLegR, {-4, 0, -4}},
                         {J::LowerLegR, {10, 0, 0}}});
    return {{poseAt(0, s), poseAt(0.25f, chamber), poseAt(0.5f, hit, Ease::Linear),
             poseAt(0.66f, hit), poseAt(0.82f, chamber), poseAt(1, s)},
            {0.5f},
            0.25f};
}

// A spinning back kick: the back turns to the target, the rear heel drives straight back.
MoveShape spinKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose quarter = posed(s, {{J::Hips, {0, -95, 0}},
                             {J::Head, {0, 60, 0}},
                             {J::UpperLegR, {-20, 0, 0}},
                             {J::LowerLegR, {90, 0, 0}}});
    // At -175 the fighter faces almost fully away, so a thigh pitched back by 82 reaches towards
    // the target. The head's 150 leaves 25 degrees, a look over the shoulder.
    Pose back = posed(s, {{J::Hips, {0, -175, 0}},
                          {J::Spine, {22, 0, 0}},
                          {J::Head, {-10, 150, 0}},
                          {J::UpperLegR, {82, 0, 0}},
                          {J::LowerLegR, {4, 0, 0}},
                          {J::FootR, {30, 0, 0}},
                          {J::UpperLegL, {-8, 0, 0}},
                          {J::LowerLegL, {16, 0, 0}}});
    Pose recover = posed(s, {{J::Hips, {0, -270, 0}}, {J::Head, {0, 0, 0}}});
    // The last key is the stance one full circle on, not the plain stance. With a stance yaw of
    // -30 it stands at -390, the same facing, and the hips go on 120 degrees from -270; a key at
    // -30 would unwind them by 240.
    return {
        {poseAt(0, s), poseAt(0.3f, quarter), poseAt(0.6f, back, Ease::Linear), poseAt(0.74f, back),
         poseAt(0.88f, recover), poseAt(1, posed(s, {{J::Hips, {0, s[J::Hips].y - 360, 0}}}))},
        {0.6f},
        0.35f};
}

// There is no wind-up key: the leg goes from the stance straight to the strike at 0.45. The flag
// picks the leg that folds, while the arms do the same for either side.
MoveShape knee(FightStyle style, bool right) {
    const Pose s = stancePose(style);
    const J ul = right ? J::UpperLegR : J::UpperLegL;
    const J ll = right ? J::LowerLegR : J::LowerLegL;
    Pose hit = posed(s, {{ul, {-105, 0, 0}},
                         {ll, {125, 0, 0}},
                         {J::Spine, {-10, 0, 0}},
                         {J::Chest, {14, 0, 0}},
                         {J::UpperArmL, {-95, 20, 10}},
                         {J::LowerArmL, {-70, 0, 0}},
                         {J::UpperArmR, {-95, -20, -10}},
                         {J::LowerArmR, {-70, 0, 0}}});
    hit = lowered(hit, 0.05f, 0.05f);
    return {{poseAt(0, s), poseAt(0.45f, hit, Ease::Linear), poseAt(0.62f, hit), poseAt(1, s)},
            {0.45f},
            0.2f};
}

// Two-handed weapon swings.
MoveShape flatSwing(FightStyle style) {
    const Pose s = stancePose(style);
    Pose wind = posed(s, {{J::Hips, {0, 50, 0}},
                          {J::Chest, {0, 40, 0}},
                          {J::UpperArmL, {-70, -60, 0}},
                          {J::LowerArmL, {-40, 0, 0}},
                          {J::UpperArmR, {-60, -30, -50}},
                          {J::LowerArmR, {-60, 0, 0}},
                          {J::Head, {0, -60, 0}}});
    Pose hit = posed(s, {{J::Hips, {0, -35, 0}},
                         {J::Chest, {6, -45, 0}},
                         {J::UpperArmL, {-85, 60, 10}},
                         {J::LowerArmL, {-10, 0, 0}},
                         {J::UpperArmR, {-85, 80, -10}},
                         {J::LowerArmR, {-20, 0, 0}},
                         {J::Head, {0, 60, 0}}});
    // The arms keep the striking pose while hips and chest run on from -35 and -45 to -60 each, so
    // the weapon travels past the target instead of stopping at it.
    Pose follow = posed(hit, {{J::Hips, {0, -60, 0}}, {J::Chest, {6, -60, 0}}});
    return {{poseAt(0, s), poseAt(0.3f, wind), poseAt(0.55f, hit, Ease::Linear),
             poseAt(0.7f, follow), poseAt(1, s)},
            {0.55f},
            0.35f};
}

// The upper arms share their pitch and mirror their yaw, -15 and 15, which brings the hands
// together on one handle. They fall from -170, nearly straight up, to -70, while the spine folds
// from -12 to 26 and adds the body's weight.
MoveShape overheadSwing(FightStyle style) {
    const Pose s = stancePose(style);
    Pose raise = posed(s, {{J::Spine, {-12, 0, 0}},
                           {J::Chest, {-8, 0, 0}},
                           {J::UpperArmL, {-170, -15, 0}},
                           {J::LowerArmL, {-40, 0, 0}},
                           {J::UpperArmR, {-170, 15, 0}},
                           {J::LowerArmR, {-40, 0, 0}}});
    Pose hit = lowered(posed(s, {{J::Hips, {0, 0, 0}},
                                 {J::Spine, {26, 0, 0}},
                                 {J::Chest, {12, 0, 0}},
                                 {J::UpperArmL, {-70, -15, 0}},
                                 {J::LowerArmL, {-5, 0, 0}},
                                 {J::UpperArmR, {-70, 15, 0}},
                                 {J::LowerArmR, {-5, 0, 0}},
                                 {J::Head, {-20, 0, 0}},
                                 {J::UpperLegL, {-40, 0, 4}},
                                 {J::LowerLegL, {45, 0, 0}}}),
                       -0.12f, 0.08f);
    return {{poseAt(0, s), poseAt(0.32f, raise), poseAt(0.58f, hit, Ease::Linear),
             poseAt(0.76f, hit), poseAt(1, s)},
            {0.58f},
            0.4f};
}

// Finishing a fighter who is down.
MoveShape groundPunch(FightStyle style) {
    const Pose s = stancePose(style);
    Pose kneel = posed(s, {{J::Hips, {0, 0, 0}},
                           {J::Spine, {40, 0, 0}},
                           {J::Chest, {15, 10, 0}},
                           {J::Head, {-30, 0, 0}},
                           {J::UpperLegL, {-90, 0, 4}},
                           {J::LowerLegL, {95, 0, 0}},
                           {J::UpperLegR, {10, 0, -4}},
                           {J::LowerLegR, {110, 0, 0}},
                           {J::FootR, {40, 0, 0}},
                           {J::UpperArmR, {-130, 0, -10}},
                           {J::LowerArmR, {-90, 0, 0}}});
    // This drop belongs with the kneeling leg angles above; change them together.
    kneel = lowered(kneel, -0.42f);
    // The punch changes just the right arm and the spine. The lowered hips and the legs come from
    // the kneel, so the fighter stays down from 0.3 to 0.72.
    Pose hit =
        posed(kneel,
              {{J::UpperArmR, {-30, -10, -6}}, {J::LowerArmR, {-4, 0, 0}}, {J::Spine, {50, 0, 0}}});
    return {{poseAt(0, s), poseAt(0.3f, kneel), poseAt(0.55f, hit, Ease::Linear),
             poseAt(0.72f, hit), poseAt(1, s)},
            {0.55f},
            0.35f};
}

// The foot comes down by opening the right knee from 95 to 8 while the thigh sinks from -75 to
// -35. The hips drop 0.12 with it, and the standing knee bends to 40 to match.
MoveShape groundKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose lift = posed(s, {{J::UpperLegR, {-75, 0, 0}},
                          {J::LowerLegR, {95, 0, 0}},
                          {J::Spine, {-6, 0, 0}},
                          {J::Head, {-25, 0, 0}}});
    Pose stomp = posed(s, {{J::UpperLegR, {-35, 0, 0}},
                           {J::LowerLegR, {8, 0, 0}},
                           {J::FootR, {10, 0, 0}},
                           {J::Spine, {14, 0, 0}},
                           {J::Head, {-35, 0, 0}},
                           {J::UpperLegL, {-6, 0, 4}},
                           {J::LowerLegL, {40, 0, 0}}});
    stomp = lowered(stomp, -0.12f);
    return {{poseAt(0, s), poseAt(0.3f, lift), poseAt(0.55f, stomp, Ease::Linear),
             poseAt(0.72f, stomp), poseAt(1, s)},
            {0.55f},
            0.3f};
}

// Held in the air until landing ends it.
MoveShape jumpKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose tuck = posed(s, {{J::Hips, {0, -60, 0}},
                          {J::UpperLegL, {-80, 0, 20}},
                          {J::LowerLegL, {120, 0, 0}},
                          {J::UpperLegR, {-60, 0, -10}},
                          {J::LowerLegR, {120, 0, 0}}});
    Pose kick = posed(s, {{J::Hips, {0, -80, 0}},
                          {J::Spine, {0, 0, -18}},
                          {J::Head, {0, 70, 14}},
                          {J::UpperLegL, {-2, 0, 88}},
                          {J::LowerLegL, {0, 0, 0}},
                          {J::FootL, {-20, 0, 0}},
                          {J::UpperLegR, {-50, 0, -10}},
                          {J::LowerLegR, {120, 0, 0}},
                          {J::UpperArmR, {-20, 0, -60}},
                          {J::LowerArmR, {-60, 0, 0}}});
    // The kick is keyed at 0.4 and again at 1 with no return to the stance, so the pose stays
    // frozen to the end. The strike list is empty, and code that reads strike times must cope with
    // that.
    return {{poseAt(0, s), poseAt(0.2f, tuck), poseAt(0.4f, kick, Ease::Linear), poseAt(1, kick)},
            {},
            0.15f};
}

// Both poses between the stances lift the hips, by 0.08 and then 0.05. The trunk pitches forward
// 26 + 8 = 34 degrees at the strike and the head tilts back 28, so the face stays up behind the
// fist.
MoveShape runningPunch(FightStyle style) {
    const Pose s = stancePose(style);
    Pose leap = posed(s, {{J::Spine, {10, 0, 0}},
                          {J::UpperLegR, {-70, 0, 0}},
                          {J::LowerLegR, {90, 0, 0}},
                          {J::UpperLegL, {30, 0, 0}},
                          {J::LowerLegL, {40, 0, 0}},
                          {J::UpperArmR, {10, 10, -20}},
                          {J::LowerArmR, {-110, 0, 0}}});
    leap = lowered(leap, 0.08f);
    Pose hit = posed(s, {{J::Hips, {0, 20, 0}},
                         {J::Spine, {26, 6, 0}},
                         {J::Chest, {8, 12, 0}},
                         {J::Head, {-28, -30, 0}},
                         {J::UpperArmR, {-100, -25, 0}},
                         {J::LowerArmR, {-4, 0, 0}},
                         {J::UpperArmL, {20, 0, 30}},
                         {J::LowerArmL, {-60, 0, 0}},
                         {J::UpperLegL, {40, 0, 0}},
                         {J::LowerLegL, {20, 0, 0}},
                         {J::UpperLegR, {-50, 0, 0}},
                         {J::LowerLegR, {70, 0, 0}}});
    hit = lowered(hit, 0.05f, 0.1f);
    return {{poseAt(0, s), poseAt(0.25f, leap), poseAt(0.5f, hit, Ease::Linear), poseAt(0.7f, hit),
             poseAt(1, s)},
            {0.5f},
            0.2f};
}

// The lift of 0.2 is given once, to the chamber; the strike inherits it, with the bent left leg,
// by building on that pose. The right knee then opens from 120 to 0 as the trunk leans back.
MoveShape runningKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose chamber = posed(s, {{J::Spine, {-6, 0, 0}},
                             {J::UpperLegR, {-95, 0, 0}},
                             {J::LowerLegR, {120, 0, 0}},
                             {J::UpperLegL, {20, 0, 0}},
                             {J::LowerLegL, {50, 0, 0}}});
    chamber = lowered(chamber, 0.2f);
    Pose hit = posed(chamber, {{J::Spine, {-22, 0, 0}},
                               {J::Chest, {-6, 0, 0}},
                               {J::Head, {18, 0, 0}},
                               {J::UpperLegR, {-92, 0, 0}},
                               {J::LowerLegR, {0, 0, 0}},
                               {J::FootR, {-25, 0, 0}},
                               {J::UpperArmL, {-20, 0, 60}},
                               {J::UpperArmR, {-20, 0, -60}}});
    return {{poseAt(0, s), poseAt(0.25f, chamber), poseAt(0.48f, hit, Ease::Linear),
             poseAt(0.68f, hit), poseAt(1, s)},
            {0.48f},
            0.2f};
}

// Grabs: both hands reach, lock behind the head and hold while the knees and the throw land.
Pose clinch(FightStyle style) {
    // The seam between the grab moves: grab ends on this pose, grabKnee starts and ends on it, and
    // grabThrow starts from it. They all take it from here, so for one style they join without a
    // jump; altering it inside a single move would break that.
    return posed(stancePose(style), {{J::Hips, {0, 0, 0}},
                                     {J::Chest, {10, 0, 0}},
                                     {J::Head, {0, 0, 0}},
                                     {J::UpperArmL, {-100, -25, 0}},
                                     {J::LowerArmL, {-70, 0, 0}},
                                     {J::UpperArmR, {-100, 25, 0}},
                                     {J::LowerArmR, {-70, 0, 0}}});
}

// The strike falls on the reach at 0.4, when the hands arrive, and not on the lock at 0.6. The
// move ends in the hold, leaving a knee or the throw to carry on from there.
MoveShape grab(FightStyle style) {
    const Pose s = stancePose(style);
    Pose reach = lowered(posed(s, {{J::Hips, {0, 0, 0}},
                                   {J::Spine, {14, 0, 0}},
                                   {J::UpperArmL, {-88, -12, 0}},
                                   {J::LowerArmL, {-8, 0, 0}},
                                   {J::UpperArmR, {-88, 12, 0}},
                                   {J::LowerArmR, {-8, 0, 0}}}),
                         -0.04f, 0.08f);
    const Pose hold = clinch(style);
    return {{poseAt(0, s), poseAt(0.4f, reach, Ease::Linear), poseAt(0.6f, hold), poseAt(1, hold)},
            {0.4f},
            0.2f};
}

// Starts and ends in the hold, so knees can follow one another or lead into the throw. The arms
// are left as they are and stay locked while the chest bends from 10 to 22 over the knee.
MoveShape grabKnee(FightStyle style, bool right) {
    const Pose hold = clinch(style);
    const J ul = right ? J::UpperLegR : J::UpperLegL;
    const J ll = right ? J::LowerLegR : J::LowerLegL;
    Pose hit = posed(
        hold,
        {{ul, {-110, 0, 0}}, {ll, {130, 0, 0}}, {J::Chest, {22, 0, 0}}, {J::Spine, {-8, 0, 0}}});
    hit = lowered(hit, 0.04f, 0.04f);
    return {
        {poseAt(0, hold), poseAt(0.45f, hit, Ease::Linear), poseAt(0.62f, hit), poseAt(1, hold)},
        {0.45f},
        0.2f};
}

// The one grab move that lets go, which is why its last key is the stance. Hips and chest wind up
// to -60 degrees of yaw and swing round to 115, and the arms leave the clinch on the way.
MoveShape grabThrow(FightStyle style) {
    const Pose hold = clinch(style);
    Pose load = lowered(posed(hold, {{J::Hips, {0, -35, 0}}, {J::Chest, {6, -25, 0}}}), -0.12f);
    Pose thrown = posed(hold, {{J::Hips, {0, 70, 0}},
                               {J::Chest, {16, 45, 0}},
                               {J::UpperArmL, {-80, 70, 20}},
                               {J::LowerArmL, {-20, 0, 0}},
                               {J::UpperArmR, {-60, 50, -30}},
                               {J::LowerArmR, {-30, 0, 0}},
                               {J::Head, {0, -50, 0}}});
    thrown = lowered(thrown, -0.06f);
    return {{poseAt(0, hold), poseAt(0.3f, load), poseAt(0.55f, thrown, Ease::Linear),
             poseAt(0.75f, thrown), poseAt(1, stancePose(style))},
            {0.55f},
            0.35f};
}

// The magic kick: a crouch, a leap forward with a full turn and two kicks, a third on landing.
MoveShape magicKick(FightStyle style) {
    const Pose s = stancePose(style);
    Pose crouch = lowered(posed(s, {{J::Spine, {20, 0, 0}},
                                    {J::UpperLegL, {-50, 0, 4}},
                                    {J::LowerLegL, {80, 0, 0}},
                                    {J::UpperLegR, {-10, 0, -4}},
                                    {J::LowerLegR, {80, 0, 0}},
                                    {J::UpperArmL, {20, 0, 40}},
                                    {J::UpperArmR, {20, 0, -40}}}),
                          -0.25f);
    // Each airborne key is the same kicking pose at another yaw and height, so the turn comes from
    // yaw alone. The hips offset is assigned whole: lift counts from zero, and an offset in the
    // stance is dropped.
    auto airborne = [&](float yaw, float lift) {
        Pose p = posed(s, {{J::Hips, {0, yaw, 0}},
                           {J::Spine, {0, 0, 14}},
                           {J::UpperLegR, {-8, 0, -86}},
                           {J::LowerLegR, {4, 0, 0}},
                           {J::UpperLegL, {-60, 0, 10}},
                           {J::LowerLegL, {110, 0, 0}},
                           {J::UpperArmL, {-10, 0, 80}},
                           {J::LowerArmL, {-20, 0, 0}},
                           {J::UpperArmR, {-10, 0, -80}},
                           {J::LowerArmR, {-20, 0, 0}}});
        p.hipsOffset = {0.0f, lift, 0.0f};
        return p;
    };
    Pose land = lowered(posed(s, {{J::Hips, {0, -360 + s[J::Hips].y, 0}},
                                  {J::UpperLegR, {-88, 0, 0}},
                                  {J::LowerLegR, {2, 0, 0}},
                                  {J::Spine, {-16, 0, 0}}}),
                        0.0f);
    // The hips climb through 0.45 and 0.6 to 0.65, then come down, while yaw runs from -45 to
    // -330. The strikes at 0.38 and 0.56 are half a turn apart, at -90 and -270; the third is the
    // landing at 0.76. The closing stance is turned by -360 as well, since a plain one would
    // unwind the spin.
    return {{poseAt(0, s), poseAt(0.15f, crouch), poseAt(0.28f, airborne(-45, 0.45f)),
             poseAt(0.38f, airborne(-90, 0.6f), Ease::Linear), poseAt(0.46f, airborne(-180, 0.65f)),
             poseAt(0.56f, airborne(-270, 0.6f), Ease::Linear),
             poseAt(0.66f, airborne(-330, 0.35f)), poseAt(0.76f, land, Ease::Linear),
             poseAt(0.86f, land), poseAt(1, posed(s, {{J::Hips, {0, s[J::Hips].y - 360, 0}}}))},
            {0.38f, 0.56f, 0.76f},
            0.2f,
            2.2f};
}

// The magic kick's gathering: a deep crouch, arms swept back, and a rise onto the toes as the
// power fills; the kick itself follows at once.
MoveShape magicKickCharge(FightStyle style) {
    const Pose s = stancePose(style);
    Pose gather = lowered(posed(s, {{J::Spine, {28, 0, 0}},
                                    {J::Chest, {10, 0, 0}},
                                    {J::Head, {-20, 0, 0}},
                                    {J::UpperLegL, {-70, 0, 6}},
                                    {J::LowerLegL, {100, 0, 0}},
                                    {J::UpperLegR, {-20, 0, -6}},
                                    {J::LowerLegR, {95, 0, 0}},
                                    {J::UpperArmL, {50, 0, 60}},
                                    {J::LowerArmL, {-30, 0, 0}},
                                    {J::UpperArmR, {50, 0, -60}},
                                    {J::LowerArmR, {-30, 0, 0}}}),
                          -0.32f);
    // Built on the gathering pose, so the legs keep their bend while the arms sweep from 50 to
    // -150 and the spine comes up from 28 to 6.
    Pose rise = lowered(posed(gather, {{J::Spine, {6, 0, 0}},
                                       {J::Head, {-6, 0, 0}},
                                       {J::UpperArmL, {-150, 0, 30}},
                                       {J::UpperArmR, {-150, 0, -30}}}),
                        0.18f);
    // The crouch is held from 0.35 to 0.7. The move stops at the rise instead of the stance
    // because the kick takes over there, and its strike list is empty because it hits nothing
    // itself.
    return {
        {poseAt(0, s), poseAt(0.35f, gather), poseAt(0.7f, gather), poseAt(1, rise, Ease::Linear)},
        {},
        0.1f};
}

// A pistol shot: the arm comes up to aim, kicks with the recoil and settles.
MoveShape gunShot(FightStyle style) {
    const Pose s = stancePose(style);
    Pose aim = posed(s, {{J::Hips, {0, -40, 0}},
                         {J::Chest, {0, -10, 0}},
                         {J::Head, {0, 45, 0}},
                         {J::UpperArmR, {-90, 40, 0}},
                         {J::LowerArmR, {-2, 0, 0}},
                         {J::UpperArmL, {-70, 10, 20}},
                         {J::LowerArmL, {-60, 0, 0}}});
    // The recoil moves just the right upper arm, up from -90 to -108, and the chest; the other
    // joints hold the aim.
    Pose kick = posed(aim, {{J::UpperArmR, {-108, 40, 0}}, {J::Chest, {-6, -10, 0}}});
    // The shot falls at 0.2, with the arm on aim, and the recoil peaks after it at 0.32. Timed to
    // the recoil key, it would go off with the arm already thrown up.
    return {{poseAt(0, s), poseAt(0.2f, aim, Ease::Linear), poseAt(0.32f, kick), poseAt(0.6f, aim),
             poseAt(1, s)},
            {0.2f},
            0.2f};
}

using Builder = std::function<MoveShape(FightStyle)>;

// Several names share a builder, such as Jab and Box_Jab, so editing a builder changes each move
// listed with it. Names match exactly, capitals included: GrabCombo and GRABCOMBOGRAB are separate
// keys.
const std::map<std::string, Builder, std::less<>>& moves() {
    // Filled once, on the first call, and constant from then on. std::less<> lets find take a
    // string_view without making a std::string. A name entered twice raises no error: the map
    // keeps just one of the two.
    static const std::map<std::string, Builder, std::less<>> table = {
        {"Jab", jab},
        {"Cross", cross},
        {"Hook", [](FightStyle s) { return hook(s, true); }},
        {"RearHook", [](FightStyle s) { return hook(s, false); }},
        {"Uppercut", uppercut},
        {"Haymaker", haymaker},
        {"BodyBlow", bodyBlow},
        {"Elbow", elbow},
        {"LowKick", lowKick},
        {"FrontKick", frontKick},
        {"Roundhouse", roundhouse},
        {"SideKick", sideKick},
        {"SpinKick", spinKick},
        {"KneeStrike", [](FightStyle s) { return knee(s, true); }},
        {"Box_Jab", jab},
        {"Box_Cross", cross},
        {"Box_LeadHook", [](FightStyle s) { return hook(s, true); }},
        {"Box_RearHook", [](FightStyle s) { return hook(s, false); }},
        {"Box_Uppercut", uppercut},
        {"SwordSlash1", flatSwing},
        {"SwordSlash2", overheadSwing},
        {"BatSwing1", flatSwing},
        {"BatSwing2", overheadSwing},
        {"GroundPunch", groundPunch},
        {"GroundKick", groundKick},
        {"JumpKick", jumpKick},
        {"RunningPunch", runningPunch},
        {"RunningKick", runningKick},
        {"GrabCombo", grab},
        {"GRABCOMBOGRAB", grab},
        {"GRABCOMBOHIT1", [](FightStyle s) { return grabKnee(s, true); }},
        {"GRABCOMBOHIT2", [](FightStyle s) { return grabKnee(s, false); }},
        {"GRABCOMBOHIT3KNOCK", grabThrow},
        {"MAGICKICK", magicKick},
        {"MAGICKICK_Charge", magicKickCharge},
        {"GunShot", gunShot},
    };
    return table;
}

}  // namespace

// The names come in the map's order, by character code, so capitals go before small letters:
// GRABCOMBOGRAB precedes GrabCombo. The list is made on first use and the reference stays good
// until the program ends.
const std::vector<std::string>& knownMoveNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, builder] : moves())
            out.push_back(name);
        return out;
    }();
    return names;
}

// An unknown name gives an empty optional, so the caller has to check before using the result. A
// known move is built anew on each call; nothing is cached per style.
std::optional<MoveShape> buildMove(std::string_view name, FightStyle style) {
    auto it = moves().find(name);
    if (it == moves().end()) return std::nullopt;
    return it->second(style);
}
