#pragma once
// The clip of each attack record: the move's poses stretched to the record's duration, with
// the events the fight rules wait for placed where the blow lands.
//
// Every attack ends through the Ready its record schedules after `duration`; a clip that
// also sent Ready would end the next step of a chain as soon as it began, so attack clips
// carry none.
#include <string>
#include <vector>

#include "arena/DamageObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/script/Name.h"
#include "game/fighters/FighterData.h"
#include "game/fighters/Pose.h"

// Which of the fighter's attack lists a record comes from: it decides the events of its clip.
enum class AttackSlot {
    PunchChain,
    KickChain,
    GrabChain,
    Grab,
    Boxing,
    Sword,
    Bat,
    Ground,
    JumpKick,
    RunningPunch,
    RunningKick,
    MagicKick,
    Gun,  // the shooting levels' pistol: the clip fires the bullet
};

struct SlottedAttack {
    const DamageObject* record;
    AttackSlot slot;
};

// Every record of the fighter that has a trigger, with its slot.
std::vector<SlottedAttack> slottedAttacks(const FighterAttacks& attacks);

// The events a clip of that slot must carry, by operation name.
std::vector<engine::Name> requiredEvents(AttackSlot slot);

// Null when the record names no known move or has no trigger.
engine::ClipPtr buildAttackClip(const DamageObject& record, AttackSlot slot, FightStyle style);

// The magic kick starts with a gathering: its state plays first on the kick's trigger, poses
// the victim, and hands over to the kick itself, which the same trigger starts a second time.
inline constexpr const char* kMagicKickChargeState = "MAGICKICK_Charge";
inline constexpr float kMagicKickChargeSeconds = 0.6f;
engine::ClipPtr buildMagicKickChargeClip(FightStyle style);
