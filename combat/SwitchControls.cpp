/*
 * Flips between two button sets on each call and makes the matching bat call on the player's
 * combat component.
 */
#include "combat/SwitchControls.h"

#include "combat/PlayerCombat.h"
#include "engine/core/World.h"

void SwitchControls::Switch_Controls_BTN() {
    engine::SceneObject* player = world().findWithTag("Player");
    // Without a tagged player or its combat component the button sets still swap; only the bat
    // call is skipped.
    PlayerCombat* combat = player ? player->getComponent<PlayerCombat>() : nullptr;
    if (ControlIn_Use == 2) {
        if (BaseBallBat_Controls) BaseBallBat_Controls->setActive(false);
        if (Fight_Controls) Fight_Controls->setActive(true);
        ControlIn_Use = 1;
        if (combat) combat->Un_Draw_BaseBallBat();
    } else if (ControlIn_Use == 1) {
        if (Fight_Controls) Fight_Controls->setActive(false);
        if (BaseBallBat_Controls) BaseBallBat_Controls->setActive(true);
        ControlIn_Use = 2;
        if (combat) combat->Draw_BaseBallBat();
    }
}

void SwitchControls::bindOperations(engine::Operations<SwitchControls>& ops) {
    ops.bind<&SwitchControls::Switch_Controls_BTN>(Op::Switch_Controls_BTN);
}
