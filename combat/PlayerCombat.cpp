#include "combat/PlayerCombat.h"

using enum UNITSTATE;

PlayerCombat::PlayerCombat()
    : AttackStates{IDLE,   WALK, RUN,       JUMPING,   PUNCH,       KICK,
                   DEFEND, GRAB, GrabCombo, GRABCOMBO, SwordAttacks},
      HitableStates{DEFEND,      HIT,  IDLE, LAND,       PUNCH,       KICK,
                    THROW,       WALK, RUN,  GROUNDKICK, GROUNDPUNCH, BaseBallBatAttack,
                    SwordAttacks},
      DefendStates{IDLE, DEFEND, WALK, RUN},
      MovementStates{IDLE, WALK, RUN, JUMPING, JUMPKICK, LAND, DEFEND} {}

void PlayerCombat::start() {
    // Jumping fighters are hitable unless the scene makes the jump a safe escape.
    if (!invulnerableDuringJump) {
        HitableStates.push_back(JUMPING);
        HitableStates.push_back(JUMPKICK);
    }
}
