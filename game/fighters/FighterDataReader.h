#pragma once
// Reads the playable fighters from data/fighters.json. Every fault is collected and the file
// is refused as a whole, naming the file and the field
// ("data/fighters.json: fighters[1].attacks.PunchCombo[2].duration: must be between ...").
//
// The file, field by field (every field is required unless marked optional):
//   fighters[]      in order, numbered from 1
//     number, name, style ("kickboxer", "boxer" or "brawler": the guard the moves start from)
//     look          skin, hair, top, bottom, shoes, gloves, belt: [r, g, b] from 0 to 1;
//                   height (1 is 1.8 m) and bulk; boxingGloves, shortsOnly, bareTorso, longHair
//     movement      walkSpeed, runSpeed, ZSpeed, JumpForce, AirAcceleration, AirMaxSpeed,
//                   landRecoveryTime (seconds), jumpUpVoice, jumpLandVoice (sound names or "")
//     toughness     maxHp, hitRecoveryTime (also the length of the stagger), hitKnockBackForce,
//                   knockdownHitCount, KnockdownUpForce, KnockbackForce, KnockdownStandUpTime
//                   (also the length of getting up), hitVoiceSFX, knockdownVoiceSFX,
//                   deathVoiceSFX, defenceHitSFX, dropSFX
//     attacks       the chains PunchCombo, KickCombo, GRABCOMBO, BaseBallBat_Attack and
//                   SwordAttack (lists), and grabCombo, MAGICKICK, JumpKickData,
//                   GroundPunchData, GroundKickData, RunningPunch, RunningKick, BoxingPunch1
//                   to BoxingPunch5 (single records)
//   gun             the shooting levels' pistol: timesToUse, useSound, attack (a record)
// An attack record: animTrigger (the move it plays, see MoveLibrary; "" leaves the attack out;
// the grab chain, grab, magic kick and running kick must use the names the fight rules know),
// damage, duration (the clip lasts exactly this), comboResetTime, forwardForce,
// knockBackForce, hitSFX, knockDown, slowMotionEffect, DefenceOverride, isGroundAttack,
// CollSize, collDistance, collHeight (the hit box); optional: Zoom, animationClip,
// animationSpeed, hitTime (seconds into the move where it lands). A trigger is used by one
// record only: it names one animation state.
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/DataFile.h"
#include "game/fighters/FighterData.h"

inline constexpr std::string_view kFightersDataFile = "fighters.json";

// What the records may name besides their own numbers: the sounds that exist and the moves
// the fighters' animations know. An empty set accepts any name.
struct FighterNameChecks {
    std::set<std::string, std::less<>> sounds;
    std::set<std::string, std::less<>> moves;
};

// Throws engine::DataError when the file is missing, malformed or has a bad field.
FighterRoster readFighterRoster(const engine::DataFile& file, const FighterNameChecks& checks);
FighterRoster readFighterRoster(std::string_view dataFileName, const FighterNameChecks& checks);
// The checks the game itself makes: the sound catalogue's names and every known move.
FighterNameChecks gameFighterNameChecks();
