#include "autoplay/MoveChoice.h"

#include <cmath>

namespace {

using Kind = MoveTally::Kind;

// The blows, as against the two powers.
constexpr Kind kBlows[] = {MoveTally::Punch,        MoveTally::Kick,        MoveTally::Boxing,
                           MoveTally::Grab,         MoveTally::GrabCombo,   MoveTally::MagicKick,
                           MoveTally::RunningPunch, MoveTally::RunningKick, MoveTally::PowerStrike};

bool landed(const FightView& v, Kind k) {
    return v.landed[k] > 0;
}

// The power strike spends a stored power kill and dashes only at an enemy on the screen.
bool usable(const FightView& v, Kind k) {
    if (v.missed[k]) return false;
    return k != MoveTally::PowerStrike || (v.powerKills > 0 && v.targetOnScreen);
}

// The strongest blow not landed yet that takes off less than `below` (any, when negative).
std::optional<Kind> strongestBlow(const FightView& v, int below) {
    std::optional<Kind> best;
    for (Kind k : kBlows) {
        if (landed(v, k) || !usable(v, k) || (below >= 0 && v.damage[k] >= below)) continue;
        if (!best || v.damage[k] > v.damage[*best]) best = k;
    }
    return best;
}

MoveChoice make(Kind k) {
    return {MoveChoice::Act::Make, k};
}

// The powers still to show on the level's last enemy: the meteors first, as they want it
// alone and the fire storm would not leave it; it is kept while the power is not offered
// (unless the meteors have been waited for in vain).
MoveChoice lastEnemyPowers(const FightView& v) {
    if (!landed(v, MoveTally::Meteor)) {
        if (v.meteorOffered) return make(MoveTally::Meteor);
        if (!v.missed[MoveTally::Meteor]) return {MoveChoice::Act::Hold};
    }
    if (!landed(v, MoveTally::Fire) && v.fireOffered) return make(MoveTally::Fire);
    return {MoveChoice::Act::Hold};
}

}  // namespace

MoveChoice chooseMove(const FightView& v) {
    if (!v.hasTarget) return {};
    const bool fireShown = landed(v, MoveTally::Fire);
    const bool meteorShown = landed(v, MoveTally::Meteor);
    // Shown, or never to be shown (a power strike with none in store); a blow that missed
    // this enemy is still to show on another.
    bool blowsShown = true;
    for (Kind k : kBlows)
        blowsShown =
            blowsShown && (landed(v, k) || (k == MoveTally::PowerStrike && v.powerKills < 1));
    // The fire storm burns whoever the waves send while it lasts, and so may end the level:
    // the meteors fall first, and the fight goes on until they land unless the fighter is hurt
    // (missing a crowd, they may still land on an enemy alone; the level's last is kept for
    // them only so long).
    const bool meteorsFirst = !meteorShown;
    // A crowd round the fighter: the fire storm clears it when the fighter is hurt, and
    // whenever it is back once the blows have been shown (sooner, it would burn the enemies
    // the blows are still to be shown on).
    if (v.fireOffered && v.near >= movereach::kCrowdSize && (v.fighterHurt || blowsShown)) {
        if (!meteorsFirst) return make(MoveTally::Fire);
        if (v.meteorOffered) return make(MoveTally::Meteor);
        if (v.fighterHurt) return make(MoveTally::Fire);  // the level comes before the meteors
    }
    if (blowsShown) {
        // What is left to show are powers: the level's last enemy is kept for them; before
        // it, each is made as soon as it is offered, the meteors first (they want an enemy
        // alone, which the fire storm would not leave).
        if ((!fireShown || !meteorShown) && v.leftInLevel <= 1) return lastEnemyPowers(v);
        if (!meteorShown && v.meteorOffered) return make(MoveTally::Meteor);
        if (!fireShown && v.fireOffered && !meteorsFirst) return make(MoveTally::Fire);
        return {};
    }
    // A lone enemy far off is what the power strike is for.
    if (!landed(v, MoveTally::PowerStrike) && usable(v, MoveTally::PowerStrike) &&
        std::abs(v.targetAhead) > movereach::kFar && v.damage[MoveTally::PowerStrike] < v.targetHp)
        return make(MoveTally::PowerStrike);
    // Blows land on an enemy on its feet; a fallen one gets up first (hitting it on the floor
    // would only spend what the blows still have to show).
    if (!v.targetStanding) return {MoveChoice::Act::Hold};
    // The grab, the lightest of the blows, opens on the enemy it meets: kept for later, it
    // would find the enemies too worn to take it.
    if (!landed(v, MoveTally::Grab) && usable(v, MoveTally::Grab) &&
        v.damage[MoveTally::Grab] < v.targetHp)
        return make(MoveTally::Grab);
    if (std::optional<Kind> blow = strongestBlow(v, v.targetHp)) return make(*blow);
    // No blow left leaves this enemy standing. The level's last is kept for the powers still
    // to show (a power also kills whoever the waves send while it burns); any other enemy is
    // finished by the strongest blow still to show.
    if ((!fireShown || !meteorShown) && v.leftInLevel <= 1) return lastEnemyPowers(v);
    if (std::optional<Kind> blow = strongestBlow(v, -1)) return make(*blow);
    return {};  // what is left missed this enemy: the fight takes it
}

bool inReachFor(MoveTally::Kind move, const FightView& v) {
    switch (move) {
        case MoveTally::Fire:
        case MoveTally::Meteor:
        case MoveTally::PowerStrike:
            return true;
        default:
            break;
    }
    const bool grab = move == MoveTally::Grab || move == MoveTally::GrabCombo;
    const float reach = grab ? movereach::kGrab : movereach::kBlow;
    return v.hasTarget && v.targetStanding && v.targetAhead >= movereach::kNearest &&
           v.targetAhead <= reach && v.targetLane <= movereach::kLane;
}
