/*
 * Pins the decisions of chooseMove and the reaches of inReachFor on hand-built fight views, with
 * no world running. Each row of the table starts from a fresh punkInReach(), changes a few fields
 * and gives the act expected, plus the move when that act is Make. Neighbouring rows often differ
 * by a field or two, and that difference fixes which rule wins, such as when a blow still to show
 * goes before an offered power.
 */
#include <gtest/gtest.h>

#include <string>

#include "autoplay/MoveChoice.h"

namespace {

using Kind = MoveTally::Kind;
using Act = MoveChoice::Act;

// A Punk of 40 hit points standing in reach, the first fighter's blows, nothing shown yet
// but the grab, two enemies still to come after it and a power kill in store.
FightView punkInReach() {
    FightView v;
    // Indexed by Kind, in the order the tally lists its moves: Grab does 4, GrabCombo 33,
    // MagicKick 30, RunningKick 18. The last two entries, Fire and Meteor, are 0. Many expected
    // moves below follow from these numbers set against targetHp, so changing one can change the
    // answer of several rows.
    v.damage = {6, 7, 16, 4, 33, 30, 14, 18, 18, 0, 0};
    v.hasTarget = true;
    v.targetHp = 40;
    v.targetAhead = 1.0f;
    v.targetLane = 0.1f;
    v.near = 1;
    // Counts the target itself, so 1 means that it is the last enemy of the level.
    v.leftInLevel = 3;
    v.powerKills = 2;
    v.landed[MoveTally::Grab] = 1;
    return v;
}

// Marks moves as already landed once. It only sets counts, so a row that wants one blow still to
// show calls this first and then puts that count back to 0.
void show(FightView& v, std::initializer_list<Kind> kinds) {
    for (Kind k : kinds)
        v.landed[k] = 1;
}

// Every kind but Fire and Meteor, the two powers that depend on being offered. PowerStrike belongs
// here although it also needs a power kill in store.
constexpr std::initializer_list<Kind> kAllBlows = {
    MoveTally::Punch,        MoveTally::Kick,        MoveTally::Boxing,
    MoveTally::Grab,         MoveTally::GrabCombo,   MoveTally::MagicKick,
    MoveTally::RunningPunch, MoveTally::RunningKick, MoveTally::PowerStrike};

struct ChoiceCase {
    const char* name;
    void (*set)(FightView&);
    Act act;
    // Left at its default in rows that expect Hold or FightOn, where the move is not compared.
    Kind move = MoveTally::Punch;
};

TEST(MoveChoice, FitsEachMoveToItsMoment) {
    // With 40 hit points, GrabCombo's 33 leaves 7, so the strongest blow goes first. At 20,
    // GrabCombo and MagicKick would both finish the enemy, and RunningKick's 18 leaves 2.
    const ChoiceCase cases[] = {
        {"the strongest blow that leaves the enemy standing goes first", [](FightView&) {},
         Act::Make, MoveTally::GrabCombo},
        {"a blow that would finish it waits for a weaker one",
         [](FightView& v) { v.targetHp = 20; }, Act::Make, MoveTally::RunningKick},
        {"a lone enemy far off draws the power strike", [](FightView& v) { v.targetAhead = 6.0f; },
         Act::Make, MoveTally::PowerStrike},
        {"one far behind the fighter too", [](FightView& v) { v.targetAhead = -4.0f; }, Act::Make,
         MoveTally::PowerStrike},
        {"without a power kill in store there is no power strike",
         [](FightView& v) {
             v.targetAhead = 6.0f;
             v.powerKills = 0;
             // Makes the answer differ from the row for a distant enemy in a second way: with no
             // power strike to make, the choice falls back to the strongest blow that leaves 20
             // hit points standing, again RunningKick.
             v.targetHp = 20;
         },
         Act::Make, MoveTally::RunningKick},
        {"nor at an enemy off the screen",
         [](FightView& v) {
             v.targetAhead = 6.0f;
             v.targetOnScreen = false;
         },
         Act::Make, MoveTally::GrabCombo},
        {"the last blow to show missed this one: the fight takes it, the powers wait",
         [](FightView& v) {
             show(v, kAllBlows);
             // One blow is still to show, but it has missed this enemy. That alone keeps both
             // offered powers back, so the answer is FightOn rather than Meteor.
             v.landed[MoveTally::Boxing] = 0;
             v.missed[MoveTally::Boxing] = true;
             v.near = 2;
             v.fireOffered = v.meteorOffered = true;
         },
         Act::FightOn},
        {"a move that missed this enemy is left for another",
         [](FightView& v) { v.missed[MoveTally::GrabCombo] = true; }, Act::Make,
         MoveTally::MagicKick},
        {"a crowd close round a hurt fighter gets the fire storm",
         [](FightView& v) {
             v.near = 2;
             v.fireOffered = true;
             // The hurt fighter is what tips this row: the next one has the same crowd and the
             // same offer without it, and the blows go on.
             v.fighterHurt = true;
         },
         Act::Make, MoveTally::Fire},
        {"a crowd round a fighter in shape is kept for the blows",
         [](FightView& v) {
             v.near = 2;
             v.fireOffered = true;
         },
         Act::Make, MoveTally::GrabCombo},
        {"the fire storm not offered, the blows go on",
         [](FightView& v) {
             v.near = 2;
             v.fighterHurt = true;
         },
         Act::Make, MoveTally::GrabCombo},
        {"the grab opens on the enemy it meets",
         [](FightView& v) { v.landed[MoveTally::Grab] = 0; }, Act::Make, MoveTally::Grab},
        {"but not on one it would finish",
         [](FightView& v) {
             v.landed[MoveTally::Grab] = 0;
             // Grab does exactly 4, so a blow equal to the hit points left counts as finishing. No
             // unshown blow leaves this enemy standing, and the strongest one is taken.
             v.targetHp = 4;
         },
         Act::Make, MoveTally::GrabCombo},
        {"a far enemy still draws the power strike first",
         [](FightView& v) {
             v.landed[MoveTally::Grab] = 0;
             v.targetAhead = 6.0f;
         },
         Act::Make, MoveTally::PowerStrike},
        {"a fallen enemy is let get up", [](FightView& v) { v.targetStanding = false; }, Act::Hold},
        {"no blow leaves it standing: the strongest still to show finishes it",
         [](FightView& v) {
             // Grab's 4 would leave 1, but it has already landed in the starting view. Each blow
             // still to show does at least 6, so all of them would finish the enemy.
             v.targetHp = 5;
             v.fireOffered = v.meteorOffered = true;
         },
         Act::Make, MoveTally::GrabCombo},
        {"the level's last enemy is finished by a power",
         [](FightView& v) {
             show(v, {MoveTally::GrabCombo});
             v.targetHp = 5;
             // With no enemy to come after this one, the finish is kept for a power that has not
             // been shown, even though weaker blows are still to show.
             v.leftInLevel = 1;
             v.meteorOffered = true;
         },
         Act::Make, MoveTally::Meteor},
        {"the meteors before the fire storm, which would not leave it alone",
         [](FightView& v) {
             show(v, kAllBlows);
             v.leftInLevel = 1;
             v.fireOffered = true;
         },
         Act::Hold},
        {"the meteors waited for in vain, the fire storm",
         [](FightView& v) {
             show(v, kAllBlows);
             v.leftInLevel = 1;
             v.fireOffered = true;
             // A miss by the meteors ends the wait: the same view without this line gives Hold.
             v.missed[MoveTally::Meteor] = true;
         },
         Act::Make, MoveTally::Fire},
        {"and kept for it while the power is not offered",
         [](FightView& v) {
             v.targetHp = 5;
             v.leftInLevel = 1;
         },
         Act::Hold},
        {"the blows all shown, a power is made as soon as it is offered",
         [](FightView& v) {
             show(v, kAllBlows);
             v.meteorOffered = true;
         },
         Act::Make, MoveTally::Meteor},
        {"the blows all shown, a crowd waits for the meteors: the fire storm would burn on into "
         "the waves and could end the level before they fell",
         [](FightView& v) {
             show(v, kAllBlows);
             v.near = 3;
             // Meteor has not landed yet, which is why the crowd is not burned here. Once both
             // powers are shown, the same crowd does get the fire storm, as a later row checks.
             v.fireOffered = true;
         },
         Act::FightOn},
        {"and so does the fire storm offered alone",
         [](FightView& v) {
             show(v, kAllBlows);
             v.fireOffered = true;
         },
         Act::FightOn},
        {"the meteors offered fall on the crowd first",
         [](FightView& v) {
             show(v, kAllBlows);
             v.near = 3;
             v.fireOffered = v.meteorOffered = true;
         },
         Act::Make, MoveTally::Meteor},
        {"the meteors missed this crowd: the fight goes on for an enemy they land on alone",
         [](FightView& v) {
             show(v, kAllBlows);
             v.near = 3;
             v.fireOffered = true;
             v.missed[MoveTally::Meteor] = true;
         },
         Act::FightOn},
        {"the blows all shown and no power offered, the fight goes on",
         [](FightView& v) { show(v, kAllBlows); }, Act::FightOn},
        {"everything shown, the fight goes on",
         [](FightView& v) {
             show(v, kAllBlows);
             show(v, {MoveTally::Fire, MoveTally::Meteor});
             v.fireOffered = v.meteorOffered = true;
         },
         Act::FightOn},
        {"everything shown, a crowd still gets the fire storm",
         [](FightView& v) {
             show(v, kAllBlows);
             show(v, {MoveTally::Fire, MoveTally::Meteor});
             v.near = 3;
             v.fireOffered = true;
         },
         Act::Make, MoveTally::Fire},
        {"nobody to fight", [](FightView& v) { v.hasTarget = false; }, Act::FightOn},
    };
    for (const ChoiceCase& c : cases) {
        // Built anew for each row, so the landed and missed marks of one case do not leak into the
        // next.
        FightView v = punkInReach();
        c.set(v);
        const MoveChoice choice = chooseMove(v);
        EXPECT_EQ(choice.act, c.act) << c.name;
        // For the other acts the move carries no meaning, so only the act is checked.
        if (c.act == Act::Make) {
            EXPECT_EQ(choice.move, c.move) << c.name;
        }
    }
}

TEST(MoveChoice, ReachesOfTheMoves) {
    FightView v = punkInReach();
    // Together with 1.4 below, this puts the limit of Grab between the two distances, while Kick
    // still reaches at 1.7.
    v.targetAhead = 1.7f;
    EXPECT_TRUE(inReachFor(MoveTally::Kick, v));
    EXPECT_FALSE(inReachFor(MoveTally::GrabCombo, v));  // beyond an arm's length
    EXPECT_FALSE(inReachFor(MoveTally::Grab, v));
    v.targetAhead = 1.4f;
    EXPECT_TRUE(inReachFor(MoveTally::Grab, v));
    v.targetAhead = -1.0f;  // behind: every blow faces ahead
    EXPECT_FALSE(inReachFor(MoveTally::Punch, v));
    // The power strike and the fire storm do not need the enemy ahead, unlike the punch at the
    // same spot.
    EXPECT_TRUE(inReachFor(MoveTally::PowerStrike, v));
    EXPECT_TRUE(inReachFor(MoveTally::Fire, v));
    v.targetAhead = 1.0f;
    // The distance ahead is back at 1.0, so the lane offset alone puts the enemy out of reach.
    v.targetLane = 1.2f;  // in another lane
    EXPECT_FALSE(inReachFor(MoveTally::Boxing, v));
}

}  // namespace
