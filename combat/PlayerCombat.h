#pragma once
// The player fighter's fighting component. For now it holds the four state lists that decide
// which input and which hits the fighter accepts in each state.
#include <algorithm>
#include <vector>

#include "combat/UNITSTATE.h"
#include "engine/core/Component.h"

class PlayerCombat : public engine::Component {
    KE_COMPONENT(PlayerCombat, engine::Component)

  public:
    PlayerCombat();

    static void bindOperations(engine::Operations<PlayerCombat>& ops) {
        ops.bind<&PlayerCombat::Draw_BaseBallBat>("Draw_BaseBallBat");
        ops.bind<&PlayerCombat::Un_Draw_BaseBallBat>("Un_Draw_BaseBallBat");
    }

    void start() override;

    // The control panel's bat switch calls these; the bat is shown by the level type instead.
    void Draw_BaseBallBat() {}
    void Un_Draw_BaseBallBat() {}

    bool acceptsActionIn(UNITSTATE s) const { return contains(AttackStates, s); }
    bool acceptsHitIn(UNITSTATE s) const { return contains(HitableStates, s); }
    bool acceptsDefendIn(UNITSTATE s) const { return contains(DefendStates, s); }
    bool acceptsFacingChangeIn(UNITSTATE s) const { return contains(MovementStates, s); }
    const std::vector<UNITSTATE>& hitableStates() const { return HitableStates; }

    bool invulnerableDuringJump = false;

  private:
    static bool contains(const std::vector<UNITSTATE>& list, UNITSTATE s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }

    std::vector<UNITSTATE> AttackStates;
    std::vector<UNITSTATE> HitableStates;
    std::vector<UNITSTATE> DefendStates;
    std::vector<UNITSTATE> MovementStates;
};
