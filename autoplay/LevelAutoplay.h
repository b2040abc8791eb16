#pragma once
// Plays a level by itself, through the inputs a player raises: it taps the start panel (or
// takes over a level already started), then
// fights each enemy the waves send with the fight autoplay until the level controller ends
// the level. The move driver picks the blows beyond the fight's chains and the powers, so
// that every move is shown in the level; the store shopping buys the power kills and medic
// kits it needs in the level's store with the coins it has, and mends the fighter when low.
// Its account is one line: "level 3: won after 84 s, 9 enemies down" ("still playing" when
// the run was stopped before the level ended), then the moves it landed
// ("moves: punch 31, kick 12, ..."). A lost
// level also writes why into the log: the fighter's last hit points and who was still
// standing.
#include <string>

#include "autoplay/MoveDriver.h"
#include "autoplay/StoreShopping.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FightAutoplay;
class MoveTally;

class LevelAutoplay : public engine::Component {
    KE_COMPONENT(LevelAutoplay, engine::Component)

  public:
    static void bindOperations(engine::Operations<LevelAutoplay>& ops) {
        ops.field<&LevelAutoplay::finished_>("finished");
    }

    int levelNumber = 1;
    float tapAfter = 1.0f;    // real seconds behind the start panel, as a player looks first
    float giveUpAfter = 900;  // game seconds of play before the run is called off

    void update() override;

    bool finished() const { return finished_; }
    std::string summary() const;
    // "moves: punch 31, kick 12, ...": every kind of move, with what of it landed.
    std::string movesLine() const;

  private:
    void tapStartPanel();
    bool levelAlreadyStarted() const;
    void takeOver(const char* how);
    void keepFighting();
    void walkOnWhilePointed();
    void finish();
    void explainLoss() const;

    engine::Ref<FightAutoplay> fight;
    engine::Ref<MoveTally> tally;
    MoveDriver moves;
    StoreShopping shopping;
    double openedAt = -1.0;
    double startedAt = -1.0;  // game time of the tap
    double endedAt = -1.0;
    bool tapped = false;
    bool won = false;
    bool timedOut = false;
    bool finished_ = false;
    bool walkingOn = false;  // the stick is pushed down the street
};
