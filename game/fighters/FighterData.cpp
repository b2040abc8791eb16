/*
 * Lists a fighter's attack records and looks fighters up by number; both hand out pointers into
 * the object itself, valid only while it lives and its vectors stay unchanged.
 */
#include "game/fighters/FighterData.h"

std::vector<const DamageObject*> FighterAttacks::all() const {
    std::vector<const DamageObject*> out;
    for (const auto* chain :
         {&PunchCombo, &KickCombo, &GRABCOMBO, &BaseBallBat_Attack, &SwordAttack})
        for (const DamageObject& d : *chain)
            out.push_back(&d);
    // Records without a trigger are listed too, so callers that need one must test for it.
    for (const DamageObject* d :
         {&grabCombo, &MAGICKICK, &JumpKickData, &GroundPunchData, &GroundKickData, &RunningPunch,
          &RunningKick, &BoxingPunch1, &BoxingPunch2, &BoxingPunch3, &BoxingPunch4, &BoxingPunch5})
        out.push_back(d);
    return out;
}

const FighterData* FighterRoster::find(int number) const {
    for (const FighterData& f : fighters)
        if (f.number == number) return &f;
    return nullptr;
}
