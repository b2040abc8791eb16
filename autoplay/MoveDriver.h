#pragma once
// The level autoplay's hands for the moves beyond the fight's chains: each frame it looks at
// the fight as a player sees it, asks the move choice what to do and makes that move through
// the buttons and keys a player presses, the grab combo's three follow-up presses and the
// power buttons' taps included. While a move is planned the fight autoplay only walks up to
// the enemy and keeps its own blows back.
#include <array>
#include <optional>

#include "autoplay/MoveChoice.h"
#include "autoplay/MoveTally.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class FightAutoplay;
class PlayerCombat;

namespace engine {
class World;
}

class MoveDriver {
  public:
    // Game seconds a held-back enemy is kept for a power before the fight takes it.
    static constexpr double kHoldAtMost = 8.0;
    // Below this share of its hit points the fighter keeps nobody back.
    static constexpr int kHurtPercent = 40;
    // Game seconds a move may wait for its enemy to come in reach, the fighter free to walk up
    // to it, before another is chosen.
    static constexpr double kReachAtMost = 5.0;
    // Game seconds a move may run before the driver looks again.
    static constexpr double kMoveAtMost = 4.0;

    void update(engine::World& world, FightAutoplay& fight, MoveTally& tally);

    // Enemies still to beat in the level, standing or to come, from whichever wave system
    // runs it (the one that counts down waves, or the one walked area by area); without one,
    // the `standing` enemies.
    static int enemiesLeftInLevel(engine::World& world, int standing);

  private:
    bool look(engine::World& world, FightView& view);
    void start(engine::World& world, MoveTally::Kind move);
    void step(engine::World& world);
    void checkPowerLaunched(engine::World& world, MoveTally& tally);

    engine::Ref<PlayerCombat> fighter_;  // reads null once the fighter is gone
    engine::ObjectRef target_;
    engine::ObjectRef heldBack_;  // the enemy kept for a power
    double heldSince_ = 0.0;
    engine::ObjectRef givenUp_;  // kept too long: the fight takes it
    // What missed the present target, each move tried at most kTriesPerEnemy times on it.
    static constexpr int kTriesPerEnemy = 2;
    std::array<int, MoveTally::kKinds> tries_{};
    engine::ObjectRef triedOn_;
    std::optional<MoveTally::Kind> waitingFor_;  // chosen, its enemy not in reach yet
    double waitingFree_ = 0.0;  // game seconds of it the fighter was free to walk up
    std::optional<MoveTally::Kind> moving_;
    double movingSince_ = 0.0;
    bool left_idle_ = false;  // the move has started playing
    int grabStep_ = -1;       // the chain step the last press was for
    double grabStepAt_ = 0.0;
    std::optional<MoveTally::Kind> launched_;  // a power tapped, its effect not seen yet
    std::size_t effectsBefore_ = 0;
    double launchedAt_ = 0.0;
};
