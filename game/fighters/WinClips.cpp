/*
 * Builds the two clips of a win from hand-set joint angles. Each style has a flourish function,
 * which returns a length, pose keys and sound cues, and a hold function, which returns only the
 * keys of a loop. Poses are layered: a stance or square stance comes first, then changes to named
 * joints, then often a shift of the hips. buildWinClip turns the flourish into a clip with weapon,
 * voice and sound events, while buildWinLoopClip hands the hold's keys to a looping clip. The last
 * pose of a flourish and the first of its hold come from the same helper, so the two clips meet
 * closely.
 */
#include "game/fighters/WinClips.h"

#include <string>

#include "combat/UnitAnimator.h"
#include "combat/weapon_equip.h"
#include "engine/animation/ClipBuilder.h"
#include "level/WaveNames.h"

namespace {

using J = Joint;
using engine::Ease;

// Both the keys and the sounds are placed by fractions from 0 to 1, and buildWinClip multiplies
// the sounds by the length to get seconds. Changing the length therefore stretches the whole
// flourish without retiming its parts. The sound names are string literals, so the bare pointers
// stay valid.
struct Celebration {
    float length = 1.0f;
    std::vector<PoseKey> keys;
    // Sounds the flourish makes, at fractions of its length.
    std::vector<std::pair<float, const char*>> sounds;
};

// Square to the crowd: hips and head turned front, feet planted a little wider.
Pose squareStance(FightStyle style, float width) {
    // Joints not set below, such as the arms and spine, keep the style's own stance until a caller
    // poses them. The legs open by the same angle with opposite signs: a width of 14 gives 14 on
    // the left and -14 on the right.
    Pose p = stancePose(style);
    p[J::Hips] = {0, 0, 0};
    p[J::Chest] = {0, 0, 0};
    p[J::Head] = {0, 0, 0};
    p[J::UpperLegL] = {-6, 0, width};
    p[J::LowerLegL] = {10, 0, 0};
    p[J::FootL] = {-4, 0, 0};
    p[J::UpperLegR] = {-6, 0, -width};
    p[J::LowerLegR] = {10, 0, 0};
    p[J::FootR] = {-4, 0, 0};
    return p;
}

// The right fist straight up, the left on the hip, chin raised.
Pose kickboxerFistUp() {
    // Both the flourish's last key and the loop's first use this pose, so an edit here moves both
    // ends of the join together.
    return lowered(posed(squareStance(FightStyle::Kickboxer, 8), {{J::Spine, {-8, 0, 0}},
                                                                  {J::Chest, {-6, 0, 0}},
                                                                  {J::Head, {-22, 0, 0}},
                                                                  {J::UpperArmR, {-172, 0, -8}},
                                                                  {J::LowerArmR, {-6, 0, 0}},
                                                                  {J::UpperArmL, {-15, 0, 28}},
                                                                  {J::LowerArmL, {-50, 0, 0}}}),
                   0.04f);
}

// A high roundhouse at the sky, set down, and the right fist punched straight up.
Celebration kickboxerFlourish() {
    const FightStyle style = FightStyle::Kickboxer;
    const Pose s = stancePose(style);
    const Pose square = squareStance(style, 8);
    // The raised, folded leg serves twice, before the kick and after it, so the foot comes back
    // the way it went. The kick is built on top of this pose and keeps its turned hips and its
    // standing leg.
    const Pose chamber = lowered(posed(s, {{J::Hips, {0, -40, 0}},
                                           {J::UpperLegR, {-100, 0, -10}},
                                           {J::LowerLegR, {115, 0, 0}},
                                           {J::UpperLegL, {-10, 0, 4}},
                                           {J::LowerLegL, {12, 0, 0}}}),
                                 0.03f);
    const Pose kick = lowered(posed(chamber, {{J::Spine, {-18, 0, 10}},
                                              {J::Head, {-10, 30, 0}},
                                              {J::UpperLegR, {-140, 0, -25}},
                                              {J::LowerLegR, {4, 0, 0}},
                                              {J::FootR, {-30, 0, 0}},
                                              {J::UpperArmL, {-30, 0, 70}},
                                              {J::LowerArmL, {-40, 0, 0}},
                                              {J::UpperArmR, {-10, 0, -55}},
                                              {J::LowerArmR, {-30, 0, 0}}}),
                              0.06f);
    // The hips sink by 0.14 while both knees fold by 45 degrees. The two belong together: changing
    // one alone would shift the feet against the floor.
    const Pose gather = lowered(posed(square, {{J::Spine, {16, 0, 0}},
                                               {J::Head, {10, 0, 0}},
                                               {J::UpperArmR, {15, 0, -20}},
                                               {J::LowerArmR, {-110, 0, 0}},
                                               {J::UpperArmL, {-40, 0, 20}},
                                               {J::LowerArmL, {-110, 0, 0}},
                                               {J::UpperLegL, {-30, 0, 8}},
                                               {J::LowerLegL, {45, 0, 0}},
                                               {J::UpperLegR, {-30, 0, -8}},
                                               {J::LowerLegR, {45, 0, 0}}}),
                                -0.14f);
    const Pose fistUp = kickboxerFistUp();
    // The kick has two keys, at 0.26 and 0.36, which hold it in the air for 0.1 of 1.6 seconds, or
    // 0.16 seconds. The fist is held in the same way from 0.84 to the end. Each swing sounds while
    // the limb is still on its way: the first at 0.32 seconds, before the kick is reached at
    // 0.416.
    return {1.6f,
            {poseAt(0, s), poseAt(0.14f, chamber), poseAt(0.26f, kick, Ease::Linear),
             poseAt(0.36f, kick), poseAt(0.48f, chamber), poseAt(0.6f, square),
             poseAt(0.72f, gather), poseAt(0.84f, fistUp, Ease::Linear), poseAt(1, fistUp)},
            {{0.2f, "Swing"}, {0.76f, "Swing"}}};
}

// The fist held high and pumped, a nod with each pump.
std::vector<PoseKey> kickboxerHold() {
    const Pose up = kickboxerFistUp();
    const Pose pump = lowered(posed(up, {{J::Spine, {2, 0, 0}},
                                         {J::Head, {-8, 10, 0}},
                                         {J::UpperArmR, {-150, 0, -18}},
                                         {J::LowerArmR, {-75, 0, 0}},
                                         {J::UpperLegL, {-14, 0, 8}},
                                         {J::LowerLegL, {22, 0, 0}},
                                         {J::UpperLegR, {-14, 0, -8}},
                                         {J::LowerLegR, {22, 0, 0}}}),
                              -0.03f);
    // In a loop of 0.9 seconds the fist is down at 0.27, up again at 0.54 and then rests for 0.36
    // seconds. The first and last keys are the same pose, so the loop wraps without a jump.
    return {poseAt(0, up), poseAt(0.3f, pump), poseAt(0.6f, up, Ease::Linear), poseAt(1, up)};
}

// Both gloves high in a V, up on the toes, the head back and turned by `look` degrees.
Pose boxerGlovesUp(const Pose& square, float look) {
    // The feet tip by 25 degrees as the body lifts by 0.06, which together put the boxer on his
    // toes. Poses built on this one have to set the feet back if they are to stand flat.
    return lowered(posed(square, {{J::Spine, {-10, 0, 0}},
                                  {J::Chest, {-8, 0, 0}},
                                  {J::Head, {-28, look, 0}},
                                  {J::UpperArmL, {-160, 0, 32}},
                                  {J::LowerArmL, {-20, 0, 0}},
                                  {J::UpperArmR, {-160, 0, -32}},
                                  {J::LowerArmR, {-20, 0, 0}},
                                  {J::FootL, {25, 0, 0}},
                                  {J::FootR, {25, 0, 0}}}),
                   0.06f);
}

// A dip, a left and a right uppercut at the sky, both gloves up.
Celebration boxerFlourish() {
    const FightStyle style = FightStyle::Boxer;
    const Pose s = stancePose(style);
    const Pose square = squareStance(style, 6);
    const Pose dip = lowered(posed(s, {{J::Spine, {20, 0, 0}},
                                       {J::UpperLegL, {-40, 0, 4}},
                                       {J::LowerLegL, {55, 0, 0}},
                                       {J::UpperLegR, {-10, 0, -4}},
                                       {J::LowerLegR, {50, 0, 0}}}),
                             -0.12f);
    const Pose leftUp = lowered(posed(square, {{J::Hips, {0, 20, 0}},
                                               {J::Spine, {-10, 0, -6}},
                                               {J::Head, {-25, -10, 0}},
                                               {J::UpperArmL, {-165, 0, 12}},
                                               {J::LowerArmL, {-15, 0, 0}},
                                               {J::UpperArmR, {-40, 20, -14}},
                                               {J::LowerArmR, {-125, 0, 0}}}),
                                0.05f);
    const Pose rightUp = lowered(posed(square, {{J::Hips, {0, -20, 0}},
                                                {J::Spine, {-10, 0, 6}},
                                                {J::Head, {-25, 10, 0}},
                                                {J::UpperArmR, {-165, 0, -12}},
                                                {J::LowerArmR, {-15, 0, 0}},
                                                {J::UpperArmL, {-40, 20, 14}},
                                                {J::LowerArmL, {-125, 0, 0}}}),
                                 0.05f);
    const Pose victory = boxerGlovesUp(square, 0);
    // The dip is used again between the punches to load the second one. At 1.3 seconds the swings
    // fall at about 0.34 and 0.7, shortly before the arms reach full height at about 0.42 and
    // 0.78. The gloves then stay up from 0.88 to the end.
    return {1.3f,
            {poseAt(0, s), poseAt(0.16f, dip), poseAt(0.32f, leftUp, Ease::Linear),
             poseAt(0.44f, dip), poseAt(0.6f, rightUp, Ease::Linear), poseAt(0.72f, square),
             poseAt(0.88f, victory, Ease::Linear), poseAt(1, victory)},
            {{0.26f, "Swing"}, {0.54f, "Swing"}}};
}

// Bouncing on the toes with both gloves raised, the head rolling with the cheers.
std::vector<PoseKey> boxerHold() {
    const Pose high = boxerGlovesUp(squareStance(FightStyle::Boxer, 6), 12);
    // Built on the raised pose, so the feet are set back to zero here; otherwise the boxer would
    // stay on tiptoe at the bottom of the bounce. The head turns from 12 to -12 degrees, which
    // makes it roll once per bounce.
    const Pose low = lowered(posed(high, {{J::Head, {-18, -12, 0}},
                                          {J::UpperArmL, {-150, 0, 40}},
                                          {J::LowerArmL, {-35, 0, 0}},
                                          {J::UpperArmR, {-150, 0, -40}},
                                          {J::LowerArmR, {-35, 0, 0}},
                                          {J::UpperLegL, {-16, 0, 6}},
                                          {J::LowerLegL, {26, 0, 0}},
                                          {J::UpperLegR, {-16, 0, -6}},
                                          {J::LowerLegR, {26, 0, 0}},
                                          {J::FootL, {0, 0, 0}},
                                          {J::FootR, {0, 0, 0}}}),
                             -0.06f);
    return {poseAt(0, high), poseAt(0.5f, low), poseAt(1, high)};
}

// Arms out to the sides, elbows up: the forearms stand upright beside the head.
Pose doubleBiceps(const Pose& base, float squeeze) {
    // The squeeze only bends the elbows further: 20 gives -120 degrees and 35 gives -135. Hips and
    // legs come from the base, so the caller decides how the fighter stands.
    return posed(base, {{J::Spine, {-6, 0, 0}},
                        {J::Chest, {-12, 0, 0}},
                        {J::Head, {-30, 0, 0}},
                        {J::UpperArmL, {-90, 0, 85}},
                        {J::LowerArmL, {-100 - squeeze, 0, 0}},
                        {J::UpperArmR, {-90, 0, -85}},
                        {J::LowerArmR, {-100 - squeeze, 0, 0}}});
}

// A stomp, three blows on the chest, the arms flung wide and a double-biceps flex.
Celebration brawlerFlourish() {
    const FightStyle style = FightStyle::Brawler;
    const Pose s = stancePose(style);
    const Pose wide = lowered(squareStance(style, 14), -0.05f);
    const Pose kneeUp = lowered(posed(s, {{J::Hips, {0, 0, 0}},
                                          {J::UpperLegL, {-75, 0, 10}},
                                          {J::LowerLegL, {80, 0, 0}},
                                          {J::UpperArmL, {-30, 0, 45}},
                                          {J::UpperArmR, {-30, 0, -45}}}),
                                0.02f);
    const Pose stomp = lowered(posed(wide, {{J::Spine, {18, 0, 0}},
                                            {J::UpperArmL, {-20, 0, 40}},
                                            {J::LowerArmL, {-60, 0, 0}},
                                            {J::UpperArmR, {-20, 0, -40}},
                                            {J::LowerArmR, {-60, 0, 0}},
                                            {J::UpperLegL, {-35, 0, 14}},
                                            {J::LowerLegL, {45, 0, 0}},
                                            {J::UpperLegR, {-35, 0, -14}},
                                            {J::LowerLegR, {45, 0, 0}}}),
                               -0.12f);
    // A fist pulled in against the middle of the chest, the other held back to strike.
    auto pound = [&](bool right) {
        const J upper = right ? J::UpperArmR : J::UpperArmL;
        const J lower = right ? J::LowerArmR : J::LowerArmL;
        const J otherUpper = right ? J::UpperArmL : J::UpperArmR;
        const J otherLower = right ? J::LowerArmL : J::LowerArmR;
        // The sign mirrors one set of angles for both arms. For the right fist it is -1, so the
        // chest turns by -8 and the striking arm gets 35 and -10; for the left it is 1, giving 8,
        // -35 and 10. The idle arm takes the opposite sign, so it swings out on its own side: 35
        // for the left arm, -35 for the right.
        const float side = right ? -1.0f : 1.0f;
        return posed(wide, {{J::Spine, {-6, 0, 0}},
                            {J::Chest, {-10, 8 * side, 0}},
                            {J::Head, {-20, 0, 0}},
                            {upper, {-55, -35 * side, 10 * side}},
                            {lower, {-130, 0, 0}},
                            {otherUpper, {-30, 0, 35 * side * -1}},
                            {otherLower, {-90, 0, 0}}});
    };
    const Pose spread = posed(wide, {{J::Chest, {-14, 0, 0}},
                                     {J::Head, {-35, 0, 0}},
                                     {J::UpperArmL, {-10, 0, 95}},
                                     {J::LowerArmL, {-10, 0, 0}},
                                     {J::UpperArmR, {-10, 0, -95}},
                                     {J::LowerArmR, {-10, 0, 0}}});
    // Unlike the swings of the other styles, these sounds mark contact, so each shares its
    // fraction with the key of the stomp or blow. At 1.8 seconds the stomp lands at 0.324 and the
    // blows at 0.648, 0.756 and 0.9. Moving one of those keys means moving its sound as well.
    return {1.8f,
            {poseAt(0, s), poseAt(0.1f, kneeUp), poseAt(0.18f, stomp, Ease::Linear),
             poseAt(0.28f, wide), poseAt(0.36f, pound(true), Ease::Linear),
             poseAt(0.42f, pound(false), Ease::Linear), poseAt(0.5f, pound(true), Ease::Linear),
             poseAt(0.64f, spread), poseAt(0.84f, doubleBiceps(wide, 20), Ease::Linear),
             poseAt(1, doubleBiceps(wide, 20))},
            {{0.18f, "FootStep"}, {0.36f, "PunchHit"}, {0.42f, "PunchHit"}, {0.5f, "PunchHit"}}};
}

// The flex squeezed and shown to one side of the crowd, then the other.
std::vector<PoseKey> brawlerHold() {
    const Pose wide = lowered(squareStance(FightStyle::Brawler, 14), -0.05f);
    const Pose flex = doubleBiceps(wide, 20);
    // The tighter squeeze, turned hips and small drop set the side poses apart from the neutral
    // flex, which comes back between them and at both ends of the loop.
    Pose left = doubleBiceps(wide, 35);
    left[J::Hips] = {0, 18, 0};
    left[J::Head] = {-22, 10, 0};
    left.hipsOffset.y -= 0.02f;
    // Copied only after the drop has been applied, so both sides sink equally and just the turns
    // of hips and head need replacing.
    Pose right = left;
    right[J::Hips] = {0, -18, 0};
    right[J::Head] = {-22, -10, 0};
    return {poseAt(0, flex), poseAt(0.25f, left), poseAt(0.5f, flex), poseAt(0.75f, right),
            poseAt(1, flex)};
}

Celebration flourishOf(FightStyle style) {
    switch (style) {
        case FightStyle::Boxer:
            return boxerFlourish();
        case FightStyle::Brawler:
            return brawlerFlourish();
        case FightStyle::Kickboxer:
            break;
    }
    // The kickboxer's case breaks out to here, so a value outside the enum also gets a flourish.
    // With no default label, compilers that check switches can still point out a style added
    // later.
    return kickboxerFlourish();
}

}  // namespace

engine::ClipPtr buildWinClip(FightStyle style) {
    const Celebration c = flourishOf(style);
    engine::ClipBuilder clip(waves::kWonBattle, c.length);
    writePoses(clip, c.length, c.keys);
    // The fighter raises the weapon chosen in the menu for the flourish, calls out the win,
    // and puts the weapon away as the flourish settles into the held pose.
    clip.event(0.05f * c.length, weapon_equip::Op::Show_Weapon);
    clip.event(0.1f * c.length, weapon_equip::Op::Player_Voice_WaveEnd);
    // At 0.95 every style is already in its held last pose, which begins at 0.84 or 0.88, so the
    // weapon does not vanish in the middle of a move. For the kickboxer this is at 1.52 seconds.
    clip.event(0.95f * c.length, weapon_equip::Op::Hide_Weapon);
    // Cues become seconds here: the brawler's 0.5 in a clip of 1.8 seconds fires at 0.9.
    for (const auto& [at, sound] : c.sounds)
        clip.event(at * c.length, UnitAnimator::Op::PlaySFX, engine::Arg(std::string(sound)));
    return clip.build();
}

// Each length sets the tempo of its hold: the boxer bounces once every 0.55 seconds, while the
// brawler takes 1.6 to show both sides. The hold's keys are fractions, so a length can change
// without touching them.
engine::ClipPtr buildWinLoopClip(FightStyle style) {
    switch (style) {
        case FightStyle::Boxer:
            return clipOfPoses(kWinLoopState, 0.55f, boxerHold(), true);
        case FightStyle::Brawler:
            return clipOfPoses(kWinLoopState, 1.6f, brawlerHold(), true);
        case FightStyle::Kickboxer:
            break;
    }
    return clipOfPoses(kWinLoopState, 0.9f, kickboxerHold(), true);
}
