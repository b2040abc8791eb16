#pragma once
// Which move the built-in player makes next in a level, from what a player sees on the
// screen: its aim is to show every move once in the level without losing it. A move not yet
// landed comes first; each fits its moment (a grab on the first enemy in arm's reach, a power
// strike at a lone enemy far off, the fire storm at a crowd close by when the fighter is hurt
// or the blows and the meteors have been shown, the meteors at a last enemy alone). The blows that
// leave the enemy standing go first, the strongest that fits under its hit points, so the enemies
// of a short level last for all of them; the powers finish an enemy that no blow left can leave
// standing. Once everything has landed the fight goes on with its chains and the fire storm for
// crowds.
#include <array>
#include <optional>

#include "autoplay/MoveTally.h"

struct FightView {
    std::array<int, MoveTally::kKinds> landed{};  // the level's tally so far
    // What one landing of each move takes off at most (the powers kill, whatever this says).
    std::array<int, MoveTally::kKinds> damage{};
    // Moves tried on this enemy that missed it: left for another enemy.
    std::array<bool, MoveTally::kKinds> missed{};
    bool hasTarget = false;  // a living enemy to fight
    int targetHp = 0;
    float targetAhead = 0.0f;    // along the street on the fighting side (negative: behind)
    float targetLane = 0.0f;     // across the street, either way
    bool targetStanding = true;  // on its feet, not down or getting up
    bool targetOnScreen = true;
    int near = 0;              // living enemies close round the fighter
    int leftInLevel = 0;       // enemies still to beat in the level, this one included
    bool fireOffered = false;  // the power buttons take a tap
    bool meteorOffered = false;
    int powerKills = 0;        // power strikes in store
    bool fighterHurt = false;  // down to a small share of its hit points
};

// The reaches the moves are made from, in metres.
namespace movereach {
inline constexpr float kNearest = 0.4f;  // closer than this, the blow passes the enemy
inline constexpr float kBlow = 1.8f;     // punches, kicks and the rest
inline constexpr float kGrab = 1.5f;     // an arm's length
inline constexpr float kLane = 0.7f;     // across the street
inline constexpr float kFar = 2.5f;      // a power strike is for an enemy beyond this
inline constexpr float kCrowd = 3.5f;    // enemies this close make a crowd
inline constexpr int kCrowdSize = 2;
}  // namespace movereach

// What to do now.
struct MoveChoice {
    enum class Act {
        FightOn,  // no special: the fight's chains go on
        Hold,     // keep the blows back: the enemy is kept for a power not ready yet
        Make,     // make `move` now
    };
    Act act = Act::FightOn;
    MoveTally::Kind move = MoveTally::Punch;
};

MoveChoice chooseMove(const FightView& view);

// Whether the enemy stands where `move` lands on it.
bool inReachFor(MoveTally::Kind move, const FightView& view);
